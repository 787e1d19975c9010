#pragma once
// Records the alerts, and runs a probe the moment each one comes up, while
// it is on the screen and before it is answered.
#include "support/RecordingAlertPresenter.h"

#include <functional>
#include <utility>

class ProbingAlertPresenter : public RecordingAlertPresenter
{
public:
    std::function<void()> probe;

protected:
    void PresentAlert(const MAlertTexts::AlertText& alert, QWidget* window,
                      AlertAnswer answered) override
    {
        if (probe)
            probe();
        RecordingAlertPresenter::PresentAlert(alert, window, std::move(answered));
    }
    AlertButton PresentApplicationModal(const MAlertTexts::AlertText& alert,
                                        QWidget* window) override
    {
        if (probe)
            probe();
        return RecordingAlertPresenter::PresentApplicationModal(alert, window);
    }
};
