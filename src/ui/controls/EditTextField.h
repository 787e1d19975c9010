#pragma once
// A plain single-line text field whose text is saved in a document. It never
// holds a character the document would not keep (KeptText): typing, pasting,
// dropping and input methods leave them out as they arrive, and give a line
// end or a tab as the space the field draws for it (KeptText::OneLine); a
// paste stays one edit that Undo takes back whole. Text put in by code is
// held without those characters too, its line ends and tabs as they are. The
// field carries one flag for its owner: whether it has the keyboard focus, as
// the owner's focus handlers record it.
#include <QClipboard>
#include <QLineEdit>

class EditTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditTextField(QWidget* parent = nullptr);

    bool HasFocus = false; // set and cleared by the owner only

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
};
