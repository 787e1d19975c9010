#pragma once
// Document dates ("yyyy/mm/dd", the one date form every document stores), the
// screen date of a day number, and the display names of the date options.
#include "core/dates/DateValue.h"

#include <cstdint>
#include <string>

namespace MDates {

// "yyyy/mm/dd": the year with at least four digits, month and day with two.
std::string DaynumberToPlistDate(std::int32_t daynumber);
std::string DateStringYMD(const DateValue& date);

// The day number of a document date, white space around it (space, tab,
// carriage return, line feed) aside; 0 when the text is not one. Month and
// day outside their range carry into the neighbouring months and years.
std::int32_t PlistDateToDaynumber(const std::string& text);
// The same with any one-character separator; 0 for another separator.
std::int32_t DaynumberFromYearMonthDayString(const std::string& text, const std::string& separator);

// The screen date of a day number, in the detected system order.
std::string DateStringFromDaynumber(std::int32_t daynumber);

std::string DateAdjustmentString(std::int32_t code);
std::string DayCountString(std::int32_t code);
std::int32_t DaysInYearForDaycountMethod(std::int32_t code);
std::string MonthName(std::int32_t month);

} // namespace MDates
