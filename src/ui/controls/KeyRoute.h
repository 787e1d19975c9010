#pragma once
// Every key the window system hands the program passes here first, before
// any window sees it: a window under a modal dialog drops its keys unseen,
// and the dialog's own window only hands a key on to the control that has
// the keyboard. Here each press and let-go is noted for the whole program
// (HeldKeys), and the keys of a dialog that has just come reach it even
// while the window system still sends them elsewhere.
//
// A dialog comes on screen a moment before the window system gives it the
// keyboard: until then, what the user types goes to the window under it,
// which takes nothing, or to the question just answered, which has gone.
class QWindow;

namespace KeyRoute {

// Done once the application object exists; later calls change nothing.
void Install();

// From now until `dialog` has the keyboard, or is hidden or gone, a key the
// window system sends to another window of ours that `dialog` blocks, or
// that is no longer shown, goes to `dialog` instead, in the order typed.
void HandTo(QWindow& dialog);

} // namespace KeyRoute
