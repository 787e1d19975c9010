// The bisection solvers: the unknown amount that settles a cash flow at its
// own rate, and the rate at which its amounts settle it. Each trial is one
// amortization pass; a pass that is not finite ends the search with the
// solver's failure value, since no bound it would drift to means anything.
#include "core/cashflow/CashFlowData.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/CashFlowDataRowFactors.h"

#include <cmath>

namespace {

// The largest lease amount the application accepts; the unknown amount is
// sought between minus and plus twice it.
constexpr double kMaximumAmount = 100'000'000;

// Rounds of halving after the first trial.
constexpr int kRounds = 61;

// The rate search covers 0 to 100 % a year.
constexpr double kHighestRate = 100;

double Tolerance(std::int32_t decimals, std::int32_t extraDecimals)
{
    return std::pow(10.0, -(static_cast<double>(decimals) + extraDecimals));
}

} // namespace

double CashFlowData::CalculateVarFV()
{
    if (Ubound() < 1)
        return 0;
    const double tolerance = Tolerance(Owner().roundingAmt(), accuracy_adjustment);
    const double low = -2 * kMaximumAmount;
    double high = 2 * kMaximumAmount;
    SetFractions();
    // The periods and the rate stay as they are through every trial, and so
    // do the factors.
    RowFactors factors(*this);

    const PassResult atHigh = Pass(high, kModeUnknown, factors);
    if (!atHigh.finite || atHigh.value < 0)
        return kUnknownOutOfReach;
    if (atHigh.value == 0)
        return high;

    double width = high - low;
    double trial = 0;
    for (int round = 0; round < kRounds; ++round) {
        width = width / 2;
        trial = high - width;
        const PassResult f = Pass(trial, kModeUnknown, factors);
        if (!f.finite)
            return kUnknownOutOfReach;
        if (f.value > 0)
            high = trial;
        else
            high = trial + width;
        if (std::abs(f.value) < tolerance || std::abs(width) < tolerance)
            return trial;
    }
    return trial;
}

double CashFlowData::CalculateIRR()
{
    if (Ubound() < 1)
        return kRateNoRows;
    const double tolerance = Tolerance(Owner().roundingPct(), accuracy_adjustment);
    SetFractions();
    // Measured anew for every trial rate, once per distinct period.
    RowFactors factors(*this);

    const PassResult atZero = Pass(0, kModeRate, factors);
    if (!atZero.finite)
        return kRateOutOfReach;
    // Amounts that repay the lease exactly (a 0 % lease's payments) leave the
    // sum's rounding noise, of either sign, far below the smallest amount:
    // they settle it without interest, never as a debt.
    if (std::abs(atZero.value) < Tolerance(Owner().roundingAmt(), accuracy_adjustment))
        return 0;
    if (atZero.value < 0)
        return kRateDebtWithoutInterest;

    double high = kHighestRate;
    double width = kHighestRate;
    // Set once a trial leaves a debt: from then on a settling rate lies
    // between the trial and the upper end. Until then every trial left money
    // over, and the rate may lie above the upper end.
    bool bracketed = false;
    for (int round = 0; round < kRounds; ++round) {
        width = width / 2;
        const double trial = high - width;
        const PassResult f = Pass(trial, kModeRate, factors);
        if (!f.finite)
            return kRateOutOfReach;
        if (!(f.value > 0)) {
            high = trial;
            bracketed = true;
        }
        if (std::abs(f.value) < tolerance || std::abs(width) < tolerance) {
            // A search that found a debt on its way has closed in on a rate
            // that settles the cash flow, however much a step of the width
            // moves a large or long balance, so its trial stands. One that
            // never did has only crept up to 100 %, and money over there,
            // however little, may stand for a rate well above it: the trial
            // stands only when the rate still shows as 100 % at the
            // percentage decimals, that is when the rate half a unit of the
            // last of them above 100 % leaves a debt.
            if (bracketed)
                return trial;
            const double highestShown =
                kHighestRate + Tolerance(Owner().roundingPct(), 0) / 2;
            const PassResult atHighestShown = Pass(highestShown, kModeRate, factors);
            if (!atHighestShown.finite || atHighestShown.value > 0)
                return kRateOutOfReach;
            return trial;
        }
    }
    return kRateOutOfReach;
}

std::int32_t CashFlowData::VarPrecision() const
{
    const CashFlow& cashFlow = Owner();
    return cashFlow.GetUnknownCount() > 0 ? cashFlow.roundingAmt() : 1;
}
