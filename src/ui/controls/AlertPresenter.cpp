#include "ui/controls/AlertPresenter.h"

#include "ui/controls/WaitingOnUser.h"

AlertButton AlertPresenter::ShowAlert(const MAlertTexts::AlertText& alert, QWidget* window)
{
    const WaitingOnUser waiting(window);
    return PresentAlert(alert, window);
}

void AlertPresenter::ShowWindowMessage(const std::string& text, QWidget* window)
{
    const WaitingOnUser waiting(window);
    PresentMessage(text, window);
}

void AlertPresenter::PresentMessage(const std::string& text, QWidget* /*window*/)
{
    ShowMessage(text);
}
