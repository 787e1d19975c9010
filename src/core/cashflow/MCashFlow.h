#pragma once
// Event type codes: code = 10 x subtype + main type. Main types: 2 single
// amount, 4 periodic series. Subtypes: 0 outflow, 3 inflow, 4 interest only,
// 5 fixed principal, 6 unknown, 7 rate change, 9 balance date.
#include <cstdint>

namespace MCashFlow {

inline constexpr std::int32_t kMainTypeSingle = 2;
inline constexpr std::int32_t kMainTypePeriodic = 4;

inline constexpr std::int32_t kSubtypeOutflow = 0;
inline constexpr std::int32_t kSubtypeInflow = 3;
inline constexpr std::int32_t kSubtypeInterestOnly = 4;
inline constexpr std::int32_t kSubtypeFixedPrincipal = 5;
inline constexpr std::int32_t kSubtypeUnknown = 6;
inline constexpr std::int32_t kSubtypeRateChange = 7;
inline constexpr std::int32_t kSubtypeBalanceDate = 9;

// The code of an event of the subtype and main type.
constexpr std::int32_t EventType(std::int32_t subtype, std::int32_t mainType)
{
    return 10 * subtype + mainType;
}

inline constexpr std::int32_t kSingleOutflow = EventType(kSubtypeOutflow, kMainTypeSingle);
inline constexpr std::int32_t kSingleInflow = EventType(kSubtypeInflow, kMainTypeSingle);
inline constexpr std::int32_t kSingleInterestOnly =
    EventType(kSubtypeInterestOnly, kMainTypeSingle);
inline constexpr std::int32_t kSingleFixedPrincipal =
    EventType(kSubtypeFixedPrincipal, kMainTypeSingle);
inline constexpr std::int32_t kSingleUnknown = EventType(kSubtypeUnknown, kMainTypeSingle);
inline constexpr std::int32_t kSingleRateChange = EventType(kSubtypeRateChange, kMainTypeSingle);
inline constexpr std::int32_t kSingleBalanceDate = EventType(kSubtypeBalanceDate, kMainTypeSingle);
inline constexpr std::int32_t kPeriodicOutflow = EventType(kSubtypeOutflow, kMainTypePeriodic);
inline constexpr std::int32_t kPeriodicInflow = EventType(kSubtypeInflow, kMainTypePeriodic);
inline constexpr std::int32_t kPeriodicInterestOnly =
    EventType(kSubtypeInterestOnly, kMainTypePeriodic);
inline constexpr std::int32_t kPeriodicFixedPrincipal =
    EventType(kSubtypeFixedPrincipal, kMainTypePeriodic);
inline constexpr std::int32_t kPeriodicUnknown = EventType(kSubtypeUnknown, kMainTypePeriodic);
inline constexpr std::int32_t kPeriodicBalanceDate =
    EventType(kSubtypeBalanceDate, kMainTypePeriodic);

// The code modulo 10 (truncating, as signed integer division does).
inline std::int32_t EventMainType(std::int32_t code)
{
    return code % 10;
}

// Whether the code is a periodic series.
inline bool IsPeriodic(std::int32_t code)
{
    return EventMainType(code) == kMainTypePeriodic;
}

// The code divided by 10, fraction dropped.
inline std::int32_t EventSubType(std::int32_t code)
{
    return code / 10;
}

// Number of the picture that stands for an event of this code.
std::int32_t EventTypeIcon(std::int32_t code);

} // namespace MCashFlow
