// The amortization pass: the period of every row, the row amounts with the
// unknown amount put in, and the walk over the rows that accrues interest on
// the running balance and applies each row by its event subtype.
#include "core/cashflow/CashFlowData.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/CashFlowDataRowFactors.h"
#include "core/cashflow/ExactInterest.h"
#include "core/cashflow/ExactShare.h"
#include "core/cashflow/MCashFlow.h"
#include "core/cashflow/PassSettings.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"

#include <cmath>
#include <stdexcept>

namespace {

std::int32_t SubtypeOf(std::int32_t type)
{
    return MCashFlow::EventSubType(type);
}

} // namespace

const CashFlow& CashFlowData::Owner() const
{
    if (owner == nullptr)
        throw std::logic_error("a cash-flow row table without its cash flow cannot calculate");
    return *owner;
}

std::int32_t CashFlowData::Sign(double value)
{
    return value < 0 ? -1 : 1;
}

bool CashFlowData::ApplyUSRule() const
{
    return PassSettings::Of(Owner()).usRule;
}

void CashFlowData::SetFractions()
{
    const CashFlow& cashFlow = Owner();
    const std::int32_t method = cashFlow.computeMethod();
    const std::int32_t daycount = cashFlow.daycount();
    const std::int32_t cpy = cashFlow.cpy();
    // One split for the whole call: a frequency it does not know leaves its
    // zero periods and odd days, which every row then takes.
    ActuarialDaycount split;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (method == ComputeMethod::kCompound) {
            fraction[i] = MDaycount::Daycount(daycount, daynumbers[i - 1], daynumbers[i]);
        } else {
            split.CalculateDaycount(daynumbers[i - 1], daynumbers[i], cpy);
            fractionP[i] = split.fullPeriods;
            fractionD[i] = split.oddDays;
        }
    }
}

ExactPeriod CashFlowData::ExactPeriodAt(std::int32_t index) const
{
    CheckIndex(index);
    const CashFlow& cashFlow = Owner();
    const auto i = static_cast<std::size_t>(index);
    ExactPeriod period;
    if (cashFlow.computeMethod() != ComputeMethod::kCompound) {
        period.periods = fractionP[i];
        period.oddDays = fractionD[i];
    } else if (i > 0) {
        // The very year fraction SetFractions measures, as its ratio.
        const MDaycount::YearRatio years =
            MDaycount::DaycountRatio(cashFlow.daycount(), daynumbers[i - 1], daynumbers[i]);
        period.yearsNumerator = years.numerator;
        period.yearsDenominator = years.denominator;
    }
    return period;
}

void CashFlowData::SetAmounts(double x)
{
    signchanges = 0;
    if (ids.empty())
        return;
    // The rows the schedule and the rate are priced from pay in the units
    // the cash flow rounds to: a share of the solved amount, or a figure
    // given with more decimals, is rounded as the solved amount was. The
    // solver's trial amounts are not. A rate change's value is a rate.
    // A share is worked from the decimals the share and the amount spell,
    // so that an exact half of a unit goes up as it shows.
    const bool carried = owner != nullptr && owner->roundingType() != MNumberFormatting::kRoundNone;
    const auto amountAt = [this, carried](std::size_t i) {
        const double amount = values[i] * variables[i];
        if (!carried || SubtypeOf(types[i]) == MCashFlow::kSubtypeRateChange)
            return amount;
        if (values[i] != 1 && variables[i] != 1)
            return ExactShare::Rounded(variables[i], values[i], owner->roundingAmt());
        return owner->CarriedAmount(amount);
    };
    if (SubtypeOf(types[0]) == MCashFlow::kSubtypeUnknown)
        variables[0] = x;
    amounts[0] = amountAt(0);
    double total = amounts[0];
    std::int32_t sign = Sign(total);
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const std::int32_t subtype = SubtypeOf(types[i]);
        // A balance date carries no amount of its own.
        if (subtype == MCashFlow::kSubtypeBalanceDate)
            continue;
        if (subtype == MCashFlow::kSubtypeUnknown)
            variables[i] = x;
        amounts[i] = amountAt(i);
        if (amounts[i] != 0) {
            total += amounts[i];
            if (Sign(total) != sign)
                ++signchanges;
            sign = Sign(total);
        }
    }
}

void CashFlowData::SetVarAmounts(double x)
{
    varsignchanges = 0;
    if (ids.empty())
        return;
    varamounts[0] = values[0] * (SubtypeOf(types[0]) == MCashFlow::kSubtypeUnknown ? x : 1.0);
    double total = varamounts[0];
    std::int32_t previousDay = daynumbers[0];
    std::int32_t sign = Sign(total);
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const std::int32_t subtype = SubtypeOf(types[i]);
        if (subtype == MCashFlow::kSubtypeBalanceDate)
            continue;
        varamounts[i] = subtype == MCashFlow::kSubtypeUnknown ? values[i] * x : values[i];
        total += varamounts[i];
        // Rows of one day count as one movement: no sign change between them.
        if (daynumbers[i] != previousDay && Sign(total) != sign)
            ++varsignchanges;
        sign = Sign(total);
        previousDay = daynumbers[i];
    }
}

