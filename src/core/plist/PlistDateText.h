#pragma once
// The text of a property-list date value, "2009-01-05T08:03:09Z": the date's
// own calendar fields, no conversion between time zones.
#include "core/dates/DateValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PlistDateText {

// "0" before a single digit: 7 gives "07", 10 gives "10".
std::string MakeTwoDigits(std::int32_t n);

// Year (not padded), "-", month, "-", day, "T", hour, ":", minute, ":",
// second and "Z".
std::string Format(const DateValue& date);

// Reads the text of a date value, white space around it aside: the part before "T" is
// year-month-day and must name a valid day; the part after it (less one final "Z") gives hour,
// minute and second from the leading numbers of its ":" fields, missing ones
// 0, values beyond their range carried into the neighbouring units. Without
// "T" the time is 00:00:00. Nothing when the date part names no valid day.
std::optional<DateValue> Parse(std::string_view text);

} // namespace PlistDateText
