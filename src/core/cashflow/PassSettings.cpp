#include "core/cashflow/PassSettings.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/ActuarialDaycount.h"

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

double PassSettings::Factor(double ratePercent, double effective, double fraction,
                            std::int32_t periods, std::int32_t oddDays) const
{
    if (computeMethod == ComputeMethod::kCompound) {
        // The cash flow only ever gives a known compounding type; should it
        // not, the pass is not finite and the solvers report their failure.
        return MCalcsFinancial::factorFV(effective, fraction, compType)
            .value_or(std::numeric_limits<double>::quiet_NaN());
    }
    return ActuarialDaycount().InterestFactor(ratePercent / 100, periods, oddDays, cpy, yearLength,
                                              computeMethod, false);
}
