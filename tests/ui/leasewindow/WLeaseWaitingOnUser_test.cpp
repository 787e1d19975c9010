// A lease window does not close while one of its alerts or file dialogs is
// up: the code that showed it carries on with the window once it is answered. Quit
// chosen in another window tries such a close; it is refused, and no save
// prompt comes up on top of the alert.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseSlots.h"
#include "support/ProbingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ChoicePresenter.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/WaitingOnUser.h"

#include <QFileDialog>

#include <algorithm>

namespace {

// The user picks a row of a pop-up by its code.
void Choose(CFPopupPeriods* popup, std::int32_t code)
{
    const auto& values = popup->Values();
    const auto row = std::find(values.begin(), values.end(), code) - values.begin();
    popup->setCurrentIndex(static_cast<int>(row));
}

void UseMethod4(WLease& w)
{
    w.lease().value[LeaseSlot::kComputeMethod] = 4;
    WLeaseOptionsProbe::Activate(w);
    QCoreApplication::processEvents();
}

// Something the user does that brings up one alert within the window.
struct AlertKind
{
    const char* name;
    void (*prepare)(WLease&, const std::filesystem::path& folder);
    void (*bringUp)(WLease&, RecordingChoicePresenter&, const std::filesystem::path& folder);
};

const AlertKind kAlertKinds[] = {
    {"the compatibility alert after an activation",
     [](WLease& w, const std::filesystem::path&) {
         WLeaseOptionsProbe::Deactivate(w);
         w.lease().value[LeaseSlot::kComputeMethod] = 4;
         w.lease().value[LeaseSlot::kPaymentsPerYear] = 52;
     },
     [](WLease& w, RecordingChoicePresenter&, const std::filesystem::path&) {
         WLeaseOptionsProbe::Activate(w);
         QCoreApplication::processEvents();
     }},
    {"a refused compounding", [](WLease& w, const std::filesystem::path&) { UseMethod4(w); },
     [](WLease& w, RecordingChoicePresenter&, const std::filesystem::path&) {
         Choose(w.PopupCPY(), 52);
     }},
    {"a refused payment frequency", [](WLease& w, const std::filesystem::path&) { UseMethod4(w); },
     [](WLease& w, RecordingChoicePresenter&, const std::filesystem::path&) {
         Choose(w.PopupPPY(), 52);
     }},
    {"a save that failed", [](WLease&, const std::filesystem::path&) {},
     [](WLease& w, RecordingChoicePresenter& choices, const std::filesystem::path& folder) {
         choices.files.push_back(folder / "missing" / "Lease.qwkv");
         WLeaseInputProbe::SaveChanges(w, true);
     }},
    {"the question before a file is replaced",
     [](WLease&, const std::filesystem::path& folder) {
         TestFiles::WriteFile(folder / "Lease.qwkv", "x");
     },
     [](WLease& w, RecordingChoicePresenter& choices, const std::filesystem::path& folder) {
         choices.files.push_back(folder / "Lease.qwkv");
         WLeaseInputProbe::SaveChanges(w, true);
     }},
};

} // namespace

TEST(LeaseWindowWaitingOnUser, ACloseUnderAnyOfItsAlertsIsRefused)
{
    for (const AlertKind& kind : kAlertKinds) {
        SCOPED_TRACE(kind.name);
        const ScreenFormats formats;
        const TestFiles::TempFolder folder;
        ProbingAlertPresenter alerts;
        const MAlerts::ScopedPresenter alertSeam {alerts};
        RecordingChoicePresenter choices;
        const Choices::ScopedPresenter choiceSeam {choices};
        // Every question is turned down, so that nothing but the close is
        // tried under the alert.
        alerts.defaultAnswer = AlertButton::Cancel;
        auto window = OptionSheetScripts::TypedLeaseWindow();
        window->show();
        kind.prepare(*window, folder.path());
        window->windowDocument().SetDirty(true);
        alerts.alerts.clear();

        bool tried = false;
        bool closed = true;
        alerts.probe = [&] {
            if (tried)
                return;
            tried = true;
            EXPECT_TRUE(WaitingOnUser::Waits(window.get()));
            closed = window->close();
        };
        kind.bringUp(*window, choices, folder.path());

        EXPECT_TRUE(tried);
        EXPECT_FALSE(closed);
        EXPECT_TRUE(window->isVisible());
        // No save prompt came up on top of the alert.
        EXPECT_EQ(alerts.alerts.size(), 1u);
        EXPECT_FALSE(WaitingOnUser::Waits(window.get()));
    }
}

// The file dialogs of Export and Save As Pallard hold their window as its
// alerts do: a close tried while one is up is refused, and no save prompt
// comes up on top of it.
TEST(LeaseWindowWaitingOnUser, ACloseUnderItsExportOrSaveAsPallardDialogIsRefused)
{
    const std::pair<const char*, bool (*)(WLease&)> commands[] = {
        {"Export", WLeaseInputProbe::Export},
        {"Save As Pallard", WLeaseInputProbe::SaveAsPallard},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const ScreenFormats formats;
        ProbingAlertPresenter alerts;
        const MAlerts::ScopedPresenter alertSeam {alerts};
        alerts.defaultAnswer = AlertButton::Cancel;
        auto window = OptionSheetScripts::TypedLeaseWindow();
        window->show();
        window->windowDocument().SetDirty(true);
        alerts.alerts.clear();

        bool tried = false;
        bool closed = true;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            probe.stop();
            tried = true;
            EXPECT_TRUE(WaitingOnUser::Waits(window.get()));
            closed = window->close();
            dialog->reject();
        });
        probe.start();
        // The command opens its dialog and returns at once; the probe
        // finds it from the event loop.
        command(*window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tried && !WaitingOnUser::Waits(window.get()); }));

        EXPECT_TRUE(tried);
        EXPECT_FALSE(closed);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_FALSE(WaitingOnUser::Waits(window.get()));
    }
}

// What waits for a window to be free is dropped once the window has closed:
// a closed window's deletion is still pending when the queue runs, and an
// alert titled with a document no longer open would come up on its own.
TEST(LeaseWindowWaitingOnUser, WhatWaitsForAClosedWindowIsNotRun)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        QWidget window;
        window.show();
        int runs = 0;
        WaitingOnUser::WhenFree(&window, [&runs] { ++runs; });
        if (closed)
            window.close();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, closed ? 0 : 1);
    }
}
