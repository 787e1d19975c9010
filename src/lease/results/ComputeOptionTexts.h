#pragma once
// The compute options of a lease in words: the name of the compute method,
// the caption and text of the day-count row of the information list, and the
// one-line summary beside the compute-options button.
#include "lease/model/CFLeaseRecord.h"

#include <cstdint>
#include <string>

namespace ComputeOptionTexts {

// "compound interest", ..., "Canadian", "normal", "US rule"; "unknown" for a
// code outside 0..5.
std::string ComputeMethodDescription(std::int32_t computeMethod);

// "Day count convention:" under compound interest, "Year length:" under the
// other methods; empty for a code outside 0..5 (slot 24).
std::string DaycountDescriptionLabel(const CFLeaseRecord& lease);

// The day-count name under compound interest (slot 15), else the year
// length (slot 25) and " day year"; "unknown" for a day count or year length
// no row or name carries; empty for a compute method outside 0..5.
std::string DaycountDescription(const CFLeaseRecord& lease);

// E.g. "Compound interest, 30/360" or "Simple interest, 360 day year, US
// rule"; a code the calculation does not know is named unknown ("Compound
// interest, unknown", "Actuarial interest, unknown year length", "Unknown
// compute method"). The rounding method does not enter the text.
std::string DisplayText(std::int32_t computeMethod, std::int32_t roundingMethod,
                        std::int32_t daycountMethod, std::int32_t yearLength, bool usRule);
// The same for the lease's own options (slots 24, 16, 15, 25 and the flag 17).
std::string DisplayText(const CFLeaseRecord& lease);

// The date adjustment's name ("no date adjustment", "end of month");
// "unknown" for a code no row of the compute options offers.
std::string AdjustDatesName(std::int32_t adjustDates);
// The rounding method's name ("round to nearest", ...); "unknown" for a
// code no row offers.
std::string RoundingName(std::int32_t roundingMethod);

// What the year fractions are taken from: "30/360 day count" under compound
// interest (the long name of the six rows: "actual/365 day count"), "365 day year" under the methods that split periods and odd days
// over the year length; "unknown day count" or "unknown year length" for a
// code the calculation does not know, and "unknown day count" under an
// unknown compute method.
std::string DayCountLine(const CFLeaseRecord& lease);

// The compute-options button's help tag: its heading, the day count or year
// length, the date adjustment and the rounding method, one a line.
std::string HelpTag(const CFLeaseRecord& lease, const std::string& lineBreak);

} // namespace ComputeOptionTexts
