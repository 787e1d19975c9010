#pragma once
// The user's compute and rounding settings for new documents and cash flows,
// as one value. The settings globals are read into it at the edges (the
// window, the preferences) and it is handed to what needs them, so the
// calculation never reads a global. Each member starts at the initial value
// of its global.
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <cstdint>

struct SettingsSnapshot
{
    std::int32_t computeMethod = ComputeMethod::kCompound;     // gComputeMethod
    std::int32_t dayCount = MDaycount::kDaycountAct365F;       // gDayCountConvention
    std::int32_t yearLength = 365;                             // gYearLength
    std::int32_t roundingType = MNumberFormatting::kRoundNone; // gRoundingType
    std::int32_t adjustDates = 1;                              // gAdjustDates
    std::int32_t compounding = 12;                             // gCPY
    std::int32_t paymentsPerYear = 12;                         // gPPY
    std::int32_t percentageDecimals = 5; // MNumberFormatting::gPercentageRounding
    std::int32_t amountDecimals = 2;     // MNumberFormatting::gAmountsRounding
    bool usRule = false;                 // gUSRule: new leases under simple interest

    bool operator==(const SettingsSnapshot&) const = default;
};
