#include "ui/controls/EditTextField.h"

#include "ui/controls/EditInput.h"
#include "ui/controls/KeptText.h"
#include "ui/controls/UserCharacters.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace {

// The text as a field with that limit holds it.
QString Held(const QString& text, int limit)
{
    const QString kept = KeptText::Kept(text);
    return limit > 0 ? UserCharacters::Leading(kept, limit) : kept;
}

// The last guard: whatever way a text reaches the field (code that sets it,
// or a way in that the field does not take over), it holds no character a
// document would not keep, and no more characters than the field's limit,
// cut at the end. Line ends and tabs that code puts in (a text read as
// another writer laid it out) are held as they are, as the document keeps
// them. An edit it had to mend cannot be undone: the line edit forgets its
// undo steps when a validator changes its text, which is why the ways a user
// puts text in are mended before they reach it.
class HeldTextValidator : public QValidator
{
public:
    explicit HeldTextValidator(EditTextField& field) : QValidator(&field), field_(field) {}

    State validate(QString& input, int& position) const override
    {
        const QString held = Held(input, field_.LimitText());
        if (held != input) {
            const qsizetype before = KeptText::Kept(input.left(position)).size();
            position = static_cast<int>(std::min(before, held.size()));
            input = held;
        }
        return Acceptable;
    }

private:
    const EditTextField& field_;
};

} // namespace

EditTextField::EditTextField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new HeldTextValidator(*this));
}

void EditTextField::SetLimitText(int characters)
{
    limit_ = std::max(characters, 0);
    const QString held = Held(text(), limit_);
    if (held != text())
        setText(held);
}

QString EditTextField::Taken(const QString& text, int from, int to) const
{
    const QString line = KeptText::OneLine(text);
    return limit_ == 0 ? line : UserCharacters::Fitting(this->text(), from, to, line, limit_);
}

QString EditTextField::TakenOverSelection(const QString& text) const
{
    if (!hasSelectedText())
        return Taken(text, cursorPosition(), cursorPosition());
    return Taken(text, selectionStart(), selectionEnd());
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
    // The clipboard is read once: what goes in is the text judged, whatever
    // another program puts on the clipboard meanwhile.
    const QString kept = TakenOverSelection(QGuiApplication::clipboard()->text());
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
    // Only a key text that the line edit types is inserted (not the control
    // character of Ctrl+A, nor a tab or a line end); what follows its first
    // character in the key's text is taken in as a paste is.
    if (EditInput::TypesText(*event)) {
        const QString typed = event->text();
        const QString kept = TakenOverSelection(typed);
        if (kept.isEmpty()) {
            event->accept(); // refused: the field is full
            return;
        }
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
    const QString kept = TakenOverSelection(event->commitString());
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
    // does, but as the field takes text in, read once.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        insert(Taken(clipboard->text(QClipboard::Selection), cursorPosition(), cursorPosition()));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditTextField::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    // Text moved within the field leaves where it was as it arrives.
    if (!dropped || !dropped->hasText() || isReadOnly() ||
        (event->source() == this && event->dropAction() == Qt::MoveAction &&
         KeptText::OneLine(dropped->text()) == dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop goes in where it is dropped, replacing nothing. Cut or filtered,
    // it is no longer what was dragged: it is taken as a copy, so that the
    // source keeps all it gave.
    const int at = cursorPositionAt(event->position().toPoint());
    const QString taken = Taken(dropped->text(), at, at);
    if (taken == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    EditInput::DropAsCopy(*event, taken, [this](QDropEvent& copy) { QLineEdit::dropEvent(&copy); });
}
