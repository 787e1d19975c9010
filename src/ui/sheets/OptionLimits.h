#pragma once
// The limits an option sheet puts on its values, from what the lease's other
// payment options already take. Each sheet computes its limits once, when it
// opens, from the lease window's two shares (maxPercentage, a fraction of the
// base left by the fixed amounts, and maxAmounts, the amount left by the
// percentage options) and the option records.
#include <cstdint>

class CFResidual;

namespace OptionLimits {

// The largest advance, in percent of the equipment cost: what the fixed
// amounts and a residual percentage leave, at most 25, rounded to nearest at
// the percentage decimals. Never below 0: when the other options take the
// whole cost, only an advance of 0 % fits.
double MaxAdvancePct(double maxPercentage, const CFResidual& residual,
                     std::int32_t percentageDecimals);

} // namespace OptionLimits
