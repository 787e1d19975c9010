#pragma once
// A multi-line text area whose text is saved in a document, and that may hold
// at most LimitText() characters (0: no limit), counted as the user sees them
// (UserCharacters: an emoji is one). Typing, pasting, dropping and input
// methods insert only what still fits, and leave out the characters a
// document does not keep (KeptText), so the area never holds one; text that
// code puts in beyond the limit is cut from the end of what was inserted.
// The text is plain: of what is pasted or dropped only its text is taken,
// and data without text inserts nothing.
// TextChange is raised after every change of the text, once the text keeps
// the limit, and never for a change of how the text is drawn (the marks of
// spell checking).
#include <QBrush>
#include <QPointer>
#include <QTextEdit>

class SpellHighlighter;

class TextArea : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    int LimitText() const { return limit_; }
    // A text longer than a new limit is cut to it.
    void SetLimitText(int characters);

    // The text without styles, and its length as counted against the limit.
    QString Text() const { return toPlainText(); }
    qsizetype Length() const;
    // Without the characters a document does not keep.
    void SetText(const QString& text);

    // Spell checking while typing: unknown words are underlined by the
    // dictionary of the user's language; without one nothing is marked.
    void SetSpellChecking(bool on);
    bool SpellChecking() const { return !spelling_.isNull(); }

    // Whether the selection is left undrawn while the area's window is not
    // the active one; it shows again when the window is active.
    void SetHideSelection(bool hide);
    bool HideSelection() const { return hideSelection_; }

signals:
    void TextChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The text of pasted or dropped data, none without data.
    static QString TextOf(const QMimeData* source);
    // What of a text goes in over the selection: without what a document
    // does not keep, and cut by whole characters to what fits.
    QString Fitting(const QString& text) const;
    void NoteChange(int position, int removed, int added);
    void KeepLimit();

    int limit_ = 0;
    int lastInsertEnd_ = -1; // where the text inserted last ends
    bool cutting_ = false;
    bool edited_ = false;    // the text changed since TextChange was last raised
    bool restyling_ = false; // only how the text is drawn is changing
    QPointer<SpellHighlighter> spelling_;

    // Follows the window's activation when the selection is to be hidden.
    void ShowSelectionAsTheWindowIs();
    bool hideSelection_ = false;
    bool selectionHidden_ = false;
    // The colours of the selection drawn without the focus, while hidden.
    QBrush shownHighlight_;
    QBrush shownHighlightedText_;
};
