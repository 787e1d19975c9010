#pragma once
// A multi-line text area that may hold at most LimitText() characters (0: no
// limit). Typing, pasting, dropping and input methods insert only what still
// fits; text that code puts in beyond the limit is cut from the end of what
// was inserted. TextChange is raised after every change of the text, once the
// text keeps the limit.
#include <QTextEdit>

class TextArea : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    int LimitText() const { return limit_; }
    // A text longer than a new limit is cut to it.
    void SetLimitText(int characters);

    // The text without styles.
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }

signals:
    void TextChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still be inserted over the selection.
    int Room() const;
    void NoteChange(int position, int removed, int added);
    void KeepLimit();

    int limit_ = 0;
    int lastInsertEnd_ = -1; // where the text inserted last ends
    bool cutting_ = false;
};
