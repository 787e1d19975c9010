#pragma once
// File > Close (Ctrl+W) on a window that holds no document, such as Help,
// About and Preferences: it closes the window, as it closes a lease window,
// and the window's own closing does the rest (Preferences stores itself).
class QMainWindow;
class QMenuBar;

namespace CloseCommand {

// Binds the Close item of the window's menu bar to closing the window.
void Bind(QMainWindow& window, QMenuBar* menuBar);

} // namespace CloseCommand
