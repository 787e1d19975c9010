#include "ui/controls/WaitingOnUser.h"

#include "ui/controls/DialogAnswer.h"

#include <QDialog>
#include <QVariant>

#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const char* kProperty = "kestraneWaitingOnUser";
constexpr const char* kPendingName = "kestraneWhenFree";

int Count(const QWidget* window)
{
    return window->property(kProperty).toInt();
}

// What waits for one window to be free, owned by that window.
class Pending : public QObject
{
public:
    explicit Pending(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kPendingName));
    }

    static Pending* Of(QWidget* window)
    {
        return static_cast<Pending*>(
            window->findChild<QObject*>(QLatin1String(kPendingName), Qt::FindDirectChildrenOnly));
    }

    void Add(std::function<void()> then)
    {
        queue_.push_back(std::move(then));
        Schedule();
    }

    // Looks again from the event loop, never from within the code whose
    // wait just ended.
    void Schedule()
    {
        if (scheduled_ || queue_.empty())
            return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, [this] { RunNext(); }, Qt::QueuedConnection);
    }

private:
    void RunNext()
    {
        scheduled_ = false;
        // A wait that began meanwhile schedules this again when it ends.
        if (queue_.empty() || Count(window_) > 0)
            return;
        // A window closed since (shown, then hidden, its deletion still
        // pending) has nobody left to read what waited for it.
        if (window_->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
            window_->testAttribute(Qt::WA_WState_Hidden))
            return;
        std::function<void()> next = std::move(queue_.front());
        queue_.pop_front();
        const QPointer<Pending> self(this);
        next();
        if (self)
            Schedule();
    }

    QWidget* window_;
    std::deque<std::function<void()>> queue_;
    bool scheduled_ = false;
};

} // namespace

WaitingOnUser::WaitingOnUser(QWidget* window)
    : window_(window != nullptr ? window->window() : nullptr)
{
    if (window_)
        window_->setProperty(kProperty, Count(window_) + 1);
}

WaitingOnUser::~WaitingOnUser()
{
    if (!window_)
        return;
    const int count = Count(window_) - 1;
    window_->setProperty(kProperty, count);
    if (count == 0) {
        if (Pending* pending = Pending::Of(window_))
            pending->Schedule();
    }
}

bool WaitingOnUser::Waits(const QWidget* window)
{
    return window != nullptr && Count(window->window()) > 0;
}

void WaitingOnUser::WhenFree(QWidget* window, std::function<void()> then)
{
    if (window == nullptr)
        return;
    QWidget* top = window->window();
    Pending* pending = Pending::Of(top);
    if (pending == nullptr)
        pending = new Pending(top); // owned by the window
    pending->Add(std::move(then));
}

void WaitingOnUser::Open(QDialog& dialog, std::function<void(int)> answered)
{
    // The dialog owns itself, and the window's wait, from here: both go once
    // it is answered, or with its window, and then nothing is answered.
    auto waiting = std::make_shared<std::optional<WaitingOnUser>>();
    waiting->emplace(dialog.parentWidget());
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    // Its first answer is the only one: keys typed ahead reach nothing.
    DialogAnswer::OnFirst(dialog, [waiting, answered = std::move(answered)](int result) {
        waiting->reset();
        if (answered)
            answered(result);
    });
    if (dialog.parentWidget() != nullptr) {
        dialog.open();
    } else {
        // open() would make it modal to a window it does not have.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
    }
}
