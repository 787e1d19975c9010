#include "lease/model/OptionLimits.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFOptions.h"
#include "lease/model/MMinMax.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace OptionLimits {
namespace {

constexpr double kMaxAdvancePct = 25;

// What the percentage options leave of a lease amount of `base` less the
// fixed amounts `taken`, subtracted in turn, rounded down at the amount
// decimals. Its source is the largest of its terms: the base, what is left
// of it (whose error is that of the base times a share a few units in the
// last place off) and each amount taken. A sum of them would be a window up
// to three times as wide, wide enough to take a real part of a cent of the
// largest leases for whole.
double FreeAmount(const CFOptions& options, double base, std::initializer_list<double> taken,
                  std::int32_t amountDecimals)
{
    const double left = MaxAmounts(options, base);
    double free = left;
    double source = std::fmax(std::fabs(base), std::fabs(left));
    for (const double amount : taken) {
        free -= amount;
        source = std::fmax(source, std::fabs(amount));
    }
    return MNumberFormatting::RoundValue(free, amountDecimals, MNumberFormatting::kRoundDown,
                                         source);
}

} // namespace

FixedAmounts FixedAmountsOf(const CFOptions& options)
{
    const double up = options.stepup.CalculatedMinimumAmt();
    const double down = options.stepdown.CalculatedMinimumAmt();
    const double residual = options.residual.MinimumAmt();
    // A schedule's total adds amounts times counts, none negative in a lease
    // that calculates: its terms are as large as the total itself.
    return {(up + down) + residual, std::fabs(up) + std::fabs(down) + std::fabs(residual)};
}

double MaxPercentage(const CFOptions& options, double base)
{
    return 1 - FixedAmountsOf(options).total / base;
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
    // cost: then no percentage, not even 0, fits.
    return MNumberFormatting::RoundValue(std::min(kMaxAdvancePct, left), percentageDecimals,
                                         MNumberFormatting::kRoundToNearest);
}

double StepsMaxAmounts(const CFOptions& options, double base, std::int32_t direction,
                       std::int32_t amountDecimals)
{
    const CFStep& other = direction == 0 ? options.stepdown : options.stepup;
    return FreeAmount(options, base, {other.MinimumAmt(), options.residual.MinimumAmt()},
                      amountDecimals);
}

double SeasonalMaxAmounts(const CFOptions& options, double base, std::int32_t amountDecimals)
{
    return FreeAmount(
        options, base,
        {options.stepup.MinimumAmt(), options.stepdown.MinimumAmt(), options.residual.MinimumAmt()},
        amountDecimals);
}

double ResidualMaxAmounts(const CFOptions& options, std::int32_t amountDecimals)
{
    const double share = MMinMax::AppMaximumAmount() * (1 - options.advance.MinimumPct());
    const double up = options.stepup.MinimumAmt();
    const double down = options.stepdown.MinimumAmt();
    const double left = share - up - down;
    return MNumberFormatting::RoundValue(left, amountDecimals, MNumberFormatting::kRoundDown,
                                         std::fabs(share) + std::fabs(up) + std::fabs(down));
}

double ResidualMaxPercentage(double maxPercentage, const CFOptions& options,
                             std::int32_t percentageDecimals)
{
    return MNumberFormatting::RoundValue((maxPercentage - options.advance.MinimumPct()) * 100,
                                         percentageDecimals, MNumberFormatting::kRoundToNearest);
}

} // namespace OptionLimits
