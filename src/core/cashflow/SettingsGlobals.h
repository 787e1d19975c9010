#pragma once
// The user's defaults for new documents and cash flows, and the clipboard
// form of a copied result. They hold their start-up values until the
// preference file is read, which then assigns them. Only the edges of the
// application read them, into a SettingsSnapshot that is handed on; nothing
// in the calculation does.
#include "core/cashflow/SettingsSnapshot.h"

#include <cstdint>
#include <string>

namespace MGlobalsAndConstants {

extern std::int32_t gComputeMethod;      // 0 compound interest
extern std::int32_t gDayCountConvention; // 0 act/365 F
extern std::int32_t gYearLength;         // days
extern std::int32_t gRoundingType;       // 0 no rounding
extern std::int32_t gAdjustDates;        // 1 end of month
extern std::int32_t gCPY;                // compounding periods per year
extern std::int32_t gPPY;                // payments per year
// The US-rule flag of the preferences; kept in the preference file only.
extern bool gUSRule;
// Form of a result copied to the clipboard, 0 to 5: 0 the result alone,
// 1 with its sign after it, 2 with its sign before it, 3 to 5 the same three
// after the result's label.
extern std::int32_t gCopyFormat;

// How many times the preferences window stored a change of the settings
// or print selections. A lease window compares it at its activation: a
// lease left uncalculated says why again after a preference change.
extern std::int32_t gPreferenceChanges;

// Name of the running application context; never changes.
extern const std::string gContext;

// The settings globals (with the rounding decimals of MNumberFormatting) as
// they stand now.
SettingsSnapshot CurrentSettings();
// Assigns every global the snapshot holds.
void ApplySettings(const SettingsSnapshot& settings);

} // namespace MGlobalsAndConstants
