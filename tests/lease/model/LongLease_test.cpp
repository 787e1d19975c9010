// A lease of 720 monthly payments with every payment option: more than 600
// regular payments, whose ids would run into the step-down ids (801, 802)
// and the residual id (900). Such a lease takes those ids past its payments'
// (1801, 1802, 1900), and each schedule row is tied to its own event.
#include "support/LeaseTestSupport.h"

#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

void FillLongLease(CFLeaseRecord& lease)
{
    FillRegularLease(lease);
    lease.value[LeaseSlot::kAmount] = 2'500'000;
    lease.value[LeaseSlot::kRate] = 7.5;
    lease.value[LeaseSlot::kPoints] = 1;
    lease.value[LeaseSlot::kPayments] = 720;
    CFOptions& o = lease.options;
    o.advance.paymenttype = 3;
    o.stepup.steps = 2;
    o.stepup.substeps[1] = 3;
    o.stepup.pct[1] = 60;
    o.stepup.pctvalid[1] = true;
    o.stepup.substeps[2] = 3;
    o.stepup.type[2] = CFStep::kFixedAmount;
    o.stepup.amt[2] = 9000;
    o.stepup.amtvalid[2] = true;
    o.seasonal.month[1] = true;
    o.seasonal.monthpct[1] = 50;
    o.seasonal.monthpctvalid[1] = true;
    o.seasonal.month[12] = true;
    o.seasonal.monthtype[12] = CFStep::kInterestOnly;
    o.stepdown.steps = 2;
    o.stepdown.substeps[1] = 4;
    o.stepdown.pct[1] = 80;
    o.stepdown.pctvalid[1] = true;
    o.stepdown.substeps[2] = 4;
    o.stepdown.pct[2] = 40;
    o.stepdown.pctvalid[2] = true;
    o.residual.payments = 1;
    o.residual.type = CFResidual::kPercentOfCost;
    o.residual.pct = 5;
    o.residual.pctvalid = true;
    o.residual.occurs = CFResidual::kOnLastPaymentDate;
}

} // namespace

TEST(LongLease, EveryRowIsTiedToItsOwnEvent)
{
    SettingsGuard globals;
    LeaseModel model;
    FillLongLease(model.lease);
    model.CalculateLease();
    // 720 − 3 advance − 6 step up − 8 step down.
    ASSERT_NE(model.cf.GetEvent(200 + 703), nullptr);
    EXPECT_EQ(model.datacount, 1 + 1 + 720 + 1);
    EXPECT_TRUE(model.PaymentValid());
    EXPECT_TRUE(model.AprValid()) << model.apr << " payment " << model.cf.variable();

    // No two events share an id: a lookup by id finds the event itself.
    for (std::int32_t e = 0; e <= model.cf.GetEventCount(); ++e) {
        const CashFlowEventsRecord event = model.cf.GetEventIndex(e);
        ASSERT_TRUE(model.GetEvent(event.id)) << event.id;
        EXPECT_EQ(std::tie(model.eventRec->comment, model.eventRec->daynumber),
                  std::tie(event.comment, event.daynumber))
            << event.id;
    }

    using Key = std::tuple<std::int32_t, std::string, std::int32_t>;
    std::map<Key, std::int32_t> rowsPerEvent;
    for (std::int32_t r = 0; r <= model.cf.data.Ubound(); ++r) {
        const CashFlowDataRecord row = model.cf.data.Get(r);
        ASSERT_TRUE(model.GetEventForRow(r)) << "row " << r;
        const CashFlowEventsRecord& event = *model.eventRec;
        EXPECT_EQ(event.id, row.id) << "row " << r;
        EXPECT_EQ(event.type, row.type) << "row " << r;
        if (event.periods == 1) {
            EXPECT_EQ(event.daynumber, row.daynumber) << "row " << r;
        } else {
            const std::int32_t last = MonthlyPosition(event.daynumber, event.periods - 1);
            EXPECT_GE(row.daynumber, event.daynumber) << "row " << r;
            EXPECT_LE(row.daynumber, last) << "row " << r;
        }
        ++rowsPerEvent[{event.id, event.comment, event.daynumber}];
    }
    // Every event owns exactly its own rows.
    ASSERT_EQ(rowsPerEvent.size(), static_cast<std::size_t>(model.cf.GetEventCount() + 1));
    for (std::int32_t e = 0; e <= model.cf.GetEventCount(); ++e) {
        const CashFlowEventsRecord event = model.cf.GetEventIndex(e);
        EXPECT_EQ((rowsPerEvent[{event.id, event.comment, event.daynumber}]), event.periods)
            << event.id << " " << event.comment;
    }

    // The last day holds the last step-down payment, then the residual.
    ASSERT_TRUE(model.GetEventForRow(model.cf.data.Ubound()));
    EXPECT_EQ(model.eventRec->comment, "residual");
    ASSERT_TRUE(model.GetEventForRow(model.cf.data.Ubound() - 1));
    EXPECT_EQ(model.eventRec->comment, "step down");
    EXPECT_EQ(model.eventRec->id, 1802);
}

