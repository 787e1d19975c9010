#include "lease/model/OptionLimits.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/CFOptions.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/MMinMax.h"
#include "lease/model/PaymentPlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace OptionLimits {
namespace {

constexpr double kMaxAdvancePct = 25;

// What `left` (a share of a lease amount of `base`) leaves less the fixed
// amounts `taken`, subtracted in turn, rounded down at the amount decimals.
// Its source is the largest of its terms: the base, what is left of it
// (whose error is that of the base times a share a few units in the last
// place off) and each amount taken. A sum of them would be a window up to
// three times as wide, wide enough to take a real part of a cent of the
// largest leases for whole.
double RoomLeft(double base, double left, std::initializer_list<double> taken,
                std::int32_t amountDecimals)
{
    double free = left;
    double source = std::fmax(std::fabs(base), std::fabs(left));
    for (const double amount : taken) {
        free -= amount;
        source = std::fmax(source, std::fabs(amount));
    }
    return MNumberFormatting::RoundValue(free, amountDecimals, MNumberFormatting::kRoundDown,
                                         source);
}

// What the percentage options leave of a lease amount of `base` less the
// fixed amounts `taken`.
double FreeAmount(const CFOptions& options, double base, std::initializer_list<double> taken,
                  std::int32_t amountDecimals)
{
    return RoomLeft(base, MaxAmounts(options, base), taken, amountDecimals);
}

// A share left of the cost, in percent, rounded down at the percentage
// decimals. The share is 1 less the fixed amounts' share of the cost (so off
// by a few units in the last place of the larger of the two), times 100, less
// the other percentage: the whole cost and those shares in percent are its
// source, and a share that is a whole number of the last decimal stays one.
double PercentLeft(double left, double maxPercentage, double otherPct,
                   std::int32_t percentageDecimals)
{
    const double source =
        std::fmax(100 * (1 + std::fabs(maxPercentage)), std::fabs(otherPct) * 100);
    return MNumberFormatting::RoundValue(left, percentageDecimals, MNumberFormatting::kRoundDown,
                                         source);
}

} // namespace

double LimitBaseOf(const CFLeaseRecord& lease)
{
    const double amount = lease.value[LeaseSlot::kAmount];
    return lease.valid[LeaseSlot::kAmount] && amount > 0 ? amount : MMinMax::AppMaximumAmount();
}

FixedAmounts FixedAmountsOf(const CFOptions& options)
{
    const double up = options.stepup.CalculatedMinimumAmt();
    const double down = options.stepdown.CalculatedMinimumAmt();
    const double residual = options.residual.MinimumAmt();
    // A schedule's total adds amounts times counts, none negative in a lease
    // that calculates: its terms are as large as the total itself.
    return {(up + down) + residual, std::fabs(up) + std::fabs(down) + std::fabs(residual)};
}

double MaxPercentage(const CFOptions& options, double base, double seasonal)
{
    return 1 - (FixedAmountsOf(options).total + seasonal) / base;
}

double MaxAmounts(const CFOptions& options, double base)
{
    return (1 - (options.advance.MinimumPct() + options.residual.MinimumPct())) * base;
}

double MaxAdvancePct(double maxPercentage, const CFResidual& residual,
                     std::int32_t percentageDecimals)
{
    // Both shares in percent, so that the cap of 25 compares like with like.
    const double left = maxPercentage * 100 - residual.MinimumPct() * 100;
    // Negative when the other options already take more than the whole
    // cost: then no percentage, not even 0, fits. Rounded down, so that the
    // advance at its cap leaves the fixed amounts room in the lease amount.
    return PercentLeft(std::min(kMaxAdvancePct, left), maxPercentage, residual.MinimumPct(),
                       percentageDecimals);
}

double StepsMaxAmounts(const CFOptions& options, double base, std::int32_t direction,
                       double seasonal, std::int32_t amountDecimals)
{
    const CFStep& other = direction == 0 ? options.stepdown : options.stepup;
    return FreeAmount(options, base, {other.MinimumAmt(), options.residual.MinimumAmt(), seasonal},
                      amountDecimals);
}

double SeasonalMaxAmounts(const CFOptions& options, double base, std::int32_t amountDecimals)
{
    return FreeAmount(
        options, base,
        {options.stepup.MinimumAmt(), options.stepdown.MinimumAmt(), options.residual.MinimumAmt()},
        amountDecimals);
}

double SeasonalFixedTotal(const CFSeasonal& seasonal, const std::array<std::int32_t, 13>& paid,
                          std::int32_t amountDecimals)
{
    double total = 0;
    double terms = 0;
    for (std::size_t m = 1; m < seasonal.month.size(); ++m) {
        if (!seasonal.month[m] || seasonal.monthtype[m] != CFStep::kFixedAmount ||
            !seasonal.monthamtvalid[m])
            continue;
        const double amount = paid[m] * seasonal.monthamt[m];
        total += amount;
        terms += std::fabs(amount);
    }
    return MNumberFormatting::RoundValue(total, amountDecimals, MNumberFormatting::kRoundUp, terms);
}

double SeasonalTotalOf(const CFLeaseRecord& lease)
{
    return SeasonalFixedTotal(lease.options.seasonal, SeasonalPaymentCounts(lease),
                              LeaseDecimals::Amounts(lease));
}

double SeasonalMonthRoom(const CFSeasonal& seasonal, const std::array<std::int32_t, 13>& paid,
                         std::int32_t month, double most, std::int32_t amountDecimals)
{
    const auto m = static_cast<std::size_t>(month);
    if (m < 1 || m >= paid.size() || paid[m] <= 0)
        return std::fmax(most, 0);
    CFSeasonal others = seasonal;
    others.month[m] = false;
    const double taken = SeasonalFixedTotal(others, paid, amountDecimals);
    // Shared by the month's payments, the difference's error shrinks with it.
    const double room = (most - taken) / paid[m];
    const double source = std::fmax(std::fabs(most), std::fabs(taken)) / paid[m];
    return std::fmax(MNumberFormatting::RoundValue(room, amountDecimals,
                                                   MNumberFormatting::kRoundDown, source),
                     0);
}

double ResidualMaxAmounts(const CFOptions& options, double base, double seasonal,
                          std::int32_t amountDecimals)
{
    const double share = base * (1 - options.advance.MinimumPct());
    return RoomLeft(base, share,
                    {options.stepup.MinimumAmt(), options.stepdown.MinimumAmt(), seasonal},
                    amountDecimals);
}

double ResidualMaxPercentage(double maxPercentage, const CFOptions& options,
                             std::int32_t percentageDecimals)
{
    const double advance = options.advance.MinimumPct();
    return PercentLeft((maxPercentage - advance) * 100, maxPercentage, advance, percentageDecimals);
}

} // namespace OptionLimits
