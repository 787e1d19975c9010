#pragma once
// A dialog, a question or an alert answers once, and only to what the user
// did after seeing it.
//
// Its first answer is the only one: a later `finished` signal is ignored,
// and from that moment the dialog takes no more input, so that a key the
// user typed ahead, still queued for the dialog when it closed (Return
// pressed twice, Escape then Return), reaches nothing.
//
// Nor does a key answer it, or press anything in it, that came before anyone
// could have read it: a key typed before it was shown, or in the first
// moment it is on screen (Return typed twice, the second meant for the
// question before it), is dropped, whatever the window system gives as the
// key's time, measured by the program's own clock from the moment the
// dialog came on screen. A click counts from the start: it is aimed at what
// the pointer is on, the dialog.
//
// A key is judged by the widget it will reach, at every stage it passes:
// the window system hands it to the dialog's window first, which hands it
// on to the control that has the keyboard. What is written into a text
// field is the user's: a letter, a digit, Backspace or Delete that goes to
// an editable field is never dropped, in the first moment or later, held
// or repeated (a held Backspace erases), and a name typed at once is kept.
//
// A dialog the user's own command brought up (a file dialog, a print or a
// page-setup dialog chosen from the menu) was asked for: it takes every key
// at once. Questions and alerts, and whatever comes up after an answer,
// wait to be read. A dialog that is no question takes the keys typed once
// it is shown, before the window system gives it the keyboard (KeyRoute):
// they would otherwise go to the window under it, which takes none.
//
// A held key answers nothing: its repeats, whether the window system flags
// them or sends a let-go and a press at one moment (HeldKeys), and the
// repeats and the release of a key already down when the dialog came on
// screen, are dropped by every dialog, whether or not it waits to be read.
// A dropped key changes nothing and makes no sound.
//
// Every dialog answered through a continuation (WaitingOnUser::Open) and
// every option sheet is answered here; the questions of the first kind all
// wait to be read.
#include <functional>

class QDialog;

namespace DialogAnswer {

// How long a dialog takes no key that answers or presses anything once it
// is on screen: less than a person takes to read a question.
inline constexpr int kReadMilliseconds = 400;

// Hands `answered` the result of the dialog's first `finished` signal, and
// of no later one; the dialog takes no input from then on, and no key
// before it can have been read (WaitsToBeRead).
void OnFirst(QDialog& dialog, std::function<void(int)> answered);

// The dialog takes no more input: keys and clicks still on their way to it
// are dropped. For a dialog that has just been answered.
void StopInput(QDialog& dialog);

// From now on the dialog drops every key (and key shortcut) that would
// answer it or press anything in it before it has been shown and on screen
// for kReadMilliseconds, and every held key. The first dialog a command of
// the user's brings up (UsersCommand), unless it is a question, has nothing
// to be read first: it drops held keys only.
void WaitsToBeRead(QDialog& dialog);

// From now on the dialog drops every held key, and nothing else: for a
// dialog the user opened that has nothing to be read first (an option
// sheet).
void DropsHeldKeys(QDialog& dialog);

// Whether the dialog takes every key that is not held: it has been on
// screen long enough to be read, or it does not wait to be read.
bool Readable(const QDialog& dialog);

// Watches which keys are down, so that a key held as a dialog comes is
// known. Done once the application object exists; later calls change
// nothing. (The first dialog that waits to be read does it too.)
void WatchKeys();

// For the time a command the user gave runs (a menu item chosen, by the
// mouse or by its shortcut): the first dialog it brings up is the one the
// user asked for. Scopes nest; the innermost counts.
class UsersCommand
{
public:
    UsersCommand();
    ~UsersCommand();
    UsersCommand(const UsersCommand&) = delete;
    UsersCommand& operator=(const UsersCommand&) = delete;

private:
    bool outer_;
    bool outerAsked_;
};

} // namespace DialogAnswer
