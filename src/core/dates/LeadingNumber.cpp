#include "core/dates/LeadingNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace LeadingNumber {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double Read(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    const std::string_view number = text.substr(start, i - start);
    if (number.empty() || number == ".")
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too many whole digits for a double, or too small a fraction.
        const std::string_view whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') == std::string_view::npos
            ? 0.0
            : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::int32_t ReadWhole(std::string_view text)
{
    const double whole = std::trunc(Read(text));
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (!(whole > lo))
        return std::numeric_limits<std::int32_t>::min();
    if (!(whole < hi))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

} // namespace LeadingNumber
