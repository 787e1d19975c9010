#include "core/plist/PlistNumbers.h"

#include "core/dates/LeadingNumber.h"
#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace PlistNumbers {
namespace {

// Magnitudes written in plain decimals; beyond them an exponent keeps the
// text short.
constexpr double kPlainBelow = 1e16;
constexpr double kPlainFrom = 1e-5;

std::string ToChars(double value, std::chars_format format)
{
    char buffer[512]; // the longest fixed form of a double has 309 digits
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

std::string ToChars(double value, std::chars_format format, int precision)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string RoundTripText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0.0)
        return "0";
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= kPlainFrom && magnitude < kPlainBelow;
    return ToChars(value, plain ? std::chars_format::fixed : std::chars_format::scientific);
}

std::string IntegerText(double value)
{
    if (!std::isfinite(value) || value != std::trunc(value))
        return RoundTripText(value);
    if (value == 0.0)
        return "0";
    return ToChars(value, std::chars_format::fixed);
}

std::string DecimalsText(double value, std::int32_t decimals)
{
    if (!std::isfinite(value))
        return RoundTripText(value);
    // The whole-number digits of the value rounded to a whole number; a long
    // whole part takes decimals away so that no more than 15 digits appear.
    const double whole = std::fabs(std::round(value));
    if (whole >= 1e15)
        return RoundTripText(value);
    int wholeDigits = 1;
    for (double limit = 10.0; whole >= limit; limit *= 10.0)
        ++wholeDigits;
    const int used = std::clamp(std::min(decimals, 15 - wholeDigits), 0, 15);
    std::string text = ToChars(value, std::chars_format::fixed, used);
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

double LeadingNumber(std::string_view text)
{
    const double value =
        LeadingNumber::Read(PlistText::TrimSpace(text), LeadingNumber::Exponent::Read);
    return std::isfinite(value) ? value : 0.0;
}

double SpelledNumber(std::string_view text)
{
    text = PlistText::TrimSpace(text);
    std::string_view word = text;
    const bool negative = !word.empty() && word.front() == '-';
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.remove_prefix(1);
    if (PlistText::StartsWithText(word, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (PlistText::StartsWithText(word, "inf"))
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return LeadingNumber::Read(text, LeadingNumber::Exponent::Read);
}

std::optional<double> NumberElement(std::string_view type, std::string_view text)
{
    if (!PlistText::SameText(type, plistDict::kInteger) &&
        !PlistText::SameText(type, plistDict::kReal) &&
        !PlistText::SameText(type, plistDict::kString))
        return std::nullopt;
    std::string_view digits = PlistText::TrimSpace(text);
    // One sign at most: from_chars takes a "-" but no "+", so a "+" is
    // taken here, and a sign after it ("+-0") makes the text no number.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    if (digits.empty())
        return std::nullopt;
    // An integer element holds whole digits only: "1e2" and "36.7" are no
    // integer, whatever number they spell.
    if (PlistText::SameText(type, plistDict::kInteger) &&
        digits.find_first_not_of("0123456789", digits.front() == '-' ? 1 : 0) !=
            std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports a magnitude beyond a double's range, too large or
    // too small, as out of range; it reads "nan" and "inf", which are no
    // number a user could give.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::int32_t ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lo, hi));
}

} // namespace PlistNumbers
