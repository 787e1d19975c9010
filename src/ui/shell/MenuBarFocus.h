#pragma once
// Leaving a window's menu bar gives the keyboard focus back to the control
// that had it, however the menus were opened (Alt and a letter, F10, a click)
// and closed (Escape, a choice, a click outside, the window losing and
// regaining the front).
//
// The platform gives the focus back on the common paths only: Escape from a
// menu hands the focus to the bar itself, and a second menu opened from
// there, closed with Escape twice, leaves the focus on the bar, which shows
// no focus, or on nothing. So each bar remembers the last control of its
// window that held the focus, and once no menu is open and the bar is no
// longer being walked with the keys, a focus left on the bar or on nothing
// goes back to that control.
class QMenuBar;
class QWidget;

namespace MenuBarFocus {

// Keeps the focus of the bar's window, from now on, as described above.
void Keep(QMenuBar& bar);

// The control of the bar's window that held the focus last, outside the bar
// and its menus; null when none did or it is gone.
QWidget* Remembered(const QMenuBar& bar);

// The control of the window the user is working in: the window's focus
// widget, or, while the window's menu bar holds the focus (walked with the
// keys, a menu open from it), the control the focus goes back to. What the
// menus offer and do is judged by it.
QWidget* FocusedControl(const QWidget& window);

} // namespace MenuBarFocus
