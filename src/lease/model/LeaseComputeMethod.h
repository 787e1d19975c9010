#pragma once
// The compute methods a lease stores in its slot 24. Methods 3, 4 and 5 are
// the TValue modes; 3 is read from documents but never offered for choice.
#include <cstdint>

namespace LeaseComputeMethod {

inline constexpr std::int32_t kCompoundInterest = 0;
inline constexpr std::int32_t kActuarialInterest = 1;
inline constexpr std::int32_t kSimpleInterest = 2;
inline constexpr std::int32_t kCanadianSemiannual = 3;
inline constexpr std::int32_t kNormal = 4;
inline constexpr std::int32_t kUSRule = 5;

} // namespace LeaseComputeMethod
