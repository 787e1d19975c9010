// The events a lease becomes: ids, type codes, comments, days, amounts, and
// the positions of the payments counted from the first payment date.
#include "support/LeaseTestSupport.h"

#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

using namespace MCashFlow;

namespace {

// Each test changes a few fields of the regular lease set up here, turns it into events and
// compares them with values written out by hand. The figures expected below follow from that
// lease: a cost of 10000, monthly payments from 15 February 2024, and 36 of them unless a test
// sets another number. Payments made in advance, step payments and regular payments share that
// number, so adding one kind shortens the regular series.
class LeaseEvents : public testing::Test
{
protected:
    LeaseEvents() { FillRegularLease(model.lease); }

    // These dates are written out, not read from the model, so a wrong date in the model cannot
    // also shift the expectation. A test that moves the lease or first payment date therefore
    // needs its own list of days.
    std::int32_t LeaseDate() const { return Day(2024, 1, 15); }
    std::int32_t Position(std::int32_t k) const { return MonthlyPosition(Day(2024, 2, 15), k); }

    // The events after building them, and the event of every row found.
    std::vector<EventValues> Build()
    {
        model.SetCashFlowValues();
        model.AddLeaseEvents();
        // Ubound is the last index, not a count, hence the <=. The check is an EXPECT because a
        // fatal ASSERT cannot be used in a function that returns a value.
        for (std::int32_t r = 0; r <= model.cf.data.Ubound(); ++r)
            EXPECT_TRUE(model.GetEventForRow(r)) << "row " << r;
        // The result of AddLeaseEvents is dropped above, so a test that cares whether the lease
        // was accepted calls the model directly.
        return EventsOf(model.cf);
    }

    // The regular payments j = first..last on positions from `position` on.
    std::vector<EventValues> Payments(std::int32_t first, std::int32_t last,
                                      std::int32_t position) const
    {
        // The id follows j while the day follows the position, so the two can start apart:
        // Payments(1, 15, 9) gives ids 201 to 215 on positions 9 to 23. Each payment is a separate
        // event that occurs once, with amount 1 standing for one whole unknown payment.
        std::vector<EventValues> events;
        for (std::int32_t j = first; j <= last; ++j)
            events.push_back(
                {200 + j, kSingleUnknown, "payment", Position(position + j - first), 1, 1});
        return events;
    }

    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // guard is in place before the model exists and outlives it. Keep it first.
    SettingsGuard globals;
    LeaseModel model;
};

// The first list is taken by value and extended as a copy, so a caller can join the same head with
// several different tails.
std::vector<EventValues> Join(std::vector<EventValues> a, const std::vector<EventValues>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(LeaseEvents, RegularLeaseWithPoints)
{
    // Points are a percentage of the cost: 2 percent of 10000 is 200. Events hold the amount
    // without a sign and leave the direction to the type; the sign appears in the rows checked
    // below. Points use up no payment, so all 36 regular ones remain.
    model.lease.value[LeaseSlot::kPoints] = 2;
    const auto expected = Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1},
                                {2, kSingleOutflow, "points", LeaseDate(), 200, 1}},
                               Payments(1, 36, 0));
    EXPECT_EQ(Build(), expected);
    // The lease and the points are outflows.
    EXPECT_EQ(model.cf.data.Get(0).value, -10000);
    EXPECT_EQ(model.cf.data.Get(1).value, -200);
}

TEST_F(LeaseEvents, NoPointsEventWithoutPoints)
{
    // Two advance payments leave 34 of the 36 as regular ones, ids 201 to 234 on positions 0 to
    // 33. The advances take ids 4 and 5 and fall on the lease date, outside the monthly positions.
    model.lease.options.advance.paymenttype = 2;
    const auto events = Build();
    // Fatal, because the next lines index into the vector.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[1], (EventValues {4, kSingleUnknown, "advance", LeaseDate(), 1, 1}));
    EXPECT_EQ(events[2], (EventValues {5, kSingleUnknown, "advance", LeaseDate(), 1, 1}));
    EXPECT_EQ(events.back(), (EventValues {234, kSingleUnknown, "payment", Position(33), 1, 1}));
    // GetEvent looks up by id, so this asks for the points event wherever it would stand in the
    // list.
    EXPECT_EQ(model.cf.GetEvent(2), nullptr);
}

