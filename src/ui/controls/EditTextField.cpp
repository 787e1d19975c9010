#include "ui/controls/EditTextField.h"

#include "ui/controls/EditInput.h"
#include "ui/controls/KeptText.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

namespace {

// The last guard: whatever way a text reaches the field (code that sets it,
// or a way in that the field does not take over), it holds no character a
// document would not keep. Line ends and tabs that code puts in (a text read
// as another writer laid it out) are held as they are, as the document keeps
// them. An edit it had to mend cannot be undone: the line edit forgets its
// undo steps when a validator changes its text, which is why the ways a user
// puts text in are mended before they reach it.
class KeptTextValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        const QString kept = KeptText::Kept(input);
        if (kept != input) {
            position = static_cast<int>(KeptText::Kept(input.left(position)).size());
            input = kept;
        }
        return Acceptable;
    }
};

} // namespace

EditTextField::EditTextField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new KeptTextValidator(this));
}

void EditTextField::StartUndoStep()
{
    // The line edit begins a new undo step whenever its caret moves; a
    // selection about to be replaced begins one by itself.
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

void EditTextField::Paste()
{
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text();
    const QString kept = KeptText::OneLine(pasted);
    if (kept == pasted) {
        paste();
        return;
    }
    if (kept.isEmpty() && !hasSelectedText())
        return;
    StartUndoStep();
    insert(kept);
    StartUndoStep();
}

void EditTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    // Only a key text whose first character is printable is inserted (not
    // the control character of Ctrl+A, nor a tab or a line end); what follows
    // that character in the key's text is taken in as a paste is.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        const QString kept = KeptText::OneLine(typed);
        if (kept != typed) {
            QKeyEvent keptKey = EditInput::WithText(*event, kept);
            QLineEdit::keyPressEvent(&keptKey);
            event->setAccepted(keptKey.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EditTextField::inputMethodEvent(QInputMethodEvent* event)
{
    const QString kept = KeptText::OneLine(event->commitString());
    if (kept != event->commitString()) {
        QLineEdit::inputMethodEvent(EditInput::WithCommit(*event, kept).get());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EditTextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = EditInput::PasteItem(*menu)) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, &EditTextField::Paste);
    }
    menu->popup(event->globalPos());
}

void EditTextField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection at the caret, as the line edit
    // does, but as the field takes text in.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const QString selected = clipboard->text(QClipboard::Selection);
        const QString kept = KeptText::OneLine(selected);
        if (kept != selected) {
            deselect();
            insert(kept);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditTextField::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText() || KeptText::OneLine(dropped->text()) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData kept;
    kept.setText(KeptText::OneLine(dropped->text()));
    QDropEvent keptDrop(event->position(), event->possibleActions(), &kept, event->buttons(),
                        event->modifiers(), event->type());
    keptDrop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&keptDrop);
    event->setDropAction(keptDrop.dropAction());
    event->setAccepted(keptDrop.isAccepted());
}
