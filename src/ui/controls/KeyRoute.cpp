#include "ui/controls/KeyRoute.h"

#include "ui/controls/HeldKeys.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace KeyRoute {
namespace {

using WindowSystem = QWindowSystemInterfacePrivate;

QPointer<QWindow>& Receiver()
{
    static QPointer<QWindow> dialog;
    return dialog;
}

// Whether a key the window system sends to `window` is the dialog's, which
// does not have the keyboard yet.
bool ForDialog(QWindow* window, const QWindow& dialog)
{
    if (window == nullptr || window == &dialog)
        return false;
    if (!window->isVisible())
        return true;
    // The modal window shown last blocks what it blocks for itself.
    return QGuiApplication::modalWindow() == &dialog &&
        QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

void Route(WindowSystem::KeyEvent& key)
{
    QPointer<QWindow>& dialog = Receiver();
    if (!dialog)
        return;
    if (!dialog->isVisible() || QGuiApplication::focusWindow() == dialog) {
        dialog.clear();
        return;
    }
    QWindow* window = key.window.data();
    if (window == nullptr)
        window = QGuiApplication::focusWindow();
    if (ForDialog(window, *dialog))
        key.window = dialog;
}

class Handler final : public QWindowSystemEventHandler
{
public:
    bool sendEvent(WindowSystem::WindowSystemEvent* event) override
    {
        if (event->type == WindowSystem::Key) {
            auto& key = static_cast<WindowSystem::KeyEvent&>(*event);
            // The shortcut check's own event repeats a press already seen.
            if (key.keyType == QEvent::KeyPress || key.keyType == QEvent::KeyRelease) {
                HeldKeys::Note(HeldKeys::KeyOf(key.key, key.nativeScanCode),
                               key.keyType == QEvent::KeyPress, key.timestamp, key.repeat);
                Route(key);
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }
};

} // namespace

void Install()
{
    // Lives as long as the program: the window system hands events to it
    // until the very end.
    static Handler handler;
    static bool installed = false;
    if (installed || qGuiApp == nullptr)
        return;
    installed = true;
    WindowSystem::installWindowSystemEventHandler(&handler);
}

void HandTo(QWindow& dialog)
{
    Install();
    if (QGuiApplication::focusWindow() != &dialog)
        Receiver() = &dialog;
}

} // namespace KeyRoute
