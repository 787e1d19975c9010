#include "core/cashflow/SettingsGlobals.h"

namespace MGlobalsAndConstants {

std::int32_t gComputeMethod = 0;
std::int32_t gDayCountConvention = 0;
std::int32_t gYearLength = 365;
std::int32_t gRoundingType = 0;
std::int32_t gAdjustDates = 1;
std::int32_t gCPY = 12;

const std::string gContext = "Kestrane";

} // namespace MGlobalsAndConstants
