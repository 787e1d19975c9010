/*
 * Scans a number by hand to find where it ends, then lets std::from_chars convert just that
 * stretch. ReadWhole cuts the result of Read to its whole part. When from_chars reports that the
 * number does not fit a double, BeyondLargest decides from the digits whether it was too large or
 * too small. Nothing is kept between calls.
 */
#include "core/dates/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace LeadingNumber {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a number beyond a double's range is too large rather than too
// small: its first significant digit stands before the decimal point once
// the exponent is applied.
bool BeyondLargest(std::string_view mantissa, std::string_view exponent)
{
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    // The place of the first significant digit relative to the point: "12.5" gives 2, "0.001"
    // gives -2.
    long long magnitude = first < point ? static_cast<long long>(point - first)
                                        : -static_cast<long long>(first - point - 1);
    long long shift = 0;
    bool negative = false;
    // Digits stop counting once the shift reaches 100,000, so a very long exponent cannot overflow
    // it.
    for (const char c : exponent) {
        if (c == '-')
            negative = true;
        else if (IsDigit(c) && shift < 100000)
            shift = shift * 10 + (c - '0');
    }
    magnitude += negative ? -shift : shift;
    return magnitude > 0;
}

} // namespace

double Read(std::string_view text, Exponent exponent)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign stays outside the converted stretch because from_chars does not accept a leading
    // plus.
    const std::size_t start = i;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    }
    // One digit on either side of the point is enough; "-" and "." have none and read as 0.
    if (digits == 0)
        return 0.0;
    const std::size_t mantissaEnd = i;
    if (exponent == Exponent::Read && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < text.size() && IsDigit(text[k])) {
            while (k < text.size() && IsDigit(text[k]))
                ++k;
            i = k;
        }
    }
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        exponent == Exponent::Read ? std::chars_format::general
                                                                   : std::chars_format::fixed);
    // from_chars leaves the value untouched here, so infinity or 0 has to be set by hand.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(start, mantissaEnd - start);
        const std::string_view power = mantissaEnd < i
            ? text.substr(mantissaEnd + 1, i - mantissaEnd - 1)
            : std::string_view();
        value = BeyondLargest(mantissa, power) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::int32_t ReadWhole(std::string_view text)
{
    const double whole = std::trunc(Read(text));
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Held before the cast, since converting a double outside the 32-bit range is undefined;
    // infinity ends at a limit too.
    if (!(whole > lo))
        return std::numeric_limits<std::int32_t>::min();
    if (!(whole < hi))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

} // namespace LeadingNumber
