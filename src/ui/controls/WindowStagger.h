#pragma once
// New document windows open staggered: each one step right of and below the
// window placed before it. Across and down each start again from the first
// place's side when the window would cross the edge of the screen's free
// area, so the windows form diagonal runs that do not cover one another's
// title bars. A window larger than the free area opens at the first place.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace WindowStagger {

// The distance between two windows, across and down: about a title bar.
inline constexpr int kStep = 22;

// Where the frame of a new window of the given frame size goes on the free
// area, after a window whose frame was placed at `previous` (none: it is the
// first window).
QPoint NextPlace(const std::optional<QPoint>& previous, QSize frame, const QRect& area);

// Moves a window that is not shown yet to its staggered place after the last
// window placed through here that is still open, on that window's screen
// (the primary screen for the first).
void Place(QWidget* window);

} // namespace WindowStagger
