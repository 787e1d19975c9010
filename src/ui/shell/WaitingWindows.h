#pragma once
// What a quit must not take from under the user: a window waiting on an
// answer (an alert, a prompt or a file dialog within it, marked by
// WaitingOnUser) and any dialog modal within a window or the whole
// application (an option sheet, the print and page-setup dialogs). Code
// waits on each of them and carries on once it is answered.
class QWidget;

namespace WaitingWindows {

// The frontmost window waiting on the user, or the frontmost modal dialog
// itself; null when nothing waits.
QWidget* Front();

// Brings what Front answered forward: the window with its dialog above it,
// the dialog holding the keyboard focus.
void BringForward(QWidget* waiting);

} // namespace WaitingWindows
