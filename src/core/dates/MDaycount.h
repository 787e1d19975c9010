#pragma once
// Year fractions between two day numbers under the system's day-count
// conventions, with their short names and nominal days per year. The
// conventions form an actual-day family (codes 0, 1, 2, 21, 22, 23) and a
// 30/360 family (codes 3 to 12); each follows its market namesake only as far
// as the rules in MDaycount.cpp say.
#include <cstdint>
#include <string>

class DaycountNotifier;

namespace MDaycount {

// Day-count method codes, each named after its short name.
enum : std::int32_t {
    kDaycountAct365F = 0,       // "act/365 F"
    kDaycountAct360 = 1,        // "act/360"
    kDaycountActAct = 2,        // "act/act"
    kDaycount30_360 = 3,        // "30/360"
    kDaycount30E_360 = 4,       // "30E/360"
    kDaycount30EPlus_360 = 5,   // "30E+/360"
    kDaycount30_360ISDA = 6,    // "30/360 ISDA"
    kDaycount30_360IT = 7,      // "30/360 IT"
    kDaycount30E_360ISDA = 8,   // "30E/360 ISDA"
    kDaycount30_360US = 9,      // "30/360 US"
    kDaycount30_360SIA = 10,    // "30/360 SIA"
    kDaycount30_360BMA = 11,    // "30/360 BMA"
    kDaycount30_360USBond = 12, // "30/360 US Bond"
    kDaycountAct365NL = 21,     // "act/365 NL"
    kDaycountActActEUR = 22,    // "act/act EUR"
    kDaycountAct365L = 23,      // "act/365 L"
    // No convention: no name and no year fraction, but 360 days a year
    // without complaint.
    kDaycountSilent360 = 50,
};

// The message shown when a day-count code is not known.
inline constexpr const char* kUnknownDaycountMessage =
    "Unknown daycount method, assuming 360 based";

// Year fraction from day1 to day2 under `method`; 0.0 for a code that names no
// convention (50 included). Equal day numbers give 0 under every code.
double Daycount(std::int32_t method, std::int32_t day1, std::int32_t day2);

// The same year fraction as an exact ratio of whole numbers (days over
// their year lengths), the denominator positive: Daycount is this ratio
// as the convention adds it up in double.
struct YearRatio
{
    std::int64_t numerator;
    std::int64_t denominator;
};
YearRatio DaycountRatio(std::int32_t method, std::int32_t day1, std::int32_t day2);

// Short name of the convention ("act/365 F", "30/360 US", ...); empty for any
// other code.
std::string DaycountDescription(std::int32_t method);

// Nominal days per year of the convention: 360 or 365. Code 50 gives 360
// silently; any other unknown code gives 360 after passing
// kUnknownDaycountMessage to the bound notifier, at every call.
std::int32_t DaycountDaysPerYear(std::int32_t method);

// True for the sixteen codes that name a convention. Code 50 is answered
// silently by DaycountDaysPerYear but has no year fraction, so it is not one.
bool IsKnownDaycountMethod(std::int32_t method);

// Binds the notifier that receives the module's messages (nullptr: none) and
// answers the one bound before. The notifier is not owned.
DaycountNotifier* SetNotifier(DaycountNotifier* notifier);

} // namespace MDaycount
