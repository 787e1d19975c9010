/*
 * Holds the default settings as plain globals and copies them to and from a snapshot value. The
 * two functions mirror each other field by field, so a setting added to one has to be added to the
 * other, or a capture followed by a restore would lose it. gCopyFormat and gPreferenceChanges stay
 * outside the snapshot and survive a restore unchanged.
 */
#include "core/cashflow/SettingsGlobals.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

namespace MGlobalsAndConstants {

std::int32_t gComputeMethod = ComputeMethod::kCompound;
std::int32_t gDayCountConvention = MDaycount::kDaycountAct365F;
std::int32_t gYearLength = 365;
std::int32_t gRoundingType = MNumberFormatting::kRoundNone;
std::int32_t gAdjustDates = 1;
std::int32_t gCPY = 12;
std::int32_t gPPY = 12;
bool gUSRule = false;
std::int32_t gCopyFormat = 0;
std::int32_t gPreferenceChanges = 0;

const std::string gContext = "Kestrane";

SettingsSnapshot CurrentSettings()
{
    SettingsSnapshot s;
    s.computeMethod = gComputeMethod;
    s.dayCount = gDayCountConvention;
    s.yearLength = gYearLength;
    s.roundingType = gRoundingType;
    s.adjustDates = gAdjustDates;
    s.compounding = gCPY;
    s.paymentsPerYear = gPPY;
    // These two decimal counts belong to MNumberFormatting but travel with the snapshot.
    s.percentageDecimals = MNumberFormatting::gPercentageRounding;
    s.amountDecimals = MNumberFormatting::gAmountsRounding;
    s.usRule = gUSRule;
    return s;
}

void ApplySettings(const SettingsSnapshot& s)
{
    gComputeMethod = s.computeMethod;
    gDayCountConvention = s.dayCount;
    gYearLength = s.yearLength;
    gRoundingType = s.roundingType;
    gAdjustDates = s.adjustDates;
    gCPY = s.compounding;
    gPPY = s.paymentsPerYear;
    MNumberFormatting::gPercentageRounding = s.percentageDecimals;
    MNumberFormatting::gAmountsRounding = s.amountDecimals;
    gUSRule = s.usRule;
}

} // namespace MGlobalsAndConstants
