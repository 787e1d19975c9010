/*
 * Writes a double as text after a pattern, working on decimal digits from std::to_chars rather
 * than on scaled doubles. Parse counts the pattern's positions, RoundedMagnitude writes the
 * absolute value with that many decimals, and Format then trims optional zeros, decides the sign
 * and adds grouping and separators. The user's separators sit in one shared store, which the
 * two-argument Format reads at each call.
 */
#include "core/dates/NumberPattern.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace NumberPattern {
namespace {

// Enough room for any double written in fixed notation with the precision
// needed to show its exact binary value (at most 1074 decimals).
constexpr int kExactDecimals = 1100;
// The largest double has 309 whole digits; the 2 covers a sign and the decimal point.
constexpr std::size_t kBufferSize = 310 + 2 + kExactDecimals;

struct Pattern
{
    int wholePositions = 0; // "#" and "0" before the separator
    int minWholeDigits = 0; // positions from the first "0" on
    bool grouping = false;  // "," in the whole part
    bool hasSeparator = false;
    int decimals = 0;      // positions after the separator
    // A "#" before a later "0" counts as fixed too: ".0#" gives 1, ".#0" gives 2.
    int fixedDecimals = 0; // up to the last "0" after the separator
};

// Other characters, "-" included, are skipped. "-###,##0.0#" gives 6 whole positions, 1 minimum
// whole digit, grouping, 2 decimals and 1 fixed decimal.
Pattern Parse(std::string_view text)
{
    Pattern p;
    bool seenZero = false;
    for (const char c : text) {
        if (c == '.' && !p.hasSeparator) {
            p.hasSeparator = true;
        } else if (c == '#' || c == '0') {
            if (p.hasSeparator) {
                ++p.decimals;
                if (c == '0')
                    p.fixedDecimals = p.decimals;
            } else {
                ++p.wholePositions;
                seenZero = seenZero || c == '0';
                if (seenZero)
                    ++p.minWholeDigits;
            }
        } else if (c == ',' && !p.hasSeparator) {
            p.grouping = true;
        }
    }
    return p;
}

std::string Fixed(double magnitude, int decimals)
{
    std::array<char, kBufferSize> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// Adds one unit in the last place of a decimal text of digits and at most
// one ".".
void IncrementLastDigit(std::string& text)
{
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when every digit was 9 and is now 0: "9.99" became "0.00" and ends as "10.00".
    text.insert(text.begin(), '1');
}

// The magnitude rounded to `decimals` places with an exact half going away
// from zero (to_chars alone would take it to the even digit).
std::string RoundedMagnitude(double magnitude, int decimals)
{
    std::string rounded = Fixed(magnitude, decimals);
    const std::string finer = Fixed(magnitude, decimals + 1);
    // An exact half has its last nonzero digit, a 5, just one place further on, so any other digit
    // there rules a tie out without the long exact text.
    if (finer.back() != '5')
        return rounded;
    const std::string exact = Fixed(magnitude, kExactDecimals);
    const std::size_t point = exact.find('.');
    const std::size_t tieDigit = point + 1 + static_cast<std::size_t>(decimals);
    // The finer text may itself have been rounded to a 5. 1.005 at 2 decimals shows "1.005", but
    // its exact digits go on 1.00499, so it is no tie and stays "1.00".
    const bool isTie =
        exact[tieDigit] == '5' && exact.find_first_not_of('0', tieDigit + 1) == std::string::npos;
    if (!isTie)
        return rounded;
    // The exact text is cut before the 5 and raised: 0.125 at 2 decimals gives "0.12", then
    // "0.13". With no decimals the cut is at the point, so 2.5 gives "2", then "3".
    std::string up = exact.substr(0, decimals == 0 ? point : tieDigit);
    IncrementLastDigit(up);
    return up;
}

std::string Grouped(const std::string& digits, const std::string& separator)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes where a multiple of three digits remains; i > 0 keeps "123456" from
        // starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

NumberFormat& UserFormatStore()
{
    static NumberFormat format;
    return format;
}

} // namespace

NumberFormat PlainFormat()
{
    return NumberFormat {".", ""};
}

void SetUserNumberFormat(NumberFormat format)
{
    UserFormatStore() = std::move(format);
}

const NumberFormat& UserNumberFormat()
{
    return UserFormatStore();
}

std::string Format(double value, std::string_view pattern)
{
    return Format(value, pattern, UserNumberFormat());
}

std::string Format(double value, std::string_view pattern, const NumberFormat& format)
{
    // The steps below take the text for digits, which to_chars does not write for infinities or
    // NaN.
    if (!std::isfinite(value))
        return "?";
    const Pattern p = Parse(pattern);
    const std::string rounded = RoundedMagnitude(std::fabs(value), p.decimals);
    const std::size_t point = rounded.find('.');
    std::string whole = rounded.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : rounded.substr(point + 1);

    while (static_cast<int>(fraction.size()) > p.fixedDecimals && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();

    // Judged on the rounded digits, so -0.004 at 2 decimals shows no minus sign.
    const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
        fraction.find_first_not_of('0') == std::string::npos;
    const bool negative = value < 0 && !isZero;

    std::string text = negative ? "-" : "";
    if (p.wholePositions > 0) {
        // For an all-zero whole part the search gives npos, and the minimum then keeps the last
        // "0".
        const std::size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size() - 1);
        whole.erase(0, firstDigit);
        if (static_cast<int>(whole.size()) < p.minWholeDigits)
            whole.insert(0, static_cast<std::size_t>(p.minWholeDigits) - whole.size(), '0');
        text += (p.grouping && !format.thousandsSeparator.empty())
            ? Grouped(whole, format.thousandsSeparator)
            : whole;
    }
    if (p.hasSeparator && (!fraction.empty() || p.wholePositions == 0))
        text += format.decimalSeparator;
    text += fraction;
    return text;
}

std::string ShortestPlainText(double value)
{
    std::array<char, kBufferSize> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

} // namespace NumberPattern
