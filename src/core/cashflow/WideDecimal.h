#pragma once
// Whole numbers of 128 bits for decimal arithmetic that must be exact.
#include <cstdint>
#include <optional>

namespace WideDecimal {

__extension__ typedef __int128 Wide;

// 10^exponent as a Wide, if it fits.
inline std::optional<Wide> PowerOfTen(std::int32_t exponent)
{
    if (exponent < 0 || exponent > 38)
        return std::nullopt;
    Wide p = 1;
    for (std::int32_t k = 0; k < exponent; ++k)
        p *= 10;
    return p;
}

} // namespace WideDecimal