void CashFlowData::SetScheduleRow(std::size_t row, double payment, double interest,
                                  double principal, double balance, double unpaid, double rate)
{
    screenpayment[row] = payment;
    screeninterest[row] = interest;
    screenprincipal[row] = principal;
    screenbalance[row] = balance - unpaid;
    screenrate[row] = rate;
    screenescrow[row] = unpaid;
}

double CashFlowData::CalculateCashflow(double x, std::int32_t mode)
{
    if (mode == kModeSchedule)
        SetFractions();
    RowFactors factors(*this);
    return Pass(x, mode, factors).value;
}

std::vector<double>* CashFlowData::AmountColumn(std::int32_t mode)
{
    switch (mode) {
    case kModeSchedule:
    case kModeRate:
        return &amounts;
    case kModeUnknown:
        return &varamounts;
    default:
        return nullptr;
    }
}

CashFlowData::PassResult CashFlowData::Pass(double x, std::int32_t mode, RowFactors& factors)
{
    const PassSettings settings = PassSettings::Of(Owner());
    double rate = 0;
    switch (mode) {
    case kModeSchedule:
    case kModeRate:
        rate = x;
        break;
    case kModeUnknown:
        rate = settings.rate;
        SetVarAmounts(x);
        break;
    default:
        break;
    }
    hasNegativeAmortization = false;
    if (ids.empty())
        return {-1, true};
    factors.MeasureAt(settings, rate);

    const bool usRule = settings.usRule;
    const bool schedule = mode == kModeSchedule || mode == kModeUnknown;
    // The rate search asks at what rate the amounts the rows carry repay the
    // cash flow: the rate of the payments as a user sees them paid. Rounding
    // each trial's interest as the schedule rounds it made the rate follow
    // the rounding method rather than the payments (round up and round down
    // gave one rate for payments a unit apart), so the search takes every
    // period's interest, and the balance it leaves, as they accrue.
    const bool rateSearch = mode == kModeRate;
    // Rows of a mode without an amount column have no amount, and keep none.
    std::vector<double>* const amountColumn = AmountColumn(mode);
    // The schedule's balances are whole numbers of the last decimal; a
    // trial amount's are not.
    const bool wholeBalance = mode == kModeSchedule;
    double balance = 0;
    double unpaid = 0;
    bool finite = true;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const bool later = i > 0;
        // Every subtype moves the balance by its principal (or leaves both).
        const double before = balance;
        const double unpaidBefore = unpaid;
        const PassSettings::Growth& growth = factors.Of(i);
        const double accrued = growth.value * balance;
        const double interest = rateSearch
            ? accrued
            : settings.RoundInterest(accrued, balance, growth, wholeBalance, factors.Rate(), -1,
                                     [&] { return ExactPeriodAt(static_cast<std::int32_t>(i)); });
        const double due = unpaid + interest;
        const double amount = amountColumn != nullptr ? (*amountColumn)[i] : 0.0;
        std::int32_t subtype = SubtypeOf(types[i]);
        // In the rate search an interest-only row pays the amount it carries,
        // the interest the schedule worked out for it at the cash flow's own
        // rate, as every other payment pays its amount: the interest of the
        // trial rate is no payment a user sees.
        if (rateSearch && subtype == MCashFlow::kSubtypeInterestOnly)
            subtype = MCashFlow::kSubtypeInflow;

        double payment = 0;
        double principal = 0;
        double newRate = 0;
        switch (subtype) {
        case MCashFlow::kSubtypeRateChange:
            // Every mode books the interest accrued up to the change; only the
            // schedule modes take the new rate, a rate search keeps its trial.
            newRate = amount;
            if (later && due < 0)
                hasNegativeAmortization = true;
            if (usRule && later && due < 0) {
                principal = 0;
                unpaid += interest;
            } else {
                principal = due;
                unpaid = 0;
            }
            balance += principal;
            break;
        case MCashFlow::kSubtypeInterestOnly:
            payment = -due;
            if (amountColumn != nullptr)
                (*amountColumn)[i] = payment;
            principal = 0;
            unpaid = 0;
            break;
        case MCashFlow::kSubtypeFixedPrincipal:
            principal = amount;
            payment = principal - due;
            balance += principal;
            unpaid = 0;
            break;
        case MCashFlow::kSubtypeOutflow:
            payment = amount;
            if (usRule) {
                principal = amount;
                unpaid = due;
            } else {
                principal = amount + due;
            }
            balance += principal;
            break;
        default: {
            payment = amount;
            if (later && amount + due < 0)
                hasNegativeAmortization = true;
            const PassSettings::Settlement settled = settings.Settle(amount, due, later);
            principal = settled.principal;
            unpaid = settled.unpaid;
            balance += principal;
            break;
        }
        }
        // To nearest rounds the sum, as it always has; round up and round
        // down take it as whole within the error of the terms it came from.
        if (mode == kModeSchedule)
            balance = settings.Round(
                balance, PassSettings::BalanceSource(before, amount, unpaidBefore, interest));
        finite =
            finite && std::isfinite(interest) && std::isfinite(balance) && std::isfinite(unpaid);

        if (schedule) {
            if (subtype == MCashFlow::kSubtypeRateChange) {
                rate = newRate;
                factors.MeasureAt(settings, rate);
            }
            SetScheduleRow(i, payment, interest, principal, balance, unpaid, rate);
        }
    }
    const double result = balance + unpaid;
    return {result, finite && std::isfinite(result)};
}
