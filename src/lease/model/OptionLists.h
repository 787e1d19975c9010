#pragma once
// The numbers of the coded lists whose rows the pop-ups of the lease window,
// its sheets and Preferences show. A code is known when a row of its list
// carries it: the judgement of a lease, the texts that describe it and the
// pop-ups all ask these lists, so what is calculated, described and shown
// never part.
#include <cstdint>

namespace OptionLists {

// The compute options and the frequencies.
inline constexpr std::int32_t kCompoundInterest = 8; // compounding under compound interest
inline constexpr std::int32_t kPaymentFrequency = 9;
inline constexpr std::int32_t kAdjustDates = 22;
inline constexpr std::int32_t kRoundingMethod = 24;
inline constexpr std::int32_t kDayCount = 25;
inline constexpr std::int32_t kComputeMethod = 30;
inline constexpr std::int32_t kYearLength = 31;

// The payment options.

inline constexpr std::int32_t kAdvance = 15;
inline constexpr std::int32_t kResidualType = 16;
inline constexpr std::int32_t kStepCount = 17;
inline constexpr std::int32_t kStepType = 19;
inline constexpr std::int32_t kResidualTiming = 27;
inline constexpr std::int32_t kSeasonalType = 28;
inline constexpr std::int32_t kStepPayments = 29;

} // namespace OptionLists
