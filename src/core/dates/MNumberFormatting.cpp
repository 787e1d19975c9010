/*
 * Turns doubles into display and plain text, rounds them by decimal count, and reads the user's
 * separators back out of sample numbers. The text writers and the shown-decimals query first count
 * a value's whole digits, then cut the requested decimals so that both together stay within 15
 * digits. The separators live in shared globals that stay empty until SetDecSep or
 * SetupNumberFormatting runs, and counting the decimals of typed text depends on them.
 * Plain-format output does not use those globals.
 */
#include "core/dates/MNumberFormatting.h"

#include "core/dates/NumberPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MNumberFormatting {

std::string gDecSep;
std::string gThouSep;
bool gSameDecThouSep = false;
std::string gLastDecSep;
std::string gLastThouSep;
std::array<std::string, 10> gDecimalsChoices;
std::int32_t gPercentageRounding = 5;
std::int32_t gAmountsRounding = 2;

namespace {

// Budget for whole digits and decimals together; a double carries 15 significant decimal digits
// reliably.
constexpr std::int32_t kMaxDigits = 15;
constexpr std::string_view kTooBig = "Too big!";

std::int32_t BoundedDecimals(std::int32_t decimals)
{
    return std::clamp(decimals, 0, kMaxDigits);
}

// Number of UTF-8 characters in a text (continuation bytes do not count).
std::int32_t CharacterCount(std::string_view text)
{
    // The mask keeps only the low byte's top two bits, so the test also holds where char is
    // signed.
    return static_cast<std::int32_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Whole digits of the value rounded to a whole number; 16 stands for any
// count of 16 or more.
std::int32_t WholeDigits(double value)
{
    // Written as a negated "less than" so that NaN, which fails every comparison, lands here along
    // with infinities.
    if (!(std::fabs(value) < 1e16))
        return 16;
    return static_cast<std::int32_t>(
        NumberPattern::Format(std::fabs(value), "#", NumberPattern::PlainFormat()).size());
}

// The decimals a value may show next to its whole digits.
std::int32_t UsableDecimals(std::int32_t wholeDigits, std::int32_t decimals)
{
    // With 13 whole digits and 4 decimals asked for, 15 - 13 leaves 2. A negative request passes
    // through unchanged; DecimalsFormat raises it to 0.
    return decimals < kMaxDigits - wholeDigits ? decimals : kMaxDigits - wholeDigits;
}

} // namespace

double PowerOfTen(std::int32_t decimals)
{
    static constexpr std::array<double, 16> kPowers = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The clamp keeps the index inside the table: 20 decimals give 1e15, -3 give 1.
    return kPowers[static_cast<std::size_t>(BoundedDecimals(decimals))];
}

double RoundValue(double value, std::int32_t decimals, std::int32_t method)
{
    return RoundValueAt(value, PowerOfTen(decimals), method);
}

double RoundValue(double value, std::int32_t decimals, std::int32_t method, double source)
{
    return RoundValueAt(value, PowerOfTen(decimals), method, source);
}

std::string DecimalsFormat(std::int32_t decimals)
{
    const std::int32_t d = BoundedDecimals(decimals);
    // Zero decimals need a pattern without the point; 2 decimals give "-###,###.00".
    if (d == 0)
        return "-###,###";
    return "-###,###." + std::string(static_cast<std::size_t>(d), '0');
}

std::string FormatDoubleWP(double value, std::int32_t decimals)
{
    // Must precede the digit count, which reports NaN as 16 and would make it "Too big!".
    if (std::isnan(value))
        return "?";
    const std::int32_t n = WholeDigits(value);
    if (n >= 16)
        return std::string(kTooBig);
    return NumberPattern::Format(value, DecimalsFormat(UsableDecimals(n, decimals)));
}

std::int32_t PrecisionCur()
{
    return 2;
}

std::string FormatCur(double value)
{
    return FormatDoubleWP(value, PrecisionCur());
}

std::string FormatPlistDoubleWP(double value, std::int32_t decimals)
{
    const std::int32_t n = WholeDigits(value);
    // Values beyond the digit budget are written out here instead of being replaced by a message.
    if (n >= 16 || std::isnan(value))
        return NumberPattern::ShortestPlainText(value);
    return NumberPattern::Format(value, DecimalsFormat(UsableDecimals(n, decimals)),
                                 NumberPattern::PlainFormat());
}

std::int32_t ShownDecimals(double value, std::int32_t decimals)
{
    const std::int32_t n = WholeDigits(value);
    if (n >= 16 || std::isnan(value))
        return 0;
    return std::max(UsableDecimals(n, BoundedDecimals(decimals)), 0);
}

double ShownValue(double value, std::int32_t decimals)
{
    if (!std::isfinite(value))
        return value;
    const std::string text = FormatPlistDoubleWP(value, decimals);
    double shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    // Text that does not parse to its very end leaves the value as it was, never a partly read
    // number.
    if (error != std::errc() || end != text.data() + text.size())
        return value;
    return shown;
}

std::int32_t PrecisionInput(const std::string& text)
{
    // Searching for an empty separator would match at position 0 and count the whole text as
    // decimals.
    if (gDecSep.empty())
        return 0;
    const std::size_t at = text.find(gDecSep);
    if (at == std::string::npos)
        return 0;
    // Everything after the first separator counts, digits or not.
    return CharacterCount(std::string_view(text).substr(at + gDecSep.size()));
}

std::int32_t PrecisionValue(double value)
{
    // Written in the plain format so that the count does not hang on the
    // user's separators having been read yet.
    const std::string text =
        NumberPattern::Format(value, "#.##########", NumberPattern::PlainFormat());
    const std::size_t at = text.find('.');
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(text.size() - at - 1);
}

std::string FormatLongRoundingMethodString(std::int32_t method)
{
    switch (method) {
    case kRoundNone:
        return "no rounding";
    case kRoundToNearest:
        return "round to nearest";
    case kRoundUp:
        return "round up";
    case kRoundDown:
        return "round down";
    default:
        return {};
    }
}

void SetDecSep()
{
    gDecSep = NumberPattern::Format(1, ".");
    // "1", the separator and "000" when the format groups thousands with a
    // one-character separator. A format without such grouping gives no
    // separator to read, so the one found before stays in place.
    const std::string thousand = NumberPattern::Format(1000, "#,###");
    // The length is tested in characters but cut in bytes: dropping the leading "1" and three
    // zeros leaves the separator whole even when it takes several bytes.
    if (CharacterCount(thousand) == 5)
        gThouSep = thousand.substr(1, thousand.size() - 4);
    gSameDecThouSep = gDecSep == gThouSep;
}

void SetupNumberFormatting()
{
    // Has to run first, because the choices below embed gDecSep.
    SetDecSep();
    gDecimalsChoices[0] = "1";
    // The index equals the number of decimals: with "." as separator, 1 gives "0.1" and 3 gives
    // "0.001".
    for (std::size_t k = 1; k < gDecimalsChoices.size(); ++k)
        gDecimalsChoices[k] = "0" + gDecSep + std::string(k - 1, '0') + "1";
}

} // namespace MNumberFormatting
