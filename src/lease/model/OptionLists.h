#pragma once
// The coded lists whose rows the payment-option sheets' pop-ups show. A code
// of a payment option is known when a row of its list carries it: the
// judgement of a lease and the options' descriptions both ask these lists,
// so what is calculated and what is described never part.
#include <cstdint>

namespace OptionLists {

inline constexpr std::int32_t kAdvance = 15;
inline constexpr std::int32_t kResidualType = 16;
inline constexpr std::int32_t kStepCount = 17;
inline constexpr std::int32_t kStepType = 19;
inline constexpr std::int32_t kResidualTiming = 27;
inline constexpr std::int32_t kSeasonalType = 28;
inline constexpr std::int32_t kStepPayments = 29;

} // namespace OptionLists
