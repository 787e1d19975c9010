#pragma once
// Records the alerts, and runs a probe the moment each one comes up, while
// it is on the screen and before it is answered.
#include "support/RecordingAlertPresenter.h"

#include <functional>

class ProbingAlertPresenter : public RecordingAlertPresenter
{
public:
    std::function<void()> probe;

protected:
    AlertButton PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window) override
    {
        if (probe)
            probe();
        return RecordingAlertPresenter::PresentAlert(alert, window);
    }
};
