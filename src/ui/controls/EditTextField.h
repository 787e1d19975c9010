#pragma once
// A plain single-line text field whose text is saved in a document. It never
// holds a character the document would not keep (KeptText): typing, pasting,
// dropping and input methods leave them out as they arrive, and give a line
// end or a tab as the space the field draws for it (KeptText::OneLine); a
// paste stays one edit that Undo takes back whole. Text put in by code is
// held without those characters too, its line ends and tabs as they are. It
// may hold at most LimitText() characters (0: no limit), counted as the user
// sees them (UserCharacters: an emoji or a letter with a combining accent is
// one): what a user puts in is cut to what fits by whole characters, a key
// that does not fit is refused, and text put in by code is cut at the end.
// The field carries one flag for its owner: whether it has the keyboard
// focus, as the owner's focus handlers record it.
#include <QClipboard>
#include <QLineEdit>

class EditTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditTextField(QWidget* parent = nullptr);

    bool HasFocus = false; // set and cleared by the owner only

    int LimitText() const { return limit_; }
    // A text longer than a new limit is cut to it.
    void SetLimitText(int characters);

    // Pastes the clipboard's text over the selection, as the field takes it
    // in; the Edit menu's Paste, Ctrl+V and the context menu's Paste all come
    // here.
    void Paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Makes the next change an undo step of its own, as the line edit's own
    // paste does.
    void StartUndoStep();

    // A text as the field takes it in from a user: one line, without what a
    // document does not keep, and cut by whole characters to what fits when
    // it replaces the code units [from, to) of the field's text.
    QString Taken(const QString& text, int from, int to) const;
    // The same over the selection, or at the caret when nothing is selected.
    QString TakenOverSelection(const QString& text) const;

    int limit_ = 0;
};
