// The cash flow valued as a whole: net future values on the last row's day
// (at a rate, with a trial unknown amount, at a trial rate) and present
// values on the first row's day. The net-future-value walks apply the rows
// much as the amortization pass does, but the interest column holds the
// interest due, and outflows pass the same shortfall test as other rows.
#include "core/cashflow/CashFlowData.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/CashFlowDataRowFactors.h"
#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/MCashFlow.h"
#include "core/cashflow/PassSettings.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"

#include <limits>

double CashFlowData::CalculateNFV(double rate)
{
    hasNegativeAmortization = false;
    SetFractions();
    if (ids.empty())
        return -1;
    return NetFutureValue(rate, kModeSchedule);
}

double CashFlowData::CalculateVarNFV(double amount)
{
    // Cleared like every other pass, so that the flag tells of this one.
    hasNegativeAmortization = false;
    if (ids.empty())
        return -1;
    SetVarAmounts(amount);
    return NetFutureValue(Owner().rate(), kModeUnknown);
}

double CashFlowData::CalculateNFVirr(double rate)
{
    hasNegativeAmortization = false;
    if (ids.empty())
        return -1;
    return NetFutureValue(rate, kModeRate);
}

double CashFlowData::NetFutureValue(double startRate, std::int32_t mode)
{
    const PassSettings settings = PassSettings::Of(Owner());
    const bool atRate = mode == kModeSchedule;
    double rate = startRate;
    RowFactors factors(*this);
    factors.MeasureAt(settings, rate);
    // The balances are rounded, and so whole numbers of the last decimal,
    // except in the unknown amount's trials.
    const bool wholeBalance = mode != kModeUnknown;
    double balance = 0; // B
    double unpaid = 0;  // S, held apart under the US rule
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto row = static_cast<std::int32_t>(i);
        const std::int32_t subtype = MCashFlow::EventSubType(types[i]);
        const bool rateChange = subtype == MCashFlow::kSubtypeRateChange;
        // A rate search keeps its trial rate over a rate change, which it
        // passes over as a whole.
        if (rateChange && mode == kModeRate)
            continue;

        double payment = GetAmountAtIndex(row, mode); // W
        double newRate = 0;                           // X
        if (rateChange) {
            newRate = payment;
            payment = 0;
        }
        // What the row's balance is added from (PassSettings::BalanceSource).
        const double before = balance;
        const double unpaidBefore = unpaid;
        const double amount = payment;
        const PassSettings::Growth& growth = factors.Of(i);
        const double accrued = balance * growth.value;
        const double interest =
            settings.RoundInterest(accrued, balance, growth, wholeBalance, factors.Rate(), 1,
                                   [&] { return ExactPeriodAt(static_cast<std::int32_t>(i)); });
        const double due = interest + unpaid; // T
        if (subtype == MCashFlow::kSubtypeInterestOnly) {
            payment = -due;
            SetAmountAtIndex(row, payment, mode);
        }

        double principal = 0; // P
        const bool shortfall = i > 0 && payment + due < 0;
        if (subtype == MCashFlow::kSubtypeFixedPrincipal) {
            principal = payment;
            payment = principal - due;
            balance = balance + principal;
            unpaid = 0;
        } else if (shortfall && settings.usRule && subtype == MCashFlow::kSubtypeOutflow) {
            hasNegativeAmortization = true;
            unpaid = due;
            principal = payment;
            balance = balance + principal;
        } else {
            if (shortfall)
                hasNegativeAmortization = true;
            const PassSettings::Settlement settled = settings.Settle(payment, due, i > 0);
            principal = settled.principal;
            unpaid = settled.unpaid;
            balance = balance + principal;
        }
        if (mode != kModeUnknown)
            balance = settings.Round(
                balance, PassSettings::BalanceSource(before, amount, unpaidBefore, interest));
        if (rateChange) {
            rate = newRate;
            factors.MeasureAt(settings, rate);
        }
        if (atRate)
            SetScheduleRow(i, payment, due, principal, balance, unpaid, rate);
    }
    return balance + unpaid;
}

double CashFlowData::CalculateNPVForIndex(double amount, double rate, std::int32_t index)
{
    const std::int32_t last = Ubound();
    if (last < 0 || index > last)
        return -1;
    const CashFlow& cashFlow = Owner();
    const double effective = PassSettings::Of(cashFlow).Effective(rate);
    double years = 0;
    switch (cashFlow.computeMethod()) {
    case ComputeMethod::kCompound:
        years = MDaycount::Daycount(cashFlow.daycount(), daynumbers.front(), GetDaynumber(index));
        break;
    case ComputeMethod::kActuarial:
    case ComputeMethod::kSimple:
    case ComputeMethod::kCanadian:
        years = ActuarialDaycount().YearFraction(daynumbers.front(), GetDaynumber(index),
                                                 cashFlow.cpy(), cashFlow.daysPerYear());
        break;
    default:
        break;
    }
    return amount *
        MCalcsFinancial::factorPV(effective, years, cashFlow.compType())
            .value_or(std::numeric_limits<double>::quiet_NaN());
}

double CashFlowData::CalculateNPVfromNFV(double value, double rate)
{
    return CalculateNPVForIndex(value, rate, Ubound());
}

double CashFlowData::CalculateNPV(double rate)
{
    if (ids.empty())
        return -1;
    // Interest-only rows are worth the interest due at this rate, which the
    // schedule pass writes into their amounts.
    if (Owner().HasInterestOnlyEvents())
        CalculateCashflow(rate, kModeSchedule);
    double sum = 0;
    for (std::int32_t i = 0; i <= Ubound(); ++i)
        sum += CalculateNPVForIndex(amounts[static_cast<std::size_t>(i)], rate, i);
    return sum;
}

bool CashFlowData::HasUSRuleConditions() const
{
    return Owner().cpy() == Compounding::kNone;
}
