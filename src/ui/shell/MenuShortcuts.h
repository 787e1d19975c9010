#pragma once
// MenuShortcuts: a command's shortcut, as the window's menu shows it, works
// wherever the focus is in that window. Text controls claim some Control
// combinations for their own key bindings before any shortcut is tried (the
// desktop's Emacs-style scheme gives Ctrl+E the end of the line, Ctrl+U and
// Ctrl+D erasing); a combination that is an enabled item of the window's menu
// bar goes to the menu instead. The standard editing keys (copy, cut, paste,
// select all, undo) stay with the focused control, which serves the menu's
// items of the same name anyway. (The validating entry fields go further on
// their own: they leave every Control combination they would refuse to the
// application.)
//
// A shortcut of a disabled item never fires, and what an item's state
// depends on may change with no event of the program's (another program
// makes the document's file writable again): so a window may have its items
// judged anew the moment a key of its bar is pressed, before the shortcut is
// matched.
#include <functional>

class QWidget;

namespace MenuShortcuts {

// Puts the rule in place for the running application; every new menu bar
// does it, and doing it again changes nothing.
void Install();

// `judge` sets the states of the items of `window`'s menu bar from what it
// finds now; it runs whenever a key that an item of that bar answers,
// enabled or not, is pressed in the window, before the shortcut is matched.
// One per window; a new one replaces it.
void JudgeBeforeMatching(QWidget* window, std::function<void()> judge);

} // namespace MenuShortcuts
