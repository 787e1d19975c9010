#include "ui/controls/AlertPresenter.h"

#include "ui/controls/WaitingOnUser.h"

AlertButton AlertPresenter::ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window)
{
    const WaitingOnUser waiting(window);
    return PresentAlert(alert, window);
}
