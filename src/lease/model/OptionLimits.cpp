#include "lease/model/OptionLimits.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFOptions.h"
#include "lease/model/MMinMax.h"

#include <algorithm>
#include <cmath>

namespace OptionLimits {
namespace {

constexpr double kMaxAdvancePct = 25;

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

double StepsMaxAmounts(double maxAmounts, const CFOptions& options, std::int32_t direction)
{
    const CFStep& other = direction == 0 ? options.stepdown : options.stepup;
    return maxAmounts - other.MinimumAmt() - options.residual.MinimumAmt();
}

double SeasonalMaxAmounts(double maxAmounts, const CFOptions& options)
{
    return maxAmounts - options.stepup.MinimumAmt() - options.stepdown.MinimumAmt() -
        options.residual.MinimumAmt();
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
