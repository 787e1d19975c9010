#include "core/plist/PlistDateText.h"

#include "core/dates/MDates.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

#include <array>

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
    text = PlistText::TrimSpace(text);
    const std::size_t t = text.find_first_of("Tt");
    const std::string_view datePart = text.substr(0, t);
    std::string_view timePart =
        t == std::string_view::npos ? std::string_view() : text.substr(t + 1);
    if (!timePart.empty() && (timePart.back() == 'Z' || timePart.back() == 'z'))
        timePart.remove_suffix(1);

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

} // namespace PlistDateText