TEST_F(LeaseEvents, AdvanceAsPercentageOfCostIsOneFixedPayment)
{
    // At 0 percent the advance is still an event and still uses up one payment, leaving 35 regular
    // ones. At 12.5 percent it is a known inflow of 10000 * 12.5 / 100 = 1250, not a share of the
    // unknown payment.
    for (double pct : {0.0, 12.5}) {
        model.lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
        model.lease.options.advance.pct = pct;
        const auto events = Build();
        ASSERT_EQ(events.size(), 1u + 1u + 35u);
        EXPECT_EQ(events[1],
                  (EventValues {3, kSingleInflow, "advance", LeaseDate(), 10000 * pct / 100, 1}));
        EXPECT_EQ(events.back(),
                  (EventValues {235, kSingleUnknown, "payment", Position(34), 1, 1}));
    }
}

TEST_F(LeaseEvents, ThreeAdvancePaymentsAndTheResidualPositions)
{
    model.lease.options.advance.paymenttype = 3;
    model.lease.options.residual.payments = 1;
    model.lease.options.residual.type = CFResidual::kFixedAmount;
    model.lease.options.residual.amt = 1500;
    const auto head = Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1},
                            {4, kSingleUnknown, "advance", LeaseDate(), 1, 1},
                            {5, kSingleUnknown, "advance", LeaseDate(), 1, 1},
                            {6, kSingleUnknown, "advance", LeaseDate(), 1, 1}},
                           Payments(1, 33, 0));
    // With 3 advances, 33 regular payments fill positions 0 to 32. The last payment date is thus
    // position 32, one period later is 33, and the normal end is 35, where the last of 36 payments
    // would fall had none been made in advance.
    const struct
    {
        std::int32_t occurs;
        std::int32_t position;
    } cases[] = {
        {CFResidual::kOnNormalEndDate, 35},
        {CFResidual::kOnePeriodAfterLast, 33},
        {CFResidual::kOnLastPaymentDate, 32},
        {9, 32}, // any other timing: on the last payment date
    };
    for (const auto& c : cases) {
        model.lease.options.residual.occurs = c.occurs;
        EXPECT_EQ(Build(),
                  Join(head, {{900, kSingleInflow, "residual", Position(c.position), 1500, 1}}))
            << "occurs " << c.occurs;
        EXPECT_EQ(model.lease.value[LeaseSlot::kResidualAmount], 1500);
    }
    // On the last payment date the residual comes after the last payment.
    const CashFlowDataRecord last = model.cf.data.Get(model.cf.data.Ubound());
    // These rows come from the last case of the loop, where residual and last payment share a day,
    // so their order is not settled by the date alone.
    EXPECT_EQ(last.id, 900);
    EXPECT_EQ(model.cf.data.Get(model.cf.data.Ubound() - 1).id, 233);
}

TEST_F(LeaseEvents, WithoutAdvanceNormalEndAndLastPaymentDateAgree)
{
    model.lease.options.residual.payments = 1;
    model.lease.options.residual.type = CFResidual::kPercentOfCost;
    model.lease.options.residual.pct = 10;
    // All 36 payments are regular here, on positions 0 to 35, so both timings mean position 35.
    // The residual is 10 percent of 10000.
    for (std::int32_t occurs : {CFResidual::kOnNormalEndDate, CFResidual::kOnLastPaymentDate}) {
        model.lease.options.residual.occurs = occurs;
        EXPECT_EQ(Build().back(),
                  (EventValues {900, kSingleInflow, "residual", Position(35), 1000, 1}));
    }
}

TEST_F(LeaseEvents, StepUpSeriesBeforeTheRegularPayments)
{
    model.lease.value[LeaseSlot::kPayments] = 24;
    CFStep& up = model.lease.options.stepup;
    // Steps are counted from 1 in these arrays. Step n becomes one periodic event with id 10 + n,
    // and its percentage is stored as a share of the payment, 50 as 0.5. The steps take 3 + 6 = 9
    // of the 24 payments, so step 2 starts on position 3 and the 15 regular payments on position
    // 9.
    up.steps = 2;
    up.substeps[1] = 3;
    up.type[1] = CFStep::kPercentage;
    up.pct[1] = 50;
    up.substeps[2] = 6;
    up.type[2] = CFStep::kFixedAmount;
    up.amt[2] = 200;
    const auto expected = Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1},
                                {11, kPeriodicUnknown, "step up", Position(0), 0.5, 3},
                                {12, kPeriodicInflow, "step up", Position(3), 200, 6}},
                               Payments(1, 15, 9));
    EXPECT_EQ(Build(), expected);
    // GetEventIndex counts from 0 in list order: index 0 is the lease and index 1 the first step.
    const CashFlowEventsRecord step = model.cf.GetEventIndex(1);
    EXPECT_EQ(step.ppy, 12);
    EXPECT_EQ(step.changetype, 0);
    EXPECT_EQ(step.changevalue, 0);
    EXPECT_EQ(step.changestep, 0);
}

