#pragma once
// The compute options of a lease in words: the name of the compute method,
// the caption and text of the day-count row of the information list, and the
// one-line summary beside the compute-options button.
#include "lease/model/CFLeaseRecord.h"

#include <cstdint>
#include <string>

namespace ComputeOptionTexts {

// "compound interest", ..., "Canadian", "normal", "US rule"; empty for a code
// outside 0..5.
std::string ComputeMethodDescription(std::int32_t computeMethod);

// "Day count convention:" under compound interest, "Year length:" under the
// other methods; empty for a code outside 0..5 (slot 24).
std::string DaycountDescriptionLabel(const CFLeaseRecord& lease);

// The day-count name under compound interest (slot 15), else the year
// length (slot 25) and " day year"; empty for a code outside 0..5.
std::string DaycountDescription(const CFLeaseRecord& lease);

// E.g. "Compound interest, 30/360" or "Simple interest, 360 day year, US
// rule"; empty for a method outside 0..5. The rounding method does not enter
// the text.
std::string DisplayText(std::int32_t computeMethod, std::int32_t roundingMethod,
                        std::int32_t daycountMethod, std::int32_t yearLength, bool usRule);
// The same for the lease's own options (slots 24, 16, 15, 25 and the flag 17).
std::string DisplayText(const CFLeaseRecord& lease);

} // namespace ComputeOptionTexts
