#include "core/dates/ShownSum.h"

#include "core/dates/MNumberFormatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Values whose units at their shown decimals stay below this are counted;
// even 10^6 of them cannot overflow the 128-bit sum once scaled to the
// sum's decimals (at most 10^15 times more).
constexpr double kCountable = 0x1p62;

} // namespace

ShownSum::ShownSum(std::int32_t decimals) : decimals_(std::clamp(decimals, 0, 15)) {}

void ShownSum::Add(double value)
{
    doubles_ += value;
    if (!counted_)
        return;
    const std::int32_t shown = MNumberFormatting::ShownDecimals(value, decimals_);
    double scaled = value * MNumberFormatting::PowerOfTen(shown);
    if (!(std::fabs(scaled) < kCountable)) {
        counted_ = false;
        return;
    }
    // A value of whole units (every cell of a rounding lease) is its units;
    // another is first rounded as its text rounds it.
    if (std::fabs(scaled - std::round(scaled)) > 1e-3)
        scaled =
            MNumberFormatting::ShownValue(value, decimals_) * MNumberFormatting::PowerOfTen(shown);
    Units units = static_cast<Units>(std::llround(scaled));
    for (std::int32_t k = shown; k < decimals_; ++k)
        units *= 10;
    units_ += units;
}

double ShownSum::Value() const
{
    if (!counted_)
        return doubles_;
    // The sum's decimal text, read back as the nearest double.
    char text[64];
    char* end = text + sizeof text;
    char* at = end;
    Units magnitude = units_ < 0 ? -units_ : units_;
    for (std::int32_t k = 0; magnitude != 0 || k <= decimals_; ++k) {
        if (k == decimals_ && decimals_ > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    if (units_ < 0)
        *--at = '-';
    double sum = 0;
    std::from_chars(at, end, sum);
    return sum;
}
