#include "ui/controls/WaitingOnUser.h"

#include <QDialog>
#include <QVariant>

namespace {

constexpr const char* kProperty = "kestraneWaitingOnUser";

int Count(const QWidget* window)
{
    return window->property(kProperty).toInt();
}

} // namespace

WaitingOnUser::WaitingOnUser(QWidget* window)
    : window_(window != nullptr ? window->window() : nullptr)
{
    if (window_)
        window_->setProperty(kProperty, Count(window_) + 1);
}

WaitingOnUser::~WaitingOnUser()
{
    if (window_)
        window_->setProperty(kProperty, Count(window_) - 1);
}

bool WaitingOnUser::Waits(const QWidget* window)
{
    return window != nullptr && Count(window->window()) > 0;
}

int WaitingOnUser::Exec(QDialog& dialog)
{
    const WaitingOnUser waiting(dialog.parentWidget());
    return dialog.exec();
}
