#pragma once
// The text of a property-list date value, "2009-01-05T08:03:09Z": the date's
// own calendar fields, no conversion between time zones. A binary date, a
// count of seconds from 1 January 2001 that may fall between two seconds,
// has the same text with the fraction after its second
// ("1999-05-03T05:19:31.25Z"), so that the tree keeps its value exactly.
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

// The seconds from 1 January 2001 00:00:00 of a date text: Parse's date,
// with the fraction of a second when the second's field is written with one
// ("31.25"), as the double nearest the decimal that the date and its fraction
// spell together. Nothing when Parse reads no date.
std::optional<double> SecondsFrom2001(std::string_view text);

// The text of the date `seconds` from 1 January 2001 00:00:00: Format's
// text, with the fraction of a second in as few digits as give `seconds`
// back exactly through SecondsFrom2001. Nothing, with `why` saying so
// ("that is not a number"), for a date that no such text spells: one that
// is not a number, or one outside the years 1 to 9999.
std::optional<std::string> FormatSecondsFrom2001(double seconds, std::string* why = nullptr);

} // namespace PlistDateText
