// Solving and rounding the regular payment, the row amounts, the schedule
// pass and the APR of a lease without its points: the rate of the payments
// as the schedule shows them.
#include "lease/model/LeaseModel.h"

#include "core/cashflow/ExactShare.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/MNumberFormatting.h"
#include "core/plist/PlistText.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/ScheduleRounding.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

void LeaseModel::CalculateLease()
{
    SetCashFlowValues();
    // A code the calculation has no meaning for gives no figure: the results
    // stay empty, as for a lease not yet complete, and no events are built.
    if (LeaseCodes::UnknownSetting(lease)) {
        ForgetCalculation();
        return;
    }
    AddLeaseEvents();
    EventsChanged();
}

void LeaseModel::EventsChanged()
{
    // Nor are the events that stand solved under such a code.
    if (LeaseCodes::UnknownSetting(lease)) {
        ForgetCalculation();
        return;
    }
    datacount = cf.data.Ubound() + 1;
    CalculateAndSetVariable();
    CalculateAmounts();
    CalculateSchedule();
    CalculateAPR();
}

void LeaseModel::ForgetCalculation()
{
    ClearResults();
    cf.DeleteAllEvents();
    cf.setVariable(0);
    rowEvents_.clear();
    eventRec.reset();
    datacount = 0;
    apr = 0;
}

void LeaseModel::CalculateAndSetVariable()
{
    if (eventsRefused_) {
        // A lease without all of its payments has no payment to show.
        cf.setVariable(0);
        paymentResult_ = PaymentResult::EventsRefused;
        return;
    }
    if (cf.GetUnknownCount() == 0) {
        // Nothing is a share of the payment: there is no payment to solve,
        // and none of an earlier calculation may stand for this one.
        cf.setVariable(0);
        paymentResult_ = PaymentResult::NothingToSolve;
        return;
    }
    double payment = cf.data.CalculateVarFV();
    if (cf.data.Ubound() < 1)
        paymentResult_ = PaymentResult::TooFewRows;
    else if (payment == CashFlowData::kUnknownOutOfReach || !std::isfinite(payment))
        paymentResult_ = PaymentResult::OutOfReach;
    else if (payment == CashFlowData::kUnknownAtUpperBound && !OnlyTheBoundSettles())
        paymentResult_ = PaymentResult::Indeterminate;
    else
        paymentResult_ = PaymentResult::Solved;
    // The rounding method decides only whether the payment is rounded; it is
    // always rounded to nearest.
    const bool rounded = cf.roundingType() != MNumberFormatting::kRoundNone;
    if (rounded)
        payment = MNumberFormatting::ShownValue(payment, AmountDecimals());
    cf.setVariable(payment);
    // The decimals of the payment, with which the companion documents write
    // it: those it was rounded to, or those it needs.
    cf.setVariablePrecision(rounded ? AmountDecimals()
                                    : MNumberFormatting::PrecisionValue(payment));
}

bool LeaseModel::OnlyTheBoundSettles()
{
    // A larger payment never leaves more owed. When a payment of 0 leaves a
    // debt, the bound that settles the lease is its payment; when a payment
    // of 0 settles it too, every payment does, and none is the lease's.
    return cf.data.CalculateCashflow(0, CashFlowData::kModeUnknown) < 0;
}

void LeaseModel::CalculateAmounts()
{
    if (datacount > 0)
        cf.data.SetAmounts(cf.variable());
}

void LeaseModel::CalculateSchedule()
{
    if (datacount > 0)
        cf.data.CalculateCashflow(cf.rate(), CashFlowData::kModeSchedule);
}

double LeaseModel::PointsAmount() const
{
    return PercentOfAmount(lease.value[LeaseSlot::kPoints]);
}