TEST_F(LeaseEvents, AStepOfNoPaymentsAddsNoEventAndTakesNoPosition)
{
    model.lease.value[LeaseSlot::kPayments] = 12;
    // Step 1 as a document row without "SubSteps" reads: a fixed amount of
    // no payments; step 2 two payments at half the payment.
    CFStep& up = model.lease.options.stepup;
    up.steps = 2;
    // The leading 0 in each list fills the unused element 0. Step 2 keeps id 12 although step 1
    // adds nothing, and starts on position 0; the 10 regular payments follow from position 2.
    up.type = {0, CFStep::kFixedAmount, CFStep::kPercentage};
    up.substeps = {0, 0, 2};
    up.amt[1] = 500;
    up.pct[2] = 50;
    const auto expected = Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1},
                                {12, kPeriodicUnknown, "step up", Position(0), 0.5, 2}},
                               Payments(1, 10, 2));
    EXPECT_EQ(Build(), expected);
    EXPECT_TRUE(model.AddLeaseEvents()) << "the schedule is calculated";
}

TEST_F(LeaseEvents, StepDownSeriesAfterTheRegularPayments)
{
    model.lease.value[LeaseSlot::kPayments] = 20;
    model.lease.options.advance.paymenttype = 1;
    CFStep& up = model.lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 2;
    up.type[1] = CFStep::kInterestOnly;
    CFStep& down = model.lease.options.stepdown;
    // Step down events are numbered from 801 and continue the positions after the regular
    // payments: 2 + 12 = 14 for the first, 14 + 4 = 18 for the second. The advance payment takes
    // no position.
    down.steps = 2;
    down.substeps[1] = 4;
    down.type[1] = CFStep::kPercentage;
    down.pct[1] = 75;
    down.substeps[2] = 1;
    down.type[2] = CFStep::kInterestOnly;
    // 20 payments: 1 advance, 2 step up, 12 regular, 5 step down.
    const auto expected = Join(Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1},
                                     {4, kSingleUnknown, "advance", LeaseDate(), 1, 1},
                                     {11, kPeriodicInterestOnly, "step up", Position(0), 0, 2}},
                                    Payments(1, 12, 2)),
                               {{801, kPeriodicUnknown, "step down", Position(14), 0.75, 4},
                                {802, kPeriodicInterestOnly, "step down", Position(18), 0, 1}});
    EXPECT_EQ(Build(), expected);
}

TEST_F(LeaseEvents, SeasonalMonthsChangeRegularPaymentsOnly)
{
    model.lease.value[LeaseSlot::kPayments] = 12;
    CFStep& up = model.lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 2; // February and March 2024
    up.type[1] = CFStep::kPercentage;
    up.pct[1] = 80;
    CFSeasonal& seasonal = model.lease.options.seasonal;
    // The month arrays are indexed by calendar month, so 3 is March. Position 0 is February, which
    // puts April on position 2, July on 5 and September on 7. A seasonal payment keeps its id of
    // 200 + j and its place; its type, comment and amount change.
    seasonal.month[3] = true; // the step payment in March keeps the step's type
    seasonal.monthtype[3] = CFStep::kInterestOnly;
    seasonal.month[4] = true;
    seasonal.monthtype[4] = CFStep::kPercentage;
    seasonal.monthpct[4] = 150;
    seasonal.month[7] = true;
    seasonal.monthtype[7] = CFStep::kFixedAmount;
    seasonal.monthamt[7] = 400;
    seasonal.month[9] = true;
    seasonal.monthtype[9] = CFStep::kInterestOnly;

    const auto events = Build();
    ASSERT_EQ(events.size(), 1u + 1u + 10u);
    EXPECT_EQ(events[1], (EventValues {11, kPeriodicUnknown, "step up", Position(0), 0.8, 2}));
    EXPECT_EQ(events[2],
              (EventValues {201, kSingleUnknown, "seasonal", Position(2), 1.5, 1})); // April
    EXPECT_EQ(events[5],
              (EventValues {204, kSingleInflow, "seasonal", Position(5), 400, 1})); // July
    EXPECT_EQ(events[7],
              (EventValues {206, kSingleInterestOnly, "seasonal", Position(7), 0, 1})); // September
    EXPECT_EQ(events[3], (EventValues {202, kSingleUnknown, "payment", Position(3), 1, 1})); // May
}

