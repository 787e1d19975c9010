#pragma once
// Rate arithmetic of the cash flow and its engine: the effective rate of a
// period, the growth and discount factors of one interval under a
// compounding type, and the n-th member of a growing payment series.
// Rates are fractions (5 % is 0.05), times are in years.
#include <cstdint>
#include <functional>
#include <optional>

namespace MCalcsFinancial {

// Compounding types of factorFV and factorPV.
inline constexpr std::int32_t kSimple = 1;
inline constexpr std::int32_t kCompound = 2;
inline constexpr std::int32_t kCompoundAlike = 3; // same formula as kCompound
inline constexpr std::int32_t kContinuous = 4;

// Alert number raised for a compounding type outside 1..4; the value passed
// with it is that type.
inline constexpr std::int32_t kAlertInvalidCompounding = 1;

// Where the calculation alerts go. The application binds this to its numbered
// alerts; until then alerts go nowhere. An empty hook unbinds.
using CalcAlertHook = std::function<void(std::int32_t alertNumber, std::int32_t value)>;
void SetCalcAlertHook(CalcAlertHook hook);

// Effective rate of one of b equal periods of a year for the nominal annual
// rate r compounded a times a year: r itself for a = 0, e^(r/b) - 1 for
// a = 999 (continuous), else (1 + r/a)^(a/b) - 1. The fourth argument is
// not used. b must not be 0.
double iper(double r, std::int32_t a, std::int32_t b, std::int32_t unused);

// Growth factor of one unit over t years at the rate r. An unknown
// compounding type raises the alert and yields no factor, so that no
// calculation goes on with a made-up one.
std::optional<double> factorFV(double r, double t, std::int32_t compType);

// Discount factor over t years: the inverse of factorFV.
std::optional<double> factorPV(double r, double t, std::int32_t compType);

// Member n (counting from 1) of a series that grows by a fixed step.
double nthPaymentLinearGradient(double first, double step, std::int32_t n);

// Member n (counting from 1) of a series that grows by the fraction g.
double nthPaymentGeometricProgression(double first, double g, std::int32_t n);

} // namespace MCalcsFinancial
