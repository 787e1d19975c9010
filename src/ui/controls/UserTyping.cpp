#include "ui/controls/UserTyping.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace UserTyping {
namespace {

// A widget whose text the keys change.
bool IsTextField(const QObject* watched)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(watched))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(watched))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(watched))
        return !plain->isReadOnly();
    return false;
}

// Tab and Backtab leave a field; a modifier alone types nothing.
bool TypesInto(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

class Watch : public QObject
{
public:
    explicit Watch(QObject* parent) : QObject(parent) {}

    // How long what waits on the typing waits still; 0 when the user is
    // not typing. Within a typed field it looks again after a pause.
    int Remaining(const QObject* context) const
    {
        if (InTypedField() || Choosing(context))
            return kPauseMilliseconds;
        if (!lastInput_.isValid())
            return 0;
        return static_cast<int>(
            std::max<qint64>(0, kPauseMilliseconds - lastInput_.elapsed()));
    }

    void Forget()
    {
        typedInto_.clear();
        lastInput_.invalidate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            lastInput_.start();
            if (IsTextField(watched) && TypesInto(*static_cast<QKeyEvent*>(event)))
                typedInto_ = static_cast<QWidget*>(watched);
            break;
        case QEvent::MouseButtonPress:
            lastInput_.start();
            break;
        case QEvent::FocusOut:
            // Another window taking the keyboard for a while (a menu, another
            // program) is no leaving: the user comes back to the field.
            if (watched == typedInto_) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    typedInto_.clear();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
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

    // The keyboard is in the field typed into last, or comes back to it
    // when the user returns from another program.
    bool InTypedField() const
    {
        if (!typedInto_ || !typedInto_->isVisible())
            return false;
        const QWidget* window = typedInto_->window();
        const QWidget* active = QApplication::activeWindow();
        return window->focusWidget() == typedInto_ && (active == nullptr || active == window);
    }

    QPointer<QWidget> typedInto_;
    QElapsedTimer lastInput_;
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
    timer->start(0);
}

} // namespace UserTyping
