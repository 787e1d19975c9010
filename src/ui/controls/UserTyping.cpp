#include "ui/controls/UserTyping.h"

#include "ui/controls/EditableText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>
#include <utility>

namespace UserTyping {
namespace {

class Watch : public QObject
{
public:
    explicit Watch(QObject* parent) : QObject(parent) {}

    // How long what waits on the typing waits still; 0 when the user is
    // not typing. While a menu or a dialog holds the keys it looks again
    // after a pause. A field typed into holds nothing by itself: the cursor
    // resting there after the last key is a pause like any other, or what
    // waits would never come to a user who types and then reads.
    int Remaining(const QObject* context) const
    {
        if (Choosing(context))
            return kPauseMilliseconds;
        if (!lastInput_.isValid())
            return 0;
        return static_cast<int>(
            std::max<qint64>(0, kPauseMilliseconds - lastInput_.elapsed()));
    }

    void Forget() { lastInput_.invalidate(); }

    // `timer` runs what waits on the typing: it looks again as soon as the
    // typing ends early.
    void Waits(QTimer& timer)
    {
        std::erase_if(waiting_, [](const QPointer<QTimer>& waiting) { return !waiting; });
        waiting_.emplace_back(&timer);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            lastKey_ = static_cast<const QKeyEvent&>(*event).key();
            lastInput_.start();
            break;
        case QEvent::MouseButtonPress:
            lastKey_ = 0;
            lastInput_.start();
            break;
        case QEvent::FocusOut:
            // Leaving the field with Tab ends the typing there and then:
            // what waits comes now, not a pause later. (A click holds for
            // the pause: the hand is on the mouse, about to go on.)
            if (LeavesWithTab(static_cast<const QFocusEvent&>(*event)) &&
                IsEditableText(watched) && lastInput_.isValid()) {
                lastInput_.invalidate();
                WakeWaiting();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The focus leaves by the Tab key (not by an arrow moving among
    // buttons, which Qt reports the same way).
    bool LeavesWithTab(const QFocusEvent& focus) const
    {
        return (focus.reason() == Qt::TabFocusReason || focus.reason() == Qt::BacktabFocusReason) &&
            (lastKey_ == Qt::Key_Tab || lastKey_ == Qt::Key_Backtab);
    }

    void WakeWaiting()
    {
        for (const QPointer<QTimer>& timer : waiting_) {
            if (timer && timer->isActive())
                timer->start(0);
        }
    }

    // A menu or a list is open, or a dialog holds the keyboard: the keys the
    // user types next are meant for it. That is an application-modal dialog,
    // an alert of any window (one alert at a time), or a sheet of the window
    // of `context`; a sheet left open on another window holds nothing back.
    // What belongs to no window (the update the start-up check found) waits
    // for every sheet.
    static bool Choosing(const QObject* context)
    {
        if (QApplication::activePopupWidget() != nullptr)
            return true;
        const auto* contextWidget = qobject_cast<const QWidget*>(context);
        const QWidget* window = contextWidget != nullptr ? contextWidget->window() : nullptr;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->windowModality() == Qt::NonModal)
                continue;
            const QWidget* owner = top->parentWidget();
            if (top->windowModality() == Qt::ApplicationModal ||
                qobject_cast<const QMessageBox*>(top) != nullptr || window == nullptr ||
                (owner != nullptr && owner->window() == window))
                return true;
        }
        return false;
    }

    QElapsedTimer lastInput_;
    int lastKey_ = 0;
    std::vector<QPointer<QTimer>> waiting_;
};

QPointer<Watch>& Installed()
{
    static QPointer<Watch> watch;
    return watch;
}

int Remaining(const QObject* context)
{
    const QPointer<Watch>& watch = Installed();
    return watch ? watch->Remaining(context) : 0;
}

} // namespace

void Install()
{
    QPointer<Watch>& watch = Installed();
    if (watch || !qApp)
        return;
    watch = new Watch(qApp); // owned by the application
    qApp->installEventFilter(watch);
}

bool Typing(const QObject* context)
{
    return Remaining(context) > 0;
}

void Forget()
{
    if (Watch* watch = Installed())
        watch->Forget();
}

void AfterTyping(QObject& context, std::function<void()> then)
{
    auto* timer = new QTimer(&context); // owned by the context: gone with it
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &context, then = std::move(then)] {
        if (const int wait = Remaining(&context); wait > 0) {
            timer->start(wait);
            return;
        }
        timer->deleteLater();
        then();
    });
    if (Watch* watch = Installed())
        watch->Waits(*timer);
    timer->start(0);
}

} // namespace UserTyping
