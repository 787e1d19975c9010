#pragma once
// The frequency rules of the TValue modes (compute methods 3, 4 and 5): which
// compounding frequency may go with which payment frequency, what to adopt
// when a pair is refused or the compute method changes, the words that name
// the frequencies, and the three alerts that explain a refusal. Pure
// functions: the window shows the alerts these build and stores the codes.
#include "texts/MAlertTexts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MTValue {

// Frequency groups answered by FrequencyBase.
inline constexpr std::int32_t kDayBased = 365;
inline constexpr std::int32_t kWeeklyBased = 52;
inline constexpr std::int32_t kMonthlyBased = 12;
inline constexpr std::int32_t kNoGroup = 0;

// Compounding codes adopted by the rules.
inline constexpr std::int32_t kNoCompounding = 0;
inline constexpr std::int32_t kDaily = 365;
inline constexpr std::int32_t kExactDays = 366;
inline constexpr std::int32_t kContinuous = 999;

// The text of the plain message box for a compute method the rules do not know.
inline constexpr const char* kUnrecognisedComputeMethod = "Unrecognised compute method!!";

bool IsTValueComputeMethod(std::int32_t computeMethod);

// 365 for 360, 364, 365, 366 and 999; 52 for 26 and 52; 12 for 1, 2, 4, 6,
// 12 and 24; 0 for every other code, no compounding included.
std::int32_t FrequencyBase(std::int32_t code);

// Day-based compounding goes with every payment frequency; otherwise both
// codes must lie in one group (0 is none) and compounding must be at least
// as frequent as the payments.
bool IsCPYCompatibleWithPPY(std::int32_t compounding, std::int32_t payments);

// The compounding code to adopt for a refused pair: across groups 366 under
// methods 4 and 5 and 365 under any other; within a group the payment code.
std::int32_t CompatibleCPY(std::int32_t compounding, std::int32_t payments,
                           std::int32_t computeMethod);

// The compounding code to keep after the compute method changed from
// oldMethod to newMethod, and the message to show first when oldMethod is
// none of 0 to 5 (the code is then 0). Method 3, whose compounding list holds
// the actuarial rows, is left as actuarial interest is.
struct KeptCompounding
{
    std::int32_t compounding = 0;
    std::optional<std::string> message;

    bool operator==(const KeptCompounding&) const = default;
};
KeptCompounding NewCPYCompatibleWithCM(std::int32_t compounding, std::int32_t oldMethod,
                                       std::int32_t newMethod);

// "day count" under methods 2 and 5, "compounding" under every other.
std::string CompoundingOrDayCount(std::int32_t computeMethod);

// The frequency words ("monthly", "a monthly", "Monthly payment:"); empty
// for a code other than 1, 2, 4, 6, 12, 24, 26 and 52.
std::string AlertPPYString(std::int32_t code);
std::string AlertCPYString(std::int32_t code);
std::string LabelPeriodicPayment(std::int32_t payments);

// "exact days" when CompatibleCPY adopts 365 or 366, else the adverb of the
// code it adopts.
std::string CompatibleCPYString(std::int32_t compounding, std::int32_t payments,
                                std::int32_t computeMethod);

// The three alerts. The payment alert asks "Change" (answered 1) or Cancel
// (2); the other two only inform.
MAlertTexts::AlertText CompatibilityAlertPPY(std::int32_t compounding, std::int32_t newPayments,
                                             std::int32_t computeMethod);
MAlertTexts::AlertText CompatibilityAlertCPY(std::int32_t newCompounding, std::int32_t payments,
                                             std::int32_t computeMethod);
MAlertTexts::AlertText CompatibilityAlertCM(std::int32_t compounding, std::int32_t payments,
                                            std::int32_t newComputeMethod);

// Which alert a choice raises: nothing outside the TValue modes or for an
// allowed pair. A new payment frequency ("Change" adopts CompatibleCPY), a
// new compounding frequency (the pop-up goes back), and the pair kept when
// the window finds itself in a TValue mode (CompatibleCPY is adopted).
std::optional<MAlertTexts::AlertText>
AlertForNewPPY(std::int32_t compounding, std::int32_t newPayments, std::int32_t computeMethod);
std::optional<MAlertTexts::AlertText>
AlertForNewCPY(std::int32_t newCompounding, std::int32_t payments, std::int32_t computeMethod);
std::optional<MAlertTexts::AlertText>
AlertForComputeMethod(std::int32_t compounding, std::int32_t payments, std::int32_t computeMethod);

} // namespace MTValue
