// Under the US rule only the interest the lessee leaves unpaid is held apart
// without interest; the money a negative payment lends is principal and
// bears interest from its row on. Judged from the cells, as a user checks
// them: every row's Interest is the Principal due shown before it times the
// month's rate, rounded to cents, and the rows and totals still add up.
#include "ResultsTestSupport.h"
#include "ShownLeaseChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ShownLeaseChecks::Units;

// Simple interest under the US rule on a 365-day year, compounded monthly:
// 10,000 at 7 % over 12 monthly payments from 15 February 2024, the months
// given paying a fixed amount. Every period is one whole month, so every
// row accrues 7 %/12 of the principal due before it.
CFLeaseRecord SeasonalUSRuleLease(const std::vector<std::size_t>& months, double seasonal)
{
    CFLeaseRecord lease;
    FillRegularLease(lease);
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    lease.valid[LeaseSlot::kUSRule] = true;
    lease.value[LeaseSlot::kYearLength] = 365;
    lease.value[LeaseSlot::kRate] = 7;
    lease.value[LeaseSlot::kPayments] = 12;
    CFSeasonal& s = lease.options.seasonal;
    for (const std::size_t m : months) {
        s.month[m] = true;
        s.monthtype[m] = CFStep::kFixedAmount;
        s.monthamt[m] = seasonal;
        s.monthamtvalid[m] = true;
    }
    return lease;
}

// 7 %/12 of an amount, both in the units of Units (10^-9), rounded to cents
// with halves away from zero: whole integers, none of the engine's doubles.
__int128 MonthsInterest(__int128 principal)
{
    const __int128 cents = principal / 10'000'000;
    const __int128 twice = 2 * (cents < 0 ? -cents : cents) * 7;
    const __int128 rounded = (twice + 1200) / 2400;
    return (cents < 0 ? -rounded : rounded) * 10'000'000;
}

struct LendingCase
{
    const char* name;
    std::vector<std::size_t> months;
    double seasonal;
    // The payment worked by hand, below.
    const char* payment;
    // A few cells of the hand-worked schedule: row, column, text.
    struct Cell
    {
        std::int32_t row;
        std::int32_t column;
        const char* text;
    };
    std::vector<Cell> cells;
};

const LendingCase kCases[] = {
    // Fixed payments of 4,000 in March, June, September and December, and 8
    // regular payments, which come out negative: each lends money that the
    // next seasonal payment takes back. Worked by hand (a short script of
    // exact fractions): each month the interest is round(P × 0.07 / 12) on
    // the principal due P; a payment that covers the interest due (held
    // apart and this month's) pays it and the rest is principal; a negative
    // one pays none of it, which stays held apart, and adds its money to P.
    // The owed after the last row is linear in the payment x while every
    // regular payment is negative, and with the interest rounded or not it
    // is zero at x = -702.291 (-702.291121 unrounded): -702.29. Feb: 58.33
    // on 10,000 held apart, P = 10,702.29; Mar: 62.43 on it, 4,000 pays the
    // 120.76 due and 3,879.24 of principal, P = 6,823.05; Apr: 39.80 on it.
    // Held apart bearing nothing, the money lent made the payment -707.42
    // and April's interest 39.81 on 6,824.08.
    {"seasonal payments take back the money lent",
     {3, 6, 9, 12},
     4000,
     "-702.29",
     {{1, LeaseSchedule::kInterest, "58.33"},
      {1, LeaseSchedule::kInterestPaid, ""},
      {1, LeaseSchedule::kPrincipal, "-702.29"},
      {1, LeaseSchedule::kInterestDue, "58.33"},
      {1, LeaseSchedule::kBalance, "10,702.29"},
      {2, LeaseSchedule::kInterest, "62.43"},
      {2, LeaseSchedule::kInterestPaid, "120.76"},
      {2, LeaseSchedule::kPrincipal, "3,879.24"},
      {2, LeaseSchedule::kBalance, "6,823.05"},
      {3, LeaseSchedule::kInterest, "39.80"},
      {4, LeaseSchedule::kInterestDue, "83.70"},
      {4, LeaseSchedule::kBalance, "8,227.63"}}},
    // 12,000 in February leaves 1,941.67 in credit, on which the lessor owes
    // the lessee 7 %/12 a month; the 11 regular payments, negative, return
    // it. Each first pays the interest owed to the lessee, the rest is
    // principal, nothing is held apart. By hand as above: zero at
    // x = -182.7536, -182.75. Mar: -11.33 on -1,941.67, principal -171.42,
    // P = -1,770.25; Apr: -10.33 on it.
    {"a balance in credit repaid to the lessee",
     {2},
     12000,
     "-182.75",
     {{1, LeaseSchedule::kBalance, "-1,941.67"},
      {2, LeaseSchedule::kInterest, "-11.33"},
      {2, LeaseSchedule::kInterestPaid, "-11.33"},
      {2, LeaseSchedule::kPrincipal, "-171.42"},
      {2, LeaseSchedule::kInterestDue, ""},
      {2, LeaseSchedule::kBalance, "-1,770.25"},
      {3, LeaseSchedule::kInterest, "-10.33"}}},
};

TEST(ScheduleUSRuleLending, MoneyLentBearsInterestAndOnlyUnpaidInterestIsHeldApart)
{
    for (const LendingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CalculatedLease lease;
        lease.model.lease = SeasonalUSRuleLease(c.months, c.seasonal);
        lease.Calculate();
        const LeaseSchedule& s = *lease.schedule;
        ASSERT_TRUE(s.IsEscrowColumnShown());
        ASSERT_EQ(s.RowCount(), 13);
        EXPECT_EQ(lease.results->Result(ResultButtons::kPeriodicPayment), c.payment);
        for (const LendingCase::Cell& cell : c.cells)
            EXPECT_EQ(s.Cell(cell.row, cell.column), cell.text)
                << "row " << cell.row << ", column " << cell.column;

        // Every row's interest, the closed last row's too, is the month's
        // rate on the principal due shown before it.
        for (std::int32_t r = 1; r < s.RowCount(); ++r)
            EXPECT_EQ(*Units(s.Cell(r, LeaseSchedule::kInterest)),
                      MonthsInterest(*Units(s.Cell(r - 1, LeaseSchedule::kBalance))))
                << "row " << r << ": " << s.Cell(r, LeaseSchedule::kInterest) << " on "
                << s.Cell(r - 1, LeaseSchedule::kBalance);
        EXPECT_TRUE(s.IsLastRowClosed());
        EXPECT_EQ(s.Cell(s.RowCount() - 1, LeaseSchedule::kBalance), "0.00");

        // Each payment is the interest it paid and the principal it paid,
        // each principal due the one before less the principal, the totals
        // the columns' sums.
        ShownLeaseChecks::Findings found;
        const ShownLeaseChecks::ShownLease shown(lease.model);
        ShownLeaseChecks::CheckShownLease(
            shown, [&] { return std::string(c.name); }, found);
        ShownLeaseChecks::ExpectNoFaults(found);
    }
}

} // namespace
