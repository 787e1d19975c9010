#include "core/plist/PlistDateText.h"

#include "core/dates/CivilCalendar.h"
#include "core/dates/MDates.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace PlistDateText {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// The field of a date part: digits only, a year from 1 to 9999.
std::optional<std::int32_t> DateField(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The first three fields of `text` split at `separator`; absent ones empty.
std::array<std::string_view, 3> SplitFields(std::string_view text, char separator)
{
    std::array<std::string_view, 3> fields {};
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const std::size_t cut = text.find(separator);
        fields[n] = text.substr(0, cut);
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 1);
    }
    return fields;
}

// The seconds of 1 January 2001 00:00:00 counted from 1904, where DateValue
// counts from.
double Start2001()
{
    return static_cast<double>(CivilCalendar::DaysFromCivil(2001, 1, 1)) * kSecondsPerDay;
}

// The seconds from 2001 at which the year `year` begins.
double YearStartFrom2001(int year)
{
    return static_cast<double>(CivilCalendar::DaysFromCivil(year, 1, 1)) * kSecondsPerDay -
        Start2001();
}

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date text cut at its "T": the date part, and the time part less one
// final "Z" (empty without "T").
std::pair<std::string_view, std::string_view> DateAndTime(std::string_view text)
{
    text = PlistText::TrimSpace(text);
    const std::size_t t = text.find_first_of("Tt");
    std::string_view timePart =
        t == std::string_view::npos ? std::string_view() : text.substr(t + 1);
    if (!timePart.empty() && (timePart.back() == 'Z' || timePart.back() == 'z'))
        timePart.remove_suffix(1);
    return {text.substr(0, t), timePart};
}

// The fraction of a second that a second's field written as digits, ".",
// digits ("31.25") holds after its whole seconds; 0 for a field of any
// other form, which Parse reads to its whole seconds.
double FractionOfSecond(std::string_view field)
{
    field = PlistText::TrimSpace(field);
    const std::size_t dot = field.find('.');
    if (dot == std::string_view::npos || !AllDigits(field.substr(0, dot)) ||
        !AllDigits(field.substr(dot + 1)))
        return 0.0;
    const std::string fraction = "0" + std::string(field.substr(dot));
    double value = 0.0;
    std::from_chars(fraction.data(), fraction.data() + fraction.size(), value);
    return value;
}

// `text`, a date's text to its second, with the fraction `fraction` (0 to 1)
// in `digits` decimals before its "Z", or in as many as give it exactly
// when `digits` is 0; nothing when the fraction rounds up to a whole second.
std::optional<std::string> WithFraction(std::string text, double fraction, int digits)
{
    char buffer[400]; // the shortest spelling of 2^-1074 takes 326 characters
    const auto written = digits > 0
        ? std::to_chars(buffer, buffer + sizeof buffer, fraction, std::chars_format::fixed, digits)
        : std::to_chars(buffer, buffer + sizeof buffer, fraction, std::chars_format::fixed);
    if (written.ec != std::errc() || buffer[0] != '0' || written.ptr - buffer < 3)
        return std::nullopt;
    text.insert(text.size() - 1, std::string_view(buffer + 1, written.ptr));
    return text;
}

} // namespace

std::string MakeTwoDigits(std::int32_t n)
{
    return n <= 9 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string Format(const DateValue& date)
{
    return std::to_string(date.Year()) + "-" + MakeTwoDigits(date.Month()) + "-" +
        MakeTwoDigits(date.Day()) + "T" + MakeTwoDigits(date.Hour()) + ":" +
        MakeTwoDigits(date.Minute()) + ":" + MakeTwoDigits(date.Second()) + "Z";
}

std::optional<DateValue> Parse(std::string_view text)
{
    const auto [datePart, timePart] = DateAndTime(text);
    const auto ymd = SplitFields(datePart, '-');
    const auto year = DateField(ymd[0]);
    const auto month = DateField(ymd[1]);
    const auto day = DateField(ymd[2]);
    if (!year || !month || !day || *year < 1 ||
        !MDates::IsValidDateForDayMonthYear(*day, *month, *year))
        return std::nullopt;

    DateValue date(MDates::DaynumberFromDayMonthYear(*day, *month, *year) * kSecondsPerDay);
    if (!timePart.empty()) {
        const auto hms = SplitFields(timePart, ':');
        date.SetHour(PlistNumbers::ToInt32(PlistNumbers::LeadingNumber(hms[0])));
        date.SetMinute(PlistNumbers::ToInt32(PlistNumbers::LeadingNumber(hms[1])));
        date.SetSecond(PlistNumbers::ToInt32(PlistNumbers::LeadingNumber(hms[2])));
    }
    return date;
}

std::optional<double> SecondsFrom2001(std::string_view text)
{
    const std::optional<DateValue> date = Parse(text);
    if (!date)
        return std::nullopt;
    // Whole seconds within 2^53 are exact, so only the fraction is rounded.
    const double whole = date->TotalSeconds() - Start2001();
    return whole + FractionOfSecond(SplitFields(DateAndTime(text).second, ':')[2]);
}

std::optional<std::string> FormatSecondsFrom2001(double seconds, std::string* why)
{
    const auto refuse = [why](const char* reason) -> std::optional<std::string> {
        if (why != nullptr)
            *why = reason;
        return std::nullopt;
    };
    if (std::isnan(seconds))
        return refuse("that is not a number");
    if (!(seconds >= YearStartFrom2001(1) && seconds < YearStartFrom2001(10000)))
        return refuse("outside the years 1 to 9999");
    const double whole = std::floor(seconds);
    const std::string text = Format(DateValue(whole + Start2001()));
    if (whole == seconds)
        return text;
    // The fewest decimals that read back as the date, else the fraction's
    // own shortest spelling. The fraction is exact but in the last second
    // before 2001, where a date nearer to its next second than a double's
    // precision at 1 cannot be spelled from the second before it.
    const double fraction = seconds - whole;
    const auto readsBack = [seconds](const std::optional<std::string>& spelled) {
        return spelled && SecondsFrom2001(*spelled) == seconds;
    };
    for (int digits = 1; digits <= 17; ++digits) {
        if (std::optional<std::string> spelled = WithFraction(text, fraction, digits);
            readsBack(spelled))
            return spelled;
    }
    if (std::optional<std::string> spelled = WithFraction(text, fraction, 0); readsBack(spelled))
        return spelled;
    return refuse("nearer to a whole second than its text can say");
}

} // namespace PlistDateText
