/*
 * Sends the calculation core's reports to the alerts while the object lives; its end restores the
 * previous notifier but simply empties the calculation hook.
 */
#include "app/CoreAlerts.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/MDaycount.h"
#include "ui/controls/MAlerts.h"

CoreAlerts::CoreAlerts() : previousNotifier_(MDaycount::SetNotifier(this))
{
    MCalcsFinancial::SetCalcAlertHook(&MAlerts::ShowCalcAlert);
}

CoreAlerts::~CoreAlerts()
{
    MCalcsFinancial::SetCalcAlertHook({});
    MDaycount::SetNotifier(previousNotifier_);
}

void CoreAlerts::Show(const std::string& message)
{
    MAlerts::Presenter().ShowMessage(message);
}
