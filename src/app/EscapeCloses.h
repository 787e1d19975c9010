#pragma once
// Escape closes a window that holds no document (About, Help), as it closes a
// dialog. The window sees the key only when the control that has the focus
// leaves it alone, so an open menu or pop-up still takes Escape first.
class QWidget;

namespace EscapeCloses {

// From now on Escape, with no modifier, closes the window.
void Install(QWidget& window);

} // namespace EscapeCloses
