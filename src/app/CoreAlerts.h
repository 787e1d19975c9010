#pragma once
// Shows the calculation core's own messages to the user for as long as it
// lives: an unknown day-count method in a plain message box, an invalid
// compounding type as calculation alert 1. The core only reports them; the
// application makes one of these at start-up, as it binds the preferences'
// reports.
#include "core/dates/DaycountNotifier.h"

class CoreAlerts : public DaycountNotifier
{
public:
    CoreAlerts();
    ~CoreAlerts() override;
    CoreAlerts(const CoreAlerts&) = delete;
    CoreAlerts& operator=(const CoreAlerts&) = delete;

protected:
    void Show(const std::string& message) override;

private:
    DaycountNotifier* previousNotifier_;
};
