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

// A second's field written as digits, ".", digits ("31.25"), cut at its
// ".": its whole seconds and the digits of its fraction. A field of any
// other form is its whole seconds alone, with no fraction.
struct SecondField
{
    std::string_view whole;
    std::optional<std::string_view> fraction;
};

SecondField SplitSecond(std::string_view field)
{
    const std::string_view trimmed = PlistText::TrimSpace(field);
    const std::size_t dot = trimmed.find('.');
    if (dot == std::string_view::npos || !AllDigits(trimmed.substr(0, dot)) ||
        !AllDigits(trimmed.substr(dot + 1)))
        return {field, std::nullopt};
    return {trimmed.substr(0, dot), trimmed.substr(dot + 1)};
}

// What the decimal fraction 0.`digits` leaves of a second, in as many
// digits: "25" gives "75", "0001" gives "9999", "50" gives "50".
std::string LeftOfSecond(std::string_view digits)
{
    std::string left(digits);
    const std::size_t last = left.find_last_not_of('0');
    if (last == std::string::npos)
        return left;
    for (std::size_t i = 0; i < last; ++i)
        left[i] = static_cast<char>('9' - (left[i] - '0'));
    left[last] = static_cast<char>('0' + 10 - (left[last] - '0'));
    return left;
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
        // The whole seconds from their own digits: "59.99999999999999999"
        // read as one number would be 60.
        date.SetSecond(
            PlistNumbers::ToInt32(PlistNumbers::LeadingNumber(SplitSecond(hms[2]).whole)));
    }
    return date;
}

std::optional<double> SecondsFrom2001(std::string_view text)
{
    const std::optional<DateValue> date = Parse(text);
    if (!date)
        return std::nullopt;
    // Whole seconds within 2^53 are exact.
    const double whole = date->TotalSeconds() - Start2001();
    const std::optional<std::string_view> fraction =
        SplitSecond(SplitFields(DateAndTime(text).second, ':')[2]).fraction;
    if (!fraction || fraction->find_first_not_of('0') == std::string_view::npos)
        return whole;
    // The double nearest the decimal the text spells, whole seconds and
    // fraction together. Before 2001 the whole seconds are negative and the
    // fraction counts back towards 2001: 23:59:59.75 on 31 December 2000 is
    // -0.25, spelled as such.
    const auto integer = static_cast<std::int64_t>(whole >= 0 ? whole : -whole - 1);
    const std::string decimal = (whole >= 0 ? "" : "-") + std::to_string(integer) + "." +
        (whole >= 0 ? std::string(*fraction) : LeftOfSecond(*fraction));
    double seconds = 0.0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), seconds);
    return seconds;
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
    std::string text = Format(DateValue(whole + Start2001()));
    if (whole == seconds)
        return text;
    // The shortest decimal that reads back as the date's distance from 2001
    // (SecondsFrom2001 reads the decimal the text spells): its fraction after
    // 2001, what the fraction leaves of the second before it.
    char buffer[400]; // the shortest spelling of 2^-1074 takes 326 characters
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(seconds), std::chars_format::fixed);
    const std::string_view spelled(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::string_view digits = spelled.substr(spelled.find('.') + 1);
    text.insert(text.size() - 1, "." + (seconds > 0 ? std::string(digits) : LeftOfSecond(digits)));
    return text;
}

} // namespace PlistDateText
