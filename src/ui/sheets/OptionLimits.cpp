/*
 * Works out what the other payment options leave for an advance or a step.
 */
#include "ui/sheets/OptionLimits.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFOptions.h"

#include <algorithm>

namespace OptionLimits {
namespace {

constexpr double kMaxAdvancePct = 25;

} // namespace

double MaxAdvancePct(double maxPercentage, const CFResidual& residual,
                     std::int32_t percentageDecimals)
{
    // Both shares in percent, so that the cap of 25 compares like with like.
    const double left = maxPercentage * 100 - residual.MinimumPct() * 100;
    // A share of 0.3 and a residual of 0.1 leave 20, under the cap; a residual of 0.4 leaves -10,
    // which becomes 0 below.
    const double limit = MNumberFormatting::RoundValue(
        std::min(kMaxAdvancePct, left), percentageDecimals, MNumberFormatting::kRoundToNearest);
    return std::max(0.0, limit);
}

double StepsMaxAmounts(double maxAmounts, const CFOptions& options, std::int32_t direction)
{
    // Direction 0 takes off the step-down's minimum, any other value the step-up's; the result can
    // be negative.
    const CFStep& other = direction == 0 ? options.stepdown : options.stepup;
    return maxAmounts - other.MinimumAmt() - options.residual.MinimumAmt();
}

} // namespace OptionLimits
