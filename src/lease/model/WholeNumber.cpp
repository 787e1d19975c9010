/*
 * Turns stored doubles into 32-bit whole numbers; CodeOf adds a test for wholeness before sharing
 * WholeNumber's range limit.
 */
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <cmath>

std::int32_t WholeNumber(double value)
{
    // Clamping would not remove NaN, and casting it is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lo, hi));
}

std::int32_t CodeOf(double value)
{
    if (!std::isfinite(value) || std::trunc(value) != value)
        return kNotACode;
    return WholeNumber(value);
}
