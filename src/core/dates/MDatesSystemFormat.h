#pragma once
// The user's short-date order and separator, and the screen dates written and
// read in them. The order is detected from the system's short-date text of
// 2 January 1904 (day 2, month 1, year 1904 or 04), which the platform layer
// hands in together with the locale's short-date pattern.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace MDates {

// The detected order with the system separator, such as "[dd.mm.yyyy]".
extern std::string gSystemFormat;
// The order last stored by the application; compared at activation.
extern std::string gLastSystemFormat;
// 0: the system separator; 1..3: "dd", "mm" and "yyyy" in the short date's
// order. Rewritten by every detection.
extern std::array<std::string, 4> gSystemDateFields;
extern std::array<std::string, 4> gLastSystemDateFields;

// What the platform reports about its short-date format: the short-date text
// of 2 January 1904 12:00, and the short-date pattern in the usual letters
// ("d", "dd", "M", "MM", "yy", "yyyy"; "ddd" and longer name the weekday).
struct SystemShortDate
{
    std::string probeText;
    std::string pattern;
};
void SetSystemShortDate(SystemShortDate shortDate);
const SystemShortDate& CurrentSystemShortDate();

// Detection: the order text with the system separator. Also rewrites
// gSystemDateFields and refreshes gToday. When the probe text yields none of
// the six orders, the order comes from the short-date pattern, and failing
// that it is "[dd/mm/yyyy]" with "/".
std::string SystemFormat();
std::string SystemDateFormat();

// Screen dates in the order and separator of gSystemFormat: day and month with
// two digits, the year in plain decimal, ASCII digits. Empty while
// gSystemFormat holds no order.
std::string DaynumberToDateString(std::int32_t daynumber);
// The same in a given order text (as gSystemFormat holds it); empty for a
// text that names none of the six orders.
std::string DaynumberToDateString(std::int32_t daynumber, std::string_view systemFormat);
std::string DateStringFromSeconds(double seconds);

// The day, month and year of a typed screen date under a fresh detection;
// "-" and "." also separate. 0 for a missing piece. No range check: a year
// is returned as typed.
std::int32_t DayFromSystemDateString(const std::string& text);
std::int32_t MonthFromSystemDateString(const std::string& text);
std::int32_t YearFomSystemDateString(const std::string& text);

} // namespace MDates
