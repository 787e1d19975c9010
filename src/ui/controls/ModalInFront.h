#pragma once
// A box of no window (the refusal of a file the program was started with)
// holds every window of the program until it is answered, so it must be
// where the user looks. Nothing ties it to a window for the window system to
// keep it above: a window that raises and activates itself after the box
// went up (the next document named at start) covered it, the program looking
// as if it waited on nothing. Which of the two ended in front depended on the
// order in which the window system got round to them, so it happened only on
// a busy machine. The box now comes to the front once it is on screen, and
// again whenever a window it holds is activated over it.
class QDialog;

namespace ModalInFront {

// Keeps the application-modal dialog in front of the windows it holds for as
// long as it is up and takes input.
void Keep(QDialog& dialog);

} // namespace ModalInFront
