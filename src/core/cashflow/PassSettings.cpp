#include "core/cashflow/PassSettings.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/InterestGrowth.h"

#include <cmath>

#include <limits>

PassSettings PassSettings::Of(const CashFlow& cashFlow)
{
    PassSettings s;
    s.rate = cashFlow.rate();
    s.cpy = cashFlow.cpy();
    s.computeMethod = cashFlow.computeMethod();
    s.daycount = cashFlow.daycount();
    s.yearLength = cashFlow.yearLength();
    s.roundingType = cashFlow.roundingType();
    s.roundingAmt = cashFlow.roundingAmt();
    s.roundingPower = MNumberFormatting::PowerOfTen(s.roundingAmt);
    s.compType = cashFlow.compType();
    s.usRule = cashFlow.USRule() && s.computeMethod == ComputeMethod::kSimple;
    return s;
}

double PassSettings::Effective(double ratePercent) const
{
    return MCalcsFinancial::iper(ratePercent / 100, cpy, 1, MCalcsFinancial::kCompound);
}

PassSettings::Growth PassSettings::GrowthOf(double ratePercent, double fraction,
                                            std::int32_t periods, std::int32_t oddDays) const
{
    using Math = InterestGrowth::DoubleMath;
    const double r = ratePercent / 100;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    double growth = 0;
    // The logarithm of a year's growth, which a year fraction's error is
    // carried by; none for the whole numbers of the other methods.
    double logOfYear = 0;
    if (computeMethod == ComputeMethod::kCompound) {
        if (!InterestGrowth::OfYears<Math>(r, cpy, fraction, compType, growth)) {
            // The cash flow only ever gives a known compounding type; should
            // it not, the alert is raised and the pass is not finite.
            MCalcsFinancial::factorFV(r, fraction, compType);
            return {kNaN, kNaN};
        }
        logOfYear = std::fabs(cpy == Compounding::kNone         ? std::log1p(r)
                                  : cpy == Compounding::kContinuous ? r
                                                                    : cpy * std::log1p(r / cpy));
    } else {
        growth = InterestGrowth::OfSplit<Math>(r, periods, oddDays, cpy, yearLength, computeMethod,
                                               false);
    }
    // The error, proven step by step with 2^-53 the unit (u): the rate's
    // double lies within 2u of its decimal; each division, product and
    // libm call (log1p, expm1: within a unit in the last place, 2u) adds
    // its own; log1p carries its argument's relative error at most
    // 1/(1 + x) times, expm1 at most 1 + |y| times, and so does a sum of
    // terms of one sign. That is at most some 12u (1 + |y|)(1 + |log of a
    // year|)/(1 + r) of the growth; 16 are taken. Under compound interest
    // the year fraction, added from up to three terms that each round,
    // lies within 4u (|t| + 4) of its ratio, which moves the growth by at
    // most (1 + |g|) (e^|log of a year| - 1) times as much.
    const double u = 0x1p-53;
    const double carried = r < 0 ? 1 / (1 + r) : 1.0;
    if (!(carried > 0) || !std::isfinite(growth))
        return {growth, kNaN};
    const double relative =
        16 * u * carried * (1 + std::fabs(std::log1p(growth))) * (1 + logOfYear);
    // A year fraction of zero is exact: only equal days give one, and any
    // other fraction lies 1/(366 × 365) or more from zero.
    const double fromYears = fraction == 0
        ? 0.0
        : (1 + std::fabs(growth)) * std::expm1(logOfYear) * 4 * u * (std::fabs(fraction) + 4);
    return {growth, std::fabs(growth) * relative + fromYears};
}