TEST(LongLease, RowLookupAnswersNothingOutsideTheRows)
{
    LeaseModel model;
    FillLongLease(model.lease);
    EXPECT_FALSE(model.GetEventForRow(0)); // no calculation yet
    model.CalculateLease();
    EXPECT_FALSE(model.GetEventForRow(-1));
    EXPECT_FALSE(model.GetEventForRow(model.cf.data.Ubound() + 1));
    EXPECT_FALSE(model.eventRec.has_value());
    EXPECT_FALSE(model.GetEvent(150));
    EXPECT_FALSE(model.eventRec.has_value());
}

TEST(LongLease, IdsAfterThePaymentsMoveOnlyWhereThePaymentsWouldReachThem)
{
    // Up to 600 regular payments (ids 201 to 800) the step-down steps keep
    // 801 on and the residual 900; past that they move to 1801 on and 1900,
    // beyond the last payment id. The residual, on the last payment date,
    // closes the rows either way.
    SettingsGuard globals;
    const struct
    {
        std::int32_t payments;
        std::int32_t stepDown; // payments of one step-down step
        std::int32_t stepDownId;
        std::int32_t residualId;
    } cases[] = {
        {599, 0, 0, 900},     {600, 0, 0, 900},  {601, 0, 0, 1900},    {603, 3, 801, 900},
        {604, 3, 1801, 1900}, {720, 0, 0, 1900}, {720, 3, 1801, 1900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payments << " payments, step down " << c.stepDown);
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kPayments] = c.payments;
        CFOptions& o = model.lease.options;
        if (c.stepDown > 0)
            SetPercentageSteps(o.stepdown, c.stepDown, {50});
        SetFixedResidual(o.residual, 1000, CFResidual::kOnLastPaymentDate);
        model.CalculateLease();
        ASSERT_TRUE(model.PaymentValid());

        const std::int32_t regular = c.payments - c.stepDown;
        ASSERT_TRUE(model.GetEvent(200 + regular));
        EXPECT_EQ(model.eventRec->comment, "payment");
        if (c.stepDown > 0) {
            ASSERT_TRUE(model.GetEvent(c.stepDownId));
            EXPECT_EQ(model.eventRec->comment, "step down");
        }
        ASSERT_TRUE(model.GetEvent(c.residualId));
        EXPECT_EQ(model.eventRec->comment, "residual");
        EXPECT_EQ(model.cf.data.GetID(model.cf.data.Ubound()), c.residualId);
    }
}

TEST(LongLease, AprCopyTakesTheRowsTheEventsExpandTo)
{
    // The copy numbers its events anew; the mapping of rows to events tells
    // which event a row belongs to.
    SettingsGuard globals;
    LeaseModel model;
    FillLongLease(model.lease);
    model.CalculateLease();

    CashFlow copy;
    ASSERT_TRUE(model.AprCashFlow(copy));
    CashFlow expanded;
    ASSERT_TRUE(model.cf.CopyTo(expanded));
    ASSERT_TRUE(expanded.DeleteEvent(1)); // the points, second of the events
    expanded.data.SetAmounts(model.cf.variable());

    // The payments the schedule works out itself: each December's interest
    // (the window has one interest-only row a day), and the last row's
    // payment with what the rounding left over.
    std::map<std::int32_t, double> interestOnly;
    for (std::int32_t r = 0; r <= model.cf.data.Ubound(); ++r) {
        const CashFlowDataRecord row = model.cf.data.Get(r);
        if (row.type == MCashFlow::kSingleInterestOnly)
            interestOnly[row.daynumber] = row.screenpayment;
    }
    const CashFlowDataRecord lastRow = model.cf.data.Get(model.cf.data.Ubound());
    const double leftover = -(lastRow.screenbalance + 2 * lastRow.screenescrow);

    EXPECT_EQ(EventsOf(copy), EventsOf(expanded));
    const std::vector<CashFlowDataRecord> rows = RowsOf(copy);
    const std::vector<CashFlowDataRecord> expected = RowsOf(expanded);
    ASSERT_EQ(rows.size(), expected.size());
    std::size_t december = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(std::tie(rows[r].id, rows[r].daynumber, rows[r].type),
                  std::tie(expected[r].id, expected[r].daynumber, expected[r].type))
            << "row " << r;
        EXPECT_EQ(std::tie(rows[r].value, rows[r].variable),
                  std::tie(expected[r].value, expected[r].variable))
            << "row " << r;
        double amount = expected[r].amount;
        if (rows[r].type == MCashFlow::kSingleInterestOnly) {
            ++december;
            amount = interestOnly.at(rows[r].daynumber);
            EXPECT_GT(amount, 0) << "row " << r;
        }
        if (r + 1 == rows.size())
            amount += leftover;
        EXPECT_EQ(rows[r].amount, amount) << "row " << r;
    }
    EXPECT_EQ(december, interestOnly.size());
    EXPECT_GE(december, 50u);
    EXPECT_NE(leftover, 0);
    EXPECT_EQ(copy.data.CalculateIRR(), model.apr);
}
