/*
 * Turns day numbers into stored "yyyy/mm/dd" text and back, and option codes and month numbers
 * into display names. Reading trims the text, cuts it at its two separators, takes the leading
 * whole number of each part and leaves it to DaynumberFromDayMonthYear to carry fields out of
 * range. The screen date is handed on to DateStringFromSeconds instead, and the names come from
 * constant tables indexed by code.
 */
#include "core/dates/MDatesDocument.h"

#include "core/dates/LeadingNumber.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/NumberPattern.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace MDates {
namespace {

std::string YearMonthDayText(int year, int month, int day)
{
    const NumberPattern::NumberFormat plain = NumberPattern::PlainFormat();
    return NumberPattern::Format(year, "000#", plain) + "/" +
        NumberPattern::Format(month, "0#", plain) + "/" + NumberPattern::Format(day, "0#", plain);
}

bool IsOneCharacter(std::string_view text)
{
    // Counts the bytes that are not UTF-8 continuation bytes, so a separator of several bytes,
    // such as an accented letter, still passes as one character.
    return !text.empty() &&
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }) == 1;
}

template <std::size_t N>
std::string Lookup(const std::array<std::string_view, N>& names, std::int32_t index)
{
    // A code outside the table gives an empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return {};
    return std::string(names[static_cast<std::size_t>(index)]);
}

} // namespace

std::string DaynumberToPlistDate(std::int32_t daynumber)
{
    DateValue date;
    Daynumber(date, daynumber);
    return DateStringYMD(date);
}

std::string DateStringYMD(const DateValue& date)
{
    return YearMonthDayText(date.Year(), date.Month(), date.Day());
}

std::int32_t PlistDateToDaynumber(const std::string& text)
{
    // White space around the date is layout (a value laid out over lines
    // reads with a carriage return at each line end), not part of it.
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text gives 0, which is also the day number of 1904/01/01.
    if (first == std::string::npos)
        return 0;
    const std::size_t last = text.find_last_not_of(kSpace);
    return DaynumberFromYearMonthDayString(text.substr(first, last + 1 - first), "/");
}

std::int32_t DaynumberFromYearMonthDayString(const std::string& text, const std::string& separator)
{
    if (!IsOneCharacter(separator))
        return 0;
    // Exactly two separators: year, month and day.
    const std::size_t first = text.find(separator);
    // The search resumes after the separator's full size, as one character may take several bytes.
    const std::size_t second =
        first == std::string::npos ? first : text.find(separator, first + separator.size());
    if (second == std::string::npos ||
        text.find(separator, second + separator.size()) != std::string::npos)
        return 0;
    const std::string_view all(text);
    const std::string_view year = all.substr(0, first);
    const std::string_view month =
        all.substr(first + separator.size(), second - first - separator.size());
    const std::string_view day = all.substr(second + separator.size());
    // Text after a part's digits is ignored, and a part without a number reads as 0: "2024/3/" has
    // day 0 and gives 29 February 2024.
    return DaynumberFromDayMonthYear(LeadingNumber::ReadWhole(day), LeadingNumber::ReadWhole(month),
                                     LeadingNumber::ReadWhole(year));
}

std::string DateStringFromDaynumber(std::int32_t daynumber)
{
    return DateStringFromSeconds(static_cast<double>(daynumber) * 86400.0);
}

std::string DateAdjustmentString(std::int32_t code)
{
    // The position in the table is the code, so the order must stay.
    static constexpr std::array<std::string_view, 6> kNames = {
        "no date adjustment", "end of month",       "preceding weekday",
        "following weekday",  "preceding modified", "following modified"};
    return Lookup(kNames, code);
}

std::string DayCountString(std::int32_t code)
{
    static constexpr std::array<std::string_view, 6> kNames = {
        "actual/365", "actual/360", "actual/actual", "30/360", "30E/360", "30E+/360"};
    return Lookup(kNames, code);
}

std::int32_t DaysInYearForDaycountMethod(std::int32_t code)
{
    // In the order of the names in DayCountString. actual/actual counts 365 here, in leap years
    // too; an unknown code gives 0, which a caller must not divide by.
    static constexpr std::array<std::int32_t, 6> kDays = {365, 360, 365, 360, 360, 360};
    return code >= 0 && code < 6 ? kDays[static_cast<std::size_t>(code)] : 0;
}

std::string MonthName(std::int32_t month)
{
    static constexpr std::array<std::string_view, 12> kNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? Lookup(kNames, month - 1) : "invalid month";
}

} // namespace MDates
