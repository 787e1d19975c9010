#pragma once
// A dialog, a question or an alert answers once, and only to what the user
// did after seeing it.
//
// Its first answer is the only one: a later `finished` signal is ignored,
// and from that moment the dialog takes no more input, so that a key the
// user typed ahead, still queued for the dialog when it closed (Return
// pressed twice, Escape then Return), reaches nothing.
//
// Nor does it take a key that came before anyone could have read it: a key
// typed before it was shown, or in the first moment it is on screen (Return
// typed twice, the second meant for the question before it), is dropped,
// whatever the window system gives as the key's time, measured by the
// program's own clock from the moment the dialog came on screen. A click
// counts from the start: it is aimed at what the pointer is on, the dialog.
//
// Every dialog answered through a continuation (WaitingOnUser::Open) and
// every option sheet is answered here; the questions of the first kind all
// wait to be read.
#include <functional>

class QDialog;

namespace DialogAnswer {

// How long a dialog takes no key once it is on screen: less than a person
// takes to read a question.
inline constexpr int kReadMilliseconds = 400;

// Hands `answered` the result of the dialog's first `finished` signal, and
// of no later one; the dialog takes no input from then on, and no key
// before it has been on screen for kReadMilliseconds (WaitsToBeRead).
void OnFirst(QDialog& dialog, std::function<void(int)> answered);

// The dialog takes no more input: keys and clicks still on their way to it
// are dropped. For a dialog that has just been answered.
void StopInput(QDialog& dialog);

// From now on the dialog drops every key (and key shortcut) that reaches
// it before it has been shown and on screen for kReadMilliseconds. For a
// dialog not answered through OnFirst that comes up after an answer.
void WaitsToBeRead(QDialog& dialog);

// Whether the dialog takes keys: it has been on screen long enough to be
// read, or it does not wait to be read.
bool Readable(const QDialog& dialog);

} // namespace DialogAnswer
