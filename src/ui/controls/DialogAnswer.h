#pragma once
// A dialog, a question or an alert answers once. Its first answer is the
// only one: a later `finished` signal is ignored, and from that moment the
// dialog takes no more input, so that a key the user typed ahead, still
// queued for the dialog when it closed (Return pressed twice, Escape then
// Return), reaches nothing. Every dialog answered through a continuation
// (WaitingOnUser::Open) and every option sheet is answered here.
#include <functional>

class QDialog;

namespace DialogAnswer {

// Hands `answered` the result of the dialog's first `finished` signal, and
// of no later one; the dialog takes no input from then on.
void OnFirst(QDialog& dialog, std::function<void(int)> answered);

// The dialog takes no more input: keys and clicks still on their way to it
// are dropped. For a dialog that has just been answered.
void StopInput(QDialog& dialog);

} // namespace DialogAnswer
