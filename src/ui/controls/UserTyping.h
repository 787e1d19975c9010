#pragma once
// Whether the user is typing, for what comes up by itself and would take the
// keyboard (the alert a calculation raises 300 milliseconds after a
// keystroke): a menu or a list is open or a dialog holds the keyboard, or
// the user pressed a key or a mouse button less than a pause ago. What waits
// for the user comes up once none holds, so a key meant for a field, a menu
// or a sheet never lands in a box that opened under the typing. A pause is
// a pause wherever the cursor is: one resting in the field typed into ends
// the typing as surely as one that has left it. Leaving the field with Tab
// ends the typing there and then.
#include <functional>

class QObject;

namespace UserTyping {

// The pause after the last key or click before the user counts as done:
// longer than the gap between the keys of a slow typist, short enough that
// what waits comes while the user still looks at the window.
inline constexpr int kPauseMilliseconds = 1500;

// Watches the keys and clicks of every window. Done once the
// application object exists; later calls change nothing.
void Install();

// `context`: the window (or a control of it) whose alert waits, whose own
// sheets hold it back; others' sheets do not. What belongs to no window
// (the application as context, or none) waits for every sheet.
bool Typing(const QObject* context = nullptr);

// Forgets the keys and clicks seen so far, for code that sets a window's
// figures itself rather than the user (the tests of the results).
void Forget();

// Runs `then` from the event loop once the user is not typing, judged for
// `context` as Typing judges it: at the next turn of the loop when the user
// is not, else after the pause. Nothing runs once `context` is gone.
void AfterTyping(QObject& context, std::function<void()> then);

} // namespace UserTyping
