#include "ui/controls/EntryKeyMapping.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <optional>

namespace EntryKeyMapping {
namespace {

// Keys without a character of their own that no field accepts, such as the
// function keys, become this code.
constexpr char16_t kOtherFunctionKey = 16;
constexpr char16_t kEscapeKey = 27;

std::optional<char16_t> NamedKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Enter:
        return kEnterKey;
    case Qt::Key_Help:
        return kHelpKey;
    case Qt::Key_Backspace:
        return kEraseLeftKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return kTabKey;
    case Qt::Key_Return:
        return kReturnKey;
    case Qt::Key_Left:
        return kLeftArrowKey;
    case Qt::Key_Right:
        return kRightArrowKey;
    case Qt::Key_Up:
        return kUpArrowKey;
    case Qt::Key_Down:
        return kDownArrowKey;
    case Qt::Key_Delete:
        return kEraseRightKey;
    case Qt::Key_Escape:
        return kEscapeKey;
    case Qt::Key_Home:
        return char16_t {1};
    case Qt::Key_End:
        return char16_t {4};
    case Qt::Key_PageUp:
        return char16_t {11};
    case Qt::Key_PageDown:
        return char16_t {12};
    default:
        return std::nullopt;
    }
}

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
        return true;
    default:
        // Dead keys only start a composed character, which arrives later and
        // is judged then.
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

} // namespace

KeyRole RoleOf(const QKeyEvent& event)
{
    if (IsModifierKey(event.key()))
        return KeyRole::Modifier;
    // Home and End move the caret to the start and the end of the field, as
    // the Linux desktop has them; Control or Alt with them is no such move.
    if ((event.key() == Qt::Key_Home || event.key() == Qt::Key_End) &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return KeyRole::CaretJump;
    for (const auto shortcut : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                QKeySequence::SelectAll, QKeySequence::Undo}) {
        if (event.matches(shortcut))
            return KeyRole::EditingShortcut;
    }
    return KeyRole::Typed;
}

bool IsCommandCombination(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
        !NamedKeyCode(event.key()) && !IsModifierKey(event.key());
}

QString KeyText(const QKeyEvent& event)
{
    if (const auto code = NamedKeyCode(event.key()))
        return QString(QChar(*code));
    if (IsCommandCombination(event))
        return QString(QChar(kOtherFunctionKey));
    if (event.text().isEmpty())
        return QString(QChar(kOtherFunctionKey));
    return event.text();
}

} // namespace EntryKeyMapping
