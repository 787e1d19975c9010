// Under the US rule, seasonal payments that take more than the lease's own
// amount made the regular payments negative: they lent the lessee money.
// Fixed amounts are capped by what the lease leaves, as the seasonal sheet
// caps them, so such a lease is at fault and shows no figure at all, while
// the same months fitted to the amount leave payments of 0 or more.
#include "ResultsTestSupport.h"
#include "ShownLeaseChecks.h"

#include "lease/model/LeaseCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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

} // namespace

// Fixed payments of 4,000 in March, June, September and December (16,000),
// which solved at -702.29, and 12,000 in February, which left 1,941.67 in
// credit returned by payments of -182.75.
TEST(ScheduleUSRuleSeasonal, PaymentsAboveTheAmountLendNothingAndAllOfItIsRepaid)
{
    const struct
    {
        const char* name;
        std::vector<std::size_t> months;
        double over;
        double fits;
    } cases[] = {
        {"four months of 4,000", {3, 6, 9, 12}, 4000, 2500},
        {"a February of 12,000", {2}, 12000, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatedLease lease;
        lease.model.lease = SeasonalUSRuleLease(c.months, c.over);
        lease.Calculate();
        EXPECT_EQ(LeaseCodes::UnknownSettingMessage(LeaseCodes::Setting::SeasonalValue,
                                                    lease.model.lease),
                  "The total of the seasonal payments is outside its limits, the lease is not "
                  "calculated until it is changed");
        EXPECT_FALSE(lease.model.PaymentValid());
        EXPECT_FALSE(ShownLeaseChecks::HasFigures(*lease.schedule));
        for (std::int32_t i = 0; i < ResultButtons::kCount; ++i)
            EXPECT_EQ(lease.results->Result(i), "") << i;

        // All of the amount: the lease is calculated, and nothing is lent.
        lease.model.lease = SeasonalUSRuleLease(c.months, c.fits);
        lease.Calculate();
        ASSERT_TRUE(lease.model.PaymentValid());
        EXPECT_GE(lease.model.cf.variable(), 0);
        const LeaseSchedule& s = *lease.schedule;
        ASSERT_TRUE(ShownLeaseChecks::HasFigures(s));
        // No payment lends, and every row's interest, the closed last row's
        // too, is the month's rate on the principal due shown before it.
        for (std::int32_t r = 1; r < s.RowCount(); ++r) {
            EXPECT_GE(*ShownLeaseChecks::Units(s.Cell(r, LeaseSchedule::kPayment)), 0)
                << "row " << r;
            EXPECT_EQ(*ShownLeaseChecks::Units(s.Cell(r, LeaseSchedule::kInterest)),
                      MonthsInterest(*ShownLeaseChecks::Units(s.Cell(r - 1, LeaseSchedule::kBalance))))
                << "row " << r << ": " << s.Cell(r, LeaseSchedule::kInterest) << " on "
                << s.Cell(r - 1, LeaseSchedule::kBalance);
        }
        EXPECT_TRUE(s.IsLastRowClosed());
        EXPECT_EQ(s.Cell(s.RowCount() - 1, LeaseSchedule::kBalance), "0.00");
        ShownLeaseChecks::Findings found;
        const ShownLeaseChecks::ShownLease shown(lease.model);
        ShownLeaseChecks::CheckShownLease(
            shown, [&] { return std::string(c.name); }, found);
        ShownLeaseChecks::ExpectNoFaults(found);
    }
}
