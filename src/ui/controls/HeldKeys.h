#pragma once
// Which keys are down, and when each was last let go, for the whole program:
// whichever window the window system handed a key to, a window under a modal
// dialog (which takes no key) included.
//
// A held key repeats. The window system flags its repeats, or sends each as
// a let-go and a press that carry one moment; on a busy machine the two can
// reach the program apart, and then neither is flagged. A press of a key at
// the moment it was let go is such a repeat wherever it lands: no hand lets
// a key go and presses it again within a few milliseconds.
#include <QtGlobal>

#include <set>

class QKeyEvent;

namespace HeldKeys {

// The most time between the let-go and the press of one repeat. The window
// system stamps both halves from one reading of its clock, or from two a
// tick apart; a person who lets a key go and strikes it again takes fifty
// milliseconds or more.
inline constexpr quint64 kRepeatPairMilliseconds = 10;

// The key an event is about: its code, or for a key without one its place
// on the keyboard.
int KeyOf(int key, quint32 nativeScanCode);
int KeyOf(const QKeyEvent& key);

// Records a press or a let-go of `key` (KeyOf) at `timestamp`, the window
// system's own time of the event (0: an event made by the program, which
// has none). Recording one event twice changes nothing.
void Note(int key, bool press, quint64 timestamp, bool flaggedRepeat);
void Note(const QKeyEvent& key);

// Whether a press of `key` at `timestamp` repeats a held key: flagged so,
// or within kRepeatPairMilliseconds of that key's last let-go. A press
// without a time is what it is flagged.
bool Repeats(int key, quint64 timestamp, bool flaggedRepeat);
bool Repeats(const QKeyEvent& press);

// The keys down now, as far as the program has seen them pressed and let
// go.
const std::set<int>& Down();

// Keys let go while another program has the keyboard are never seen: none
// counts as down any more.
void ForgetDown();

} // namespace HeldKeys
