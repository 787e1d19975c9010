// Solving the events of a calculated lease again: the window ends with the
// same payment, APR and results on screen as the calculation left, however
// they were spoilt in between.
#include "CalculatedWindow.h"
#include "WLeaseProbe.h"

#include "support/RecordingAlertPresenter.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QLabel>

#include <array>
#include <functional>

namespace {

// Payment and APR are read from the model; the results, row count and warning label come from the
// window's controls, so one comparison covers both.
struct Shown
{
    double payment = 0;
    double apr = 0;
    std::array<QString, 4> results;
    int scheduleRows = 0;
    QString negative;

    // The doubles are compared exactly, with no tolerance: solving again has to give the very same
    // payment and APR, not just close ones.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(WLease& window)
{
    Shown shown;
    const LeaseModel& model = window.windowDocument().model();
    shown.payment = model.cf.variable();
    shown.apr = model.apr;
    for (std::int32_t k = 0; k <= 3; ++k)
        shown.results[static_cast<std::size_t>(k)] = window.BevelButtonResult(k)->Result();
    shown.scheduleRows = window.ListSchedule()->model()->rowCount();
    shown.negative = window.LabelNegative()->text();
    return shown;
}

} // namespace

TEST(LeaseWindowEventsChanged, SolvingTheEventsAgainShowsWhatTheCalculationShowed)
{
    RecordingAlertPresenter alerts;
    // Declared after the presenter it refers to, so it is destroyed first.
    const MAlerts::ScopedPresenter alertSeam(alerts);
    const struct
    {
        const char* name;
        std::function<void(CalculatedWindow&)> lease;
    } cases[] = {
        {"regular", [](CalculatedWindow&) {}},
        {"with points", [](CalculatedWindow& w) { w.Set(LeaseSlot::kPoints, 2); }},
        {"last payment negative",
         [](CalculatedWindow& w) { MakeLastPaymentNegative(w.window.lease()); }},
        {"payment out of reach",
         [](CalculatedWindow& w) { MakePaymentOutOfReach(w.window.lease()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so no setting of one lease reaches the next.
        CalculatedWindow calculated;
        c.lease(calculated);
        calculated.Calculate();
        WLease& window = calculated.window;
        const Shown expected = ShownBy(window);
        // Without rows, a calculation that showed nothing would match an equally empty second
        // pass.
        ASSERT_GT(expected.scheduleRows, 0);

        // The results are wiped from the screen and from the model.
        WLeaseProbe::ClearResults(window);
        LeaseModel& model = window.windowDocument().model();
        model.cf.setVariable(0);
        model.apr = 0;
        // Shows that the wipe took effect; otherwise an EventsChanged that did nothing would pass.
        ASSERT_NE(ShownBy(window), expected);

        WLeaseProbe::EventsChanged(window);
        EXPECT_EQ(ShownBy(window), expected);
    }
}

TEST(LeaseWindowEventsChanged, NothingRunsInsideARunningCalculation)
{
    CalculatedWindow calculated;
    calculated.Calculate();
    WLease& window = calculated.window;
    LeaseModel& model = window.windowDocument().model();
    // -1 means the signal has not come yet, which the final check tells apart from a payment of 0.
    double paymentSeen = -1;
    // Asked for while the model calculates, the pass waits for it to end.
    QObject::connect(&window.windowDocument(), &LeaseWindowDocument::calculationStarting, &window,
                     [&] {
                         if (paymentSeen < 0) {
                             // Set before EventsChanged, so that a nested calculationStarting
                             // finds the guard closed and does not recurse.
                             paymentSeen = 0;
                             model.cf.setVariable(0);
                             WLeaseProbe::EventsChanged(window);
                             // Still 0 if the pass was put off; a payment solved inside the call
                             // would show here.
                             paymentSeen = model.cf.variable();
                         }
                     });
    ASSERT_TRUE(window.windowDocument().CalculateLease());
    EXPECT_EQ(paymentSeen, 0);
    // The 0 written by the handler does not outlast the calculation.
    EXPECT_GT(model.cf.variable(), 0);
}
