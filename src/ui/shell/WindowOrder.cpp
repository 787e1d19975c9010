/*
 * Follows the application's windows with an event filter on the application object, which moves a
 * window to the front of a shared list when it is shown or activated. Windows answers those
 * entries that are visible now, then visible windows missing from the list. The filter is made on
 * first use and needs the application object.
 */
#include "ui/shell/WindowOrder.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace WindowOrder {
namespace {

bool IsDocumentLevel(const QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

class Follower : public QObject
{
public:
    std::vector<QPointer<QWidget>> order; // front first

    void ToFront(QWidget* window)
    {
        // Dropping the window's earlier entry keeps it listed once: A, B, C with C brought forward
        // becomes C, A, B.
        std::erase_if(order, [window](const QPointer<QWidget>& listed) {
            return listed.isNull() || listed.data() == window;
        });
        order.insert(order.begin(), QPointer<QWidget>(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsDocumentLevel(widget))
                ToFront(widget);
        }
        // False lets the event go on to its receiver.
        return false;
    }
};

Follower* TheFollower()
{
    static QPointer<Follower> follower;
    // The follower dies with its application object; the pointer is then null, and a later
    // application gets a new one.
    if (!follower && qApp) {
        follower = new Follower; // owned by the application object
        follower->setParent(qApp);
        qApp->installEventFilter(follower);
    }
    return follower;
}

} // namespace

void Install()
{
    TheFollower();
}

std::vector<QWidget*> Windows()
{
    std::vector<QWidget*> windows;
    Follower* follower = TheFollower();
    if (!follower)
        return windows;
    for (const QPointer<QWidget>& window : follower->order) {
        // Hidden windows keep their entry, so they are filtered out on reading.
        if (window && window->isVisible() && IsDocumentLevel(window))
            windows.push_back(window.data());
    }
    // Windows shown before the list was followed go behind the others.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && IsDocumentLevel(widget) &&
            std::find(windows.begin(), windows.end(), widget) == windows.end())
            windows.push_back(widget);
    }
    return windows;
}

QWidget* Front()
{
    const std::vector<QWidget*> windows = Windows();
    return windows.empty() ? nullptr : windows.front();
}

void BringToFront(QWidget* window)
{
    // Changes the list only; the window is not raised on screen.
    if (Follower* follower = TheFollower(); follower && window)
        follower->ToFront(window);
}

} // namespace WindowOrder
