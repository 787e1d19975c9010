#pragma once
// What a lease window's document commands reach while a test drives them:
// the screen formats the tests type in, a folder of their own, and the alerts
// and file choices recorded instead of shown.
#include "LeaseInputTestSupport.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

struct DocumentCommandSeams
{
    ScreenFormats formats;
    TestFiles::TempFolder folder;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter alertSeam {alerts};
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam {choices};
};