double LeaseModel::PercentOfAmount(double percent) const
{
    const double amount = lease.value[LeaseSlot::kAmount];
    const double share = amount * percent / 100;
    if (cf.roundingType() == MNumberFormatting::kRoundNone)
        return share;
    // The rows pay the share rounded from its double (CashFlow::CarriedAmount)
    // and the payment is solved on the double itself. Where the exact share
    // rounds otherwise (an exact half the double holds a hair below), the
    // share is the exact one, rounded.
    const double exact = ExactShare::PercentOf(amount, percent, cf.roundingAmt());
    return cf.CarriedAmount(share) == exact ? share : exact;
}

double LeaseModel::AmountFinanced() const
{
    const double amount = lease.value[LeaseSlot::kAmount];
    if (cf.roundingType() == MNumberFormatting::kRoundNone)
        return amount * (lease.value[LeaseSlot::kPoints] / 100 + 1);
    // A lease without points has no points row.
    const double points = PointsAmount();
    return cf.CarriedAmount(amount) + (points > 0 ? cf.CarriedAmount(points) : 0);
}

void LeaseModel::CalculateAPR()
{
    if (!AprCashFlow(aprCashFlow_)) {
        // Without every event of the lease there is no rate of the lease.
        apr = CashFlowData::kRateOutOfReach;
        return;
    }
    apr = aprCashFlow_.data.CalculateIRR();
    // Payments that leave a balance owed, or paid over, beyond what the
    // rounding explains do not repay the lease: the rate that would count
    // the balance as forgiven (or the overpayment as interest) is no rate
    // the schedule stands behind, so the lease has no APR.
    if (apr >= 0 && !ScheduleRounding::Settled(cf.data, cf.roundingAmt()))
        apr = CashFlowData::kRateOutOfReach;
}

bool LeaseModel::AprCashFlow(CashFlow& copy) const
{
    // The rows are mapped to their events: the copy takes them as they are
    // rather than stepping every series again.
    if (!cf.CopyTo(copy, rowEvents_))
        return false;
    // The copy's ids are the events' positions; the first event that is the
    // points goes, found among the events rather than the rows.
    for (std::int32_t i = 0; i <= copy.GetEventCount(); ++i) {
        if (PlistText::SameText(copy.GetEventIndex(i).comment, "points")) {
            copy.DeleteEvent(copy.GetEventID(i));
            break;
        }
    }
    copy.data.SetAmounts(cf.variable());
    return PayAsScheduled(copy);
}

bool LeaseModel::PayAsScheduled(CashFlow& copy) const
{
    // SetAmounts gave every row the amount its row of the schedule carries,
    // but for the payments the schedule pass works out itself: an
    // interest-only row pays the interest due, and the closed last row the
    // leftover of the rounding as well.
    const std::int32_t last = cf.data.Ubound();
    const bool closed = last >= 0 && ScheduleRounding::Settled(cf.data, cf.roundingAmt());
    // The window's rows of each event and day, in their order. The copy
    // numbers its events by their position here; the rows of one event on
    // one day stand in the same order in both.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>> rowsOf;
    for (std::int32_t r = 0; r <= last; ++r)
        rowsOf[{cf.data.GetID(r), cf.data.GetDaynumber(r)}].push_back(r);
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> matched;
    for (std::int32_t k = 0; k <= copy.data.Ubound(); ++k) {
        const CashFlowDataRecord row = copy.data.Get(k);
        if (row.id < 0 || row.id > cf.GetEventCount())
            return false;
        const std::pair key {cf.GetEventID(row.id), row.daynumber};
        const auto rows = rowsOf.find(key);
        std::size_t& taken = matched[key];
        if (rows == rowsOf.end() || taken == rows->second.size())
            return false;
        const std::int32_t r = rows->second[taken++];
        const std::int32_t subtype = MCashFlow::EventSubType(row.type);
        double amount = row.amount;
        if (subtype == MCashFlow::kSubtypeInterestOnly)
            amount = cf.data.GetAmountAtIndex(r, CashFlowData::kModeSchedule);
        if (r == last && closed && subtype != MCashFlow::kSubtypeOutflow)
            amount -= ScheduleRounding::Owed(cf.data.Get(r));
        copy.data.SetAmountAtIndex(k, amount, CashFlowData::kModeRate);
    }
    return true;
}