TEST_F(LeaseEvents, ResidualNotInUseAddsNoEventButKeepsItsAmount)
{
    CFResidual& residual = model.lease.options.residual;
    // The amount is still worked out and written back to the lease, 15 percent of 10000, although
    // no residual event is made.
    residual.payments = 0;
    residual.type = CFResidual::kPercentOfCost;
    residual.pct = 15;
    auto events = Build();
    EXPECT_EQ(events.back().id, 236);
    EXPECT_EQ(model.lease.value[LeaseSlot::kResidualAmount], 1500);

    // A residual of neither kind is present but has no amount to pay.
    residual.payments = 1;
    // The slot still holds 1500 from the build above, so reading 0 afterwards shows that it is
    // overwritten and not just left alone.
    residual.type = 99;
    events = Build();
    EXPECT_EQ(events.back().id, 236);
    EXPECT_EQ(model.lease.value[LeaseSlot::kResidualAmount], 0);
}

TEST_F(LeaseEvents, EveryCalculationStartsFromNoEvents)
{
    // The first build leaves a points event and 36 payments behind. The second has fewer of both,
    // so anything left over would show up as an extra event or row.
    model.lease.value[LeaseSlot::kPoints] = 1;
    Build();
    model.lease.value[LeaseSlot::kPoints] = 0;
    model.lease.value[LeaseSlot::kPayments] = 3;
    const auto expected =
        Join({{1, kSingleOutflow, "lease", LeaseDate(), 10000, 1}}, Payments(1, 3, 0));
    EXPECT_EQ(Build(), expected);
    // Four rows, indexes 0 to 3: the lease and three payments.
    EXPECT_EQ(model.cf.data.Ubound(), 3);
}

TEST_F(LeaseEvents, DateAdjustmentOfTheLeaseDatesEveryPayment)
{
    // From 31 January with the end-of-month rule every payment is a month end.
    model.lease.value[LeaseSlot::kLeaseDate] = Day(2023, 12, 31);
    model.lease.value[LeaseSlot::kFirstPaymentDate] = Day(2024, 1, 31);
    model.lease.value[LeaseSlot::kAdjustDates] = 1;
    model.lease.value[LeaseSlot::kPayments] = 6;
    CFStep& down = model.lease.options.stepdown;
    down.steps = 1;
    // The last three payments form one periodic event, so the dates are checked both for single
    // payments and for the repeats inside a series. After 29 February the next day is 31 March, so
    // the shorter month does not pull later payments back to the 29th.
    down.substeps[1] = 3;
    const std::vector<std::int32_t> monthEnds = {Day(2024, 1, 31), Day(2024, 2, 29),
                                                 Day(2024, 3, 31), Day(2024, 4, 30),
                                                 Day(2024, 5, 31), Day(2024, 6, 30)};
    Build();
    EXPECT_EQ(model.cf.adjustDates(), 1);
    std::vector<std::int32_t> days = RowDays(model.cf);
    days.erase(days.begin()); // the lease
    EXPECT_EQ(days, monthEnds);
}

// A document keeps any number of payments and of advance payments; a count
// no lease has (beyond 720, or below 0) adds no event, so the calculation
// neither runs out of memory nor solves a payment.
TEST_F(LeaseEvents, CountsNoLeaseHasAddNoEvents)
{
    // Each count is tried out of range with the other one in range: 721, a huge number and -1 for
    // the payments, then the same kind of values for the advances.
    const struct
    {
        double payments;
        std::int32_t advanceType;
    } cases[] = {{721, 0}, {1e9, 0}, {-1, 0}, {36, 721}, {36, -1}, {36, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.payments) + " / " + std::to_string(c.advanceType));
        model.lease.value[LeaseSlot::kPayments] = c.payments;
        model.lease.options.advance.paymenttype = c.advanceType;
        model.SetCashFlowValues();
        EXPECT_FALSE(model.AddLeaseEvents());
        // With no events GetEventCount gives -1, so it must not be read as a plain number of
        // events.
        EXPECT_EQ(model.cf.GetEventCount(), -1);
        // The minimum the fields take is summed without overflow.
        EXPECT_GE(model.MinimumNumberOfPayments(), c.advanceType);
    }
    // The most a lease has is calculated.
    model.lease.value[LeaseSlot::kPayments] = 720;
    // The limit of 720 is inclusive and covers the advances too, which leaves 720 - 7 = 713
    // regular payments.
    model.lease.options.advance.paymenttype = 7;
    model.SetCashFlowValues();
    EXPECT_TRUE(model.AddLeaseEvents());
    // The lease, 7 advance payments and 713 regular ones.
    EXPECT_EQ(model.cf.data.Ubound() + 1, 1 + 7 + 713);
}
