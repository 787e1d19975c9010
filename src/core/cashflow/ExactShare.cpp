#include "core/cashflow/ExactShare.h"

#include "core/cashflow/ExactInterest.h"
#include "core/cashflow/WideDecimal.h"
#include "core/dates/MNumberFormatting.h"

#include <cmath>
#include <optional>

namespace {

using WideDecimal::Wide;

// The product of the two decimals times 10^shift, in whole units of the
// decimals shown, an exact half away from zero; none where it overflows.
std::optional<Wide> Units(const DecimalRate& a, const DecimalRate& b, std::int32_t shift,
                          std::int32_t decimals)
{
    // A shortest decimal has at most 17 digits: the product stays below 10^34.
    const Wide product = static_cast<Wide>(a.digits) * static_cast<Wide>(b.digits);
    const std::int64_t exponent =
        static_cast<std::int64_t>(a.exponent) + b.exponent + shift + decimals;
    if (exponent >= 0) {
        const std::optional<Wide> scale =
            WideDecimal::PowerOfTen(static_cast<std::int32_t>(exponent));
        Wide units = 0;
        if (!scale || __builtin_mul_overflow(product, *scale, &units))
            return std::nullopt;
        return units;
    }
    // Below 10^34, the product is less than half of 10^39 and more.
    if (exponent < -38)
        return Wide(0);
    const Wide scale = *WideDecimal::PowerOfTen(static_cast<std::int32_t>(-exponent));
    const Wide rest = product % scale;
    return product / scale + (rest >= scale - rest ? 1 : 0);
}

// `approximate` is the share in double, as it was worked before: it gives
// the decimals shown and the answer where the digits do not fit.
double RoundedShare(double amount, double factor, std::int32_t shift, std::int32_t decimals,
                    double approximate)
{
    if (!std::isfinite(approximate))
        return approximate;
    const std::int32_t shown = MNumberFormatting::ShownDecimals(approximate, decimals);
    const DecimalRate a = DecimalRate::Of(amount);
    const DecimalRate b = DecimalRate::Of(factor);
    const std::optional<Wide> units = Units(a, b, shift, shown);
    if (!units || *units > (Wide(1) << 53))
        return MNumberFormatting::ShownValue(approximate, decimals);
    if (*units == 0)
        return 0.0;
    // A whole number below 2^53 over an exact power of ten: the double
    // nearest the decimal, as reading its text gives.
    const double magnitude = static_cast<double>(*units) / MNumberFormatting::PowerOfTen(shown);
    return a.negative != b.negative ? -magnitude : magnitude;
}

} // namespace

double ExactShare::Rounded(double amount, double factor, std::int32_t decimals)
{
    return RoundedShare(amount, factor, 0, decimals, amount * factor);
}

double ExactShare::PercentOf(double amount, double percent, std::int32_t decimals)
{
    return RoundedShare(amount, percent, -2, decimals, amount * percent / 100);
}
