#pragma once
// Turns the toolkit's key events into the character codes that the entry
// fields' key filters judge, and tells apart the presses that the filters
// never see: lone modifiers and the standard editing shortcuts.
#include <QString>

class QKeyEvent;

namespace EntryKeyMapping {

// The character codes of the editing and navigation keys.
inline constexpr char16_t kEnterKey = 3; // the keypad's Enter
inline constexpr char16_t kHelpKey = 5;
inline constexpr char16_t kEraseLeftKey = 8;
inline constexpr char16_t kTabKey = 9;
inline constexpr char16_t kReturnKey = 13;
inline constexpr char16_t kLeftArrowKey = 28;
inline constexpr char16_t kRightArrowKey = 29;
inline constexpr char16_t kUpArrowKey = 30;
inline constexpr char16_t kDownArrowKey = 31;
inline constexpr char16_t kEraseRightKey = 127;

enum class KeyRole {
    Modifier,        // a modifier or dead key alone: passes, never judged
    EditingShortcut, // copy, cut, paste, select all or undo: passes
    CaretJump,       // Home or End, with Shift to select: passes, never judged
    Typed,           // everything else: judged by the field's key filter
};

KeyRole RoleOf(const QKeyEvent& event);

// A Control or Meta combination with a key that is not a named key: the
// application's shortcuts take it first, and the fields refuse what is left.
bool IsCommandCombination(const QKeyEvent& event);

// The text the key filter judges for a typed key: the code of a named key
// (arrows, erasing keys, Tab, Return, Enter, Help, Escape, Home, End, Page
// Up, Page Down), else the characters the key types. A key that types
// nothing, and any Control or Meta combination that is no editing key, gives
// a control character that no field accepts.
QString KeyText(const QKeyEvent& event);

} // namespace EntryKeyMapping
