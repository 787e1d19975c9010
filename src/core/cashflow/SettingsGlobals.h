#pragma once
// The defaults that new cash flows take their compute settings from. They
// hold their start-up values until the preference file is read, which then
// assigns them; a cash flow reads them once, when its settings are made.
#include <cstdint>
#include <string>

namespace MGlobalsAndConstants {

extern std::int32_t gComputeMethod;      // 0 compound interest
extern std::int32_t gDayCountConvention; // 0 act/365 F
extern std::int32_t gYearLength;         // days
extern std::int32_t gRoundingType;       // 0 no rounding
extern std::int32_t gAdjustDates;        // 1 end of month
extern std::int32_t gCPY;                // compounding periods per year

// Name of the running application context; never changes.
extern const std::string gContext;

} // namespace MGlobalsAndConstants
