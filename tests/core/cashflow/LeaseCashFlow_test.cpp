// A cash flow shaped as the lease calculation builds it: the lease and the
// points on the lease date, advance payments, a step-up schedule, the regular
// payments, a step-down schedule and a residual on the last payment day.
#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/MDatesStepping.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using MCashFlow::kPeriodicUnknown;
using MCashFlow::kSingleInflow;
using MCashFlow::kSingleOutflow;
using MCashFlow::kSingleUnknown;

struct Lease
{
    std::int32_t leaseDate = Day(2024, 1, 31);
    std::int32_t firstPayment = Day(2024, 2, 29);
    std::int32_t lastPayment = 0;
};

std::int32_t Monthly(std::int32_t start, std::int32_t n)
{
    return MDates::AdjustDate(start, 12, n, MDates::kAdjustEndOfMonth);
}

// Builds the lease's events in the order the calculation adds them; returns
// the dates of the schedule.
Lease BuildLease(CashFlow& cf)
{
    Lease lease;
    cf.setAdjustDates(MDates::kAdjustEndOfMonth);
    cf.setVariable(412.5);
    cf.DeleteAllEvents();
    cf.AddEvent(1, kSingleOutflow, "lease", "", lease.leaseDate, 25000);
    cf.AddEvent(2, kSingleOutflow, "points", "", lease.leaseDate, 250);
    for (std::int32_t id = 3; id <= 6; ++id)
        cf.AddEvent(id, kSingleUnknown, "advance", "", lease.leaseDate, 1);

    // Step up: 12 steps of two payments each, at a rising share of the payment.
    std::int32_t n = 0;
    for (std::int32_t id = 11; id <= 22; ++id, n += 2) {
        const double share = 0.4 + 0.05 * (id - 11);
        EXPECT_TRUE(cf.AddEvent(id, kPeriodicUnknown, "step up", "", Monthly(lease.firstPayment, n),
                                share, 12, 2, 0, 0, 0));
    }
    // Regular payments, every third of them a seasonal one.
    for (std::int32_t k = 0; k < 36; ++k, ++n) {
        const bool seasonal = k % 3 == 2;
        cf.AddEvent(201 + k, kSingleUnknown, seasonal ? "seasonal" : "payment", "",
                    Monthly(lease.firstPayment, n), seasonal ? 0.5 : 1);
    }
    // Step down: 12 steps of one payment each.
    for (std::int32_t id = 801; id <= 812; ++id, ++n) {
        EXPECT_TRUE(cf.AddEvent(id, kPeriodicUnknown, "step down", "",
                                Monthly(lease.firstPayment, n), 1 - 0.05 * (id - 800), 12, 1, 0, 0,
                                0));
    }
    lease.lastPayment = Monthly(lease.firstPayment, n - 1);
    cf.AddEvent(900, kSingleInflow, "residual", "", lease.lastPayment, 5000);
    return lease;
}

void ExpectDayThenIdOrder(const CashFlow& cf)
{
    const std::vector<CashFlowDataRecord> rows = RowsOf(cf);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LT(std::pair(rows[i - 1].daynumber, rows[i - 1].id),
                  std::pair(rows[i].daynumber, rows[i].id))
            << "rows " << i - 1 << " and " << i;
    }
}

std::vector<std::string> RowComments(const CashFlow& cf)
{
    std::vector<std::string> comments;
    for (const auto& row : RowsOf(cf))
        comments.push_back(cf.GetEvent(row.id)->comment);
    return comments;
}

} // namespace

TEST(LeaseCashFlow, RowsStandInDayThenIdOrderWithTheLeaseFirst)
{
    CashFlow cf;
    const Lease lease = BuildLease(cf);

    // 1 + 1 + 4 + 12 x 2 + 36 + 12 + 1 events' rows.
    ASSERT_EQ(cf.data.Ubound() + 1, 79);
    ASSERT_EQ(cf.GetEventCount() + 1, 2 + 4 + 12 + 36 + 12 + 1);
    ExpectDayThenIdOrder(cf);

    const CashFlowDataRecord first = cf.data.Get(0);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.daynumber, lease.leaseDate);
    EXPECT_EQ(first.value, -25000);
    EXPECT_EQ(RowIds(cf).at(1), 2);

    // The residual shares the last payment's day and stands after it.
    const CashFlowDataRecord last = cf.data.Get(cf.data.Ubound());
    EXPECT_EQ(last.id, 900);
    EXPECT_EQ(last.daynumber, lease.lastPayment);
    EXPECT_EQ(cf.data.Get(cf.data.Ubound() - 1).id, 812);
    EXPECT_EQ(cf.data.Get(cf.data.Ubound() - 1).daynumber, lease.lastPayment);

    // Month ends are kept from the February of a leap year on.
    EXPECT_EQ(cf.data.Get(7).daynumber, Day(2024, 3, 31));
    EXPECT_EQ(cf.GetUnknownCount(), 4 + 12 + 36 + 12);
    for (const auto& row : RowsOf(cf)) {
        const bool unknown = row.type == kSingleUnknown || row.type == kPeriodicUnknown;
        EXPECT_EQ(row.variable, unknown ? 412.5 : 1) << row.id;
    }
}

TEST(LeaseCashFlow, CopyWithoutThePointsKeepsEveryOtherRow)
{
    CashFlow source;
    BuildLease(source);
    source.setRate(6.9);
    source.setRoundingAmt(2);

    CashFlow copy;
    ASSERT_TRUE(source.CopyTo(copy));
    ExpectDayThenIdOrder(copy);
    EXPECT_EQ(RowComments(copy), RowComments(source));
    EXPECT_EQ(RowDays(copy), RowDays(source));
    EXPECT_EQ(RowValues(copy), RowValues(source));
    EXPECT_EQ(copy.rate(), 6.9);

    // As the annual percentage rate does it: walk the rows and delete the
    // first event whose comment is "points".
    std::int32_t pointsId = -1;
    for (std::int32_t i = 0; i <= copy.data.Ubound(); ++i) {
        const std::int32_t id = copy.data.Get(i).id;
        if (copy.GetEvent(id)->comment == "points") {
            pointsId = id;
            EXPECT_TRUE(copy.DeleteEvent(id));
            break;
        }
    }
    ASSERT_EQ(pointsId, 1);

    EXPECT_EQ(copy.GetEventCount(), source.GetEventCount() - 1);
    EXPECT_EQ(copy.GetEvent(pointsId), nullptr);
    ASSERT_EQ(copy.data.Ubound(), source.data.Ubound() - 1);
    ExpectDayThenIdOrder(copy);

    std::vector<std::string> expectedComments = RowComments(source);
    std::vector<double> expectedValues = RowValues(source);
    expectedComments.erase(expectedComments.begin() + 1);
    expectedValues.erase(expectedValues.begin() + 1);
    EXPECT_EQ(RowComments(copy), expectedComments);
    EXPECT_EQ(RowValues(copy), expectedValues);

    // The window's cash flow keeps its points.
    EXPECT_EQ(source.GetEvent(2)->comment, "points");
    EXPECT_EQ(source.data.Ubound() + 1, 79);
}
