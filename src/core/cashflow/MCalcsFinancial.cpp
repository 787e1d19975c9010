/*
 * Computes rates, growth and discount factors and series members as plain functions of their
 * arguments. The one shared state is the alert hook, which factorFV and factorPV call for a
 * compounding type they don't know before returning no factor.
 */
#include "core/cashflow/MCalcsFinancial.h"

#include "core/dates/ActuarialDaycount.h"

#include <cmath>
#include <utility>

namespace MCalcsFinancial {
namespace {

// Being local to the function, the hook is constructed on first use, so it can be bound even while
// other globals are still being initialized.
CalcAlertHook& AlertHook()
{
    static CalcAlertHook hook;
    return hook;
}

void InvalidCompounding(std::int32_t compType)
{
    if (const CalcAlertHook& hook = AlertHook())
        hook(kAlertInvalidCompounding, compType);
}

} // namespace

void SetCalcAlertHook(CalcAlertHook hook)
{
    AlertHook() = std::move(hook);
}

double iper(double r, std::int32_t a, std::int32_t b, std::int32_t /*unused*/)
{
    if (a == Compounding::kNone)
        return r;
    // As expm1 and log1p, so that the rate keeps the digits 1 + r would
    // round away.
    if (a == Compounding::kContinuous)
        return std::expm1(r / b);
    // e * b is a again, so the logarithm is of 1 + r/a: 12 % compounded 12 times, with b = 1,
    // gives 1.01^12 - 1, about 12.68 %.
    const double e = static_cast<double>(a) / b;
    return std::expm1(e * std::log1p(r / (e * b)));
}

std::optional<double> factorFV(double r, double t, std::int32_t compType)
{
    switch (compType) {
    case kSimple:
        return 1 + r * t;
    case kCompound:
    case kCompoundAlike:
        return std::pow(1 + r, t);
    case kContinuous:
        return std::exp(r * t);
    default:
        // PassSettings::GrowthOf calls factorFV for this alert alone and drops the result.
        InvalidCompounding(compType);
        return std::nullopt;
    }
}

std::optional<double> factorPV(double r, double t, std::int32_t compType)
{
    switch (compType) {
    case kSimple:
        return std::pow(1 + r * t, -1.0);
    case kCompound:
    case kCompoundAlike:
        return 1 / std::pow(1 + r, t);
    case kContinuous:
        return 1 / std::exp(r * t);
    default:
        InvalidCompounding(compType);
        return std::nullopt;
    }
}

// The first member has no step added: 100 with step 5 gives 110 for n = 3.
double nthPaymentLinearGradient(double first, double step, std::int32_t n)
{
    return first + step * (static_cast<double>(n) - 1);
}

double nthPaymentGeometricProgression(double first, double g, std::int32_t n)
{
    return first * std::pow(1 + g, static_cast<double>(n) - 1);
}

} // namespace MCalcsFinancial
