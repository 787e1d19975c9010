#pragma once
// The system's alert sound, behind one function so that tests can count the
// beeps instead of hearing them.
#include <functional>

namespace SystemBeep {

// Sounds the alert, through the installed handler when there is one.
void Beep();

// Installs a handler that replaces the alert sound; an empty handler restores
// the platform's own beep. Returns the handler that was installed before.
std::function<void()> SetHandler(std::function<void()> handler);

} // namespace SystemBeep
