/*
 * Filters each way a user can put text into a line edit, and reacts once the text has changed.
 * Keys and input method commits are put to KeyDown, while pastes, middle clicks, drags and drops
 * are put to PasteTextOK; what these refuse never reaches QLineEdit. A change of the text, by the
 * user or by code, runs revalidate, which lets ValidateText judge it, settles the error colour and
 * then emits TextChange.
 */
#include "ui/controls/EntryField.h"

#include "ui/controls/EditInput.h"
#include "ui/controls/EntryKeyMapping.h"
#include "ui/controls/SystemBeep.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

using EntryKeyMapping::KeyRole;

EntryField::EntryField(QWidget* parent) : QLineEdit(parent)
{
    setTextColor(QColor::fromRgb(kTextColor));
    // textChanged also fires for text set by code, which textEdited would miss.
    connect(this, &QLineEdit::textChanged, this, &EntryField::revalidate);
}

bool EntryField::ClipboardOK() const
{
    // A paste replaces the selection, hence true; middle clicks and drops pass false.
    return PasteTextOK(QGuiApplication::clipboard()->text(), true);
}

void EntryField::EnableMenuItems(QAction* editPaste) const
{
    if (editPaste && !ClipboardOK())
        editPaste->setEnabled(false);
}

// Marks the present text as wrong, so the text in question must already be in the field when this
// is called.
void EntryField::SignalError()
{
    signalledText_ = text();
    setBackgroundColor(QColor::fromRgb(kErrorBackground));
}

void EntryField::revalidate()
{
    ValidateText();
    // ValidateText may just have repainted the background, so the error colour is put back while
    // the signalled text still stands and is invalid. Any other outcome forgets the signal, and
    // typing the same text again later does not bring it back.
    if (signalledText_) {
        if (*signalledText_ == text() && !IsValid && !IsEmpty)
            setBackgroundColor(QColor::fromRgb(kErrorBackground));
        else
            signalledText_.reset();
    }
    // Emitted last, so that listeners find the validity and colours already settled.
    emit TextChange();
}

QString EntryField::EnterKey() const
{
    return QString(QChar(EntryKeyMapping::kEnterKey));
}
// Gives the character that erases to the left; the one that erases to the right comes from
// BackSpaceKey. EditingKeys contains both.
QString EntryField::DeleteKey() const
{
    return QString(QChar(EntryKeyMapping::kEraseLeftKey));
}
QString EntryField::TabKey() const
{
    return QString(QChar(EntryKeyMapping::kTabKey));
}
QString EntryField::ReturnKey() const
{
    return QString(QChar(EntryKeyMapping::kReturnKey));
}
QString EntryField::ZeroToNine() const
{
    return QStringLiteral("0123456789");
}
QString EntryField::BackSpaceKey() const
{
    return QString(QChar(EntryKeyMapping::kEraseRightKey));
}
QString EntryField::HelpKey() const
{
    return QString(QChar(EntryKeyMapping::kHelpKey));
}

QString EntryField::Arrows() const
{
    const QChar arrows[] = {
        QChar(EntryKeyMapping::kLeftArrowKey), QChar(EntryKeyMapping::kRightArrowKey),
        QChar(EntryKeyMapping::kUpArrowKey), QChar(EntryKeyMapping::kDownArrowKey)};
    // The array has no terminator, so the length must match its number of entries.
    return QString(arrows, 4);
}

QString EntryField::EditingKeys() const
{
    return DeleteKey() + EnterKey() + ReturnKey() + TabKey() + Arrows() + BackSpaceKey();
}

QColor EntryField::backgroundColor() const
{
    return palette().color(QPalette::Base);
}

void EntryField::setBackgroundColor(QColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

QColor EntryField::textColor() const
{
    return palette().color(QPalette::Text);
}

void EntryField::setTextColor(QColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

// With InsertionLength, gives the range the next typed text replaces. selectionStart is -1 when
// nothing is selected, so the caret stands in for it.
int EntryField::InsertionStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int EntryField::InsertionLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

bool EntryField::event(QEvent* event)
{
    // The line edit must go first: it accepts the override to claim a key, and the ignore below
    // takes that claim back.
    const bool handled = QLineEdit::event(event);
    // The line edit claims many Control combinations for itself; leave those
    // the field would refuse to the application's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (EntryKeyMapping::IsCommandCombination(*key) &&
            EntryKeyMapping::RoleOf(*key) != KeyRole::EditingShortcut)
            event->ignore();
    }
    return handled;
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    switch (EntryKeyMapping::RoleOf(*event)) {
    case KeyRole::Modifier:
    case KeyRole::CaretJump:
        break;
    case KeyRole::EditingShortcut:
        // A refused paste is still accepted as an event, so that it does not travel on to the
        // parent widget.
        if (event->matches(QKeySequence::Paste) && !ClipboardOK()) {
            event->accept();
            return;
        }
        break;
    case KeyRole::Typed:
        if (KeyDown(EntryKeyMapping::KeyText(*event))) {
            event->accept();
            return;
        }
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryField::inputMethodEvent(QInputMethodEvent* event)
{
    // KeyDown gets the whole commit, so one refused character drops all of it.
    if (!event->commitString().isEmpty() && KeyDown(event->commitString())) {
        // Keep the composition going but drop the refused text.
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&withoutCommit);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // popup returns at once, so the menu must outlive this function and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* paste = EditInput::PasteItem(*menu);
    if (paste && !ClipboardOK())
        paste->setEnabled(false);
    menu->popup(event->globalPos());
}

void EntryField::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The middle button pastes the selection clipboard, not the one ClipboardOK reads, so it is
    // checked separately.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        !PasteTextOK(clipboard->text(QClipboard::Selection), false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool EntryField::DropAllowed(const QMimeData* data) const
{
    return data && data->hasText() && PasteTextOK(data->text(), false);
}

void EntryField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DropAllowed(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

// Checked again at each stage of the drag, since QLineEdit could accept an event that is handed on
// to it.
void EntryField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DropAllowed(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void EntryField::dropEvent(QDropEvent* event)
{
    if (!DropAllowed(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

// Replaces the text as an edit, which Undo can take back; setText would clear the undo history.
// The new text passes neither KeyDown nor PasteTextOK, but a change still runs revalidate.
void EntryField::ReplaceText(const QString& text)
{
    selectAll();
    if (text.isEmpty())
        del();
    else
        insert(text);
}
