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
namespace MenuShortcuts {

// Puts the rule in place for the running application; every new menu bar
// does it, and doing it again changes nothing.
void Install();

} // namespace MenuShortcuts
