#include "ui/controls/ModalInFront.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace ModalInFront {
namespace {

class Keeper : public QObject
{
public:
    explicit Keeper(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            // On screen at last, which may be long after it was shown.
            if (watched == dialog_.windowHandle() && dialog_.windowHandle()->isExposed())
                ToFrontSoon();
            break;
        case QEvent::WindowActivate:
            if (Covers(watched))
                ToFrontSoon();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Another window of the program was activated while the dialog holds
    // it. A dialog opened later over the dialog (the top of the modal
    // stack is then another) is left alone.
    bool Covers(const QObject* watched) const
    {
        if (!watched->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        return widget->isWindow() && widget != &dialog_ && !dialog_.isAncestorOf(widget) &&
            QApplication::activeModalWidget() == &dialog_;
    }

    // From the event loop, once the activation in hand is done with.
    void ToFrontSoon()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            // An answered dialog takes no input, and goes.
            if (!dialog_.isVisible() || !dialog_.isEnabled())
                return;
            dialog_.raise();
            if (!dialog_.isActiveWindow())
                dialog_.activateWindow();
        });
    }

    QDialog& dialog_;
    bool pending_ = false;
};

} // namespace

void Keep(QDialog& dialog)
{
    new Keeper(dialog); // owned by the dialog
}

} // namespace ModalInFront
