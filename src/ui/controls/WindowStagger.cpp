/*
 * Steps each new window 22 right of and below its predecessor, which Place takes from a
 * process-wide list of guarded pointers before it adds the new window.
 */
#include "ui/controls/WindowStagger.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace WindowStagger {
namespace {

// The windows placed so far, oldest first; closed ones drop out.
std::vector<QPointer<QWidget>>& Placed()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

QWidget* LastOpen()
{
    std::vector<QPointer<QWidget>>& windows = Placed();
    std::erase_if(windows, [](const QPointer<QWidget>& window) { return window.isNull(); });
    return windows.empty() ? nullptr : windows.back().data();
}

} // namespace

QPoint NextPlace(const std::optional<QPoint>& previous, QSize frame, const QRect& area)
{
    const QPoint first = area.topLeft() + QPoint(kStep, kStep);
    if (!previous)
        return first;
    int x = previous->x() + kStep;
    // On a 1000 by 700 area at 0,0, an 800 by 600 frame goes across from 22 to 198, then back to
    // 22, as 220 + 800 passes 1000. The lower bound catches a predecessor the user dragged out of
    // the area.
    if (x < first.x() || x + frame.width() > area.x() + area.width())
        x = first.x();
    int y = previous->y() + kStep;
    if (y < first.y() || y + frame.height() > area.y() + area.height())
        y = first.y();
    return {x, y};
}

void Place(QWidget* window)
{
    const QWidget* previous = LastOpen();
    const QScreen* screen =
        previous && previous->screen() ? previous->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const std::optional<QPoint> after =
            previous ? std::optional<QPoint>(previous->pos()) : std::nullopt;
        window->move(NextPlace(after, window->frameGeometry().size(), screen->availableGeometry()));
    }
    // Added last, or LastOpen would return the window itself.
    Placed().emplace_back(window);
}

} // namespace WindowStagger
