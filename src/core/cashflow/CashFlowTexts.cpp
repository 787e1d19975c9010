// Short texts that describe a cash flow's compute settings and its rates.
#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <cmath>

namespace {

// Tests a numeric range, so it relies on the order of the ComputeMethod constants: a method
// numbered between these two would count as one with a year length.
bool IsYearLengthMethod(std::int32_t computeMethod)
{
    return computeMethod >= ComputeMethod::kActuarial && computeMethod <= ComputeMethod::kCanadian;
}

// A rate in percent as the screen shows it; "?" when it cannot be computed
// (a year of 0 days, for one).
std::string RateText(double percent, std::int32_t decimals)
{
    if (!std::isfinite(percent))
        return "?";
    return MNumberFormatting::FormatDoubleWP(percent, decimals) + " %";
}

} // namespace

std::string CashFlow::GetDaycountDescription() const
{
    if (computeMethod() == ComputeMethod::kCompound)
        return MDaycount::DaycountDescription(daycount());
    if (IsYearLengthMethod(computeMethod()))
        return std::to_string(yearLength()) + " day year";
    return "";
}

// Branches on the same tests as GetDaycountDescription, so label and text are either both for day
// counts, both for year lengths or both empty. Change the two together.
std::string CashFlow::GetDaycountDescriptionLabel() const
{
    if (computeMethod() == ComputeMethod::kCompound)
        return "Day count convention:";
    if (IsYearLengthMethod(computeMethod()))
        return "Year length:";
    return "";
}

std::string CashFlow::GetDisplayText() const
{
    std::string method;
    const std::string year = std::to_string(yearLength()) + " day year, ";
    // Each text ends in ", " because the rounding mark is appended next, as in "Simple interest,
    // 360 day year, -/+". For a method not listed the text stays empty and the mark stands alone.
    switch (computeMethod()) {
    case ComputeMethod::kCompound:
        method = "Compound interest, " + MDaycount::DaycountDescription(daycount()) + ", ";
        break;
    case ComputeMethod::kActuarial:
        method = "Actuarial interest, " + year;
        break;
    case ComputeMethod::kSimple:
        method = "Simple interest, " + year;
        break;
    case ComputeMethod::kCanadian:
        method = "Canadian semiannual, " + year;
        break;
    default:
        break;
    }
    switch (roundingType()) {
    case MNumberFormatting::kRoundNone:
        return method + "~";
    case MNumberFormatting::kRoundToNearest:
        return method + "-/+";
    case MNumberFormatting::kRoundUp:
        return method + "+";
    case MNumberFormatting::kRoundDown:
        return method + "-";
    default:
        return method;
    }
}

std::string CashFlow::GetDailyRateLabel() const
{
    // Shows the divisor that GetDailyRate uses.
    return "Daily rate (" + std::to_string(daysPerYear()) + ")";
}

std::string CashFlow::GetDailyRate(std::int32_t decimals) const
{
    // Stays 0 for a compute method that neither branch handles, so a zero rate is shown, not "?".
    double percent = 0;
    if (computeMethod() == ComputeMethod::kCompound) {
        // These two settings have no compounding periods to convert from, so the rate is spread
        // evenly over the days. Otherwise iper converts it; it takes a fraction, hence the
        // division by 100 and the multiplication back to percent.
        if (cpy() == Compounding::kNone || cpy() == Compounding::kContinuous)
            percent = rate() / daysPerYear();
        else
            percent = 100 * MCalcsFinancial::iper(rate() / 100, cpy(), daysPerYear(), compType());
    } else if (IsYearLengthMethod(computeMethod())) {
        percent = rate() / daysPerYear();
    }
    return RateText(percent, decimals);
}

std::string CashFlow::GetPeriodicRate(std::int32_t decimals) const
{
    if (cpy() == Compounding::kNone || cpy() == Compounding::kContinuous)
        return "not applicable";
    // Daily compounding here follows the method's own year: 7.2 percent over 360 days gives 0.02,
    // matching GetDailyRate, where dividing by 365 would not.
    if (IsYearLengthMethod(computeMethod()) && cpy() == 365)
        return RateText(rate() / daysPerYear(), decimals);
    return RateText(rate() / cpy(), decimals);
}

std::string CashFlow::GetNAR(std::int32_t decimals) const
{
    return RateText(rate(), decimals);
}

std::string CashFlow::GetEAR(std::int32_t decimals) const
{
    // Unlike rate(), ear() is a fraction: 0.05 becomes 5 percent.
    return RateText(ear() * 100, decimals);
}
