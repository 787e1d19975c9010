// Solving and rounding the regular payment, the row amounts, the schedule
// pass and the APR of a lease without its points.
#include "lease/model/LeaseModel.h"

#include "core/dates/MNumberFormatting.h"
#include "core/plist/PlistText.h"
#include "lease/model/LeaseCodes.h"

#include <cmath>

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
    return lease.value[LeaseSlot::kAmount] * lease.value[LeaseSlot::kPoints] / 100;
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
    return true;
}
