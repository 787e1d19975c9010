#pragma once
// What a lease window's document commands reach while a test drives them:
// the screen formats the tests type in, a folder of their own, and the alerts
// and file choices recorded instead of shown; what the user was told and the
// figures a window shows.
#include "LeaseInputTestSupport.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <string>
#include <vector>

struct DocumentCommandSeams
{
    ScreenFormats formats;
    TestFiles::TempFolder folder;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter alertSeam {alerts};
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam {choices};

    // What the user was told: the windows' alerts.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> told;
        for (const auto& shown : alerts.alerts)
            told.push_back(shown.alert.message);
        return told;
    }

    // The four results of the window.
    static std::vector<QString> Results(const WLease& window)
    {
        std::vector<QString> results;
        for (std::int32_t k = 0; k < 4; ++k)
            results.push_back(window.BevelButtonResult(k)->Result());
        return results;
    }
};
