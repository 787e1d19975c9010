#pragma once
// The system's alert sound, behind a seam so that tests can count the beeps.
#include <functional>

namespace SystemBeep {

// Plays the alert sound, or calls the handler set in its place.
void Beep();

// Replaces the alert sound by a handler; an empty handler restores the sound.
void SetHandler(std::function<void()> handler);

} // namespace SystemBeep
