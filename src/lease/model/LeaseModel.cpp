// The model's records, the cash flow's settings from the lease, and event
// lookups.
#include "lease/model/LeaseModel.h"

#include "core/dates/ActuarialDaycount.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Daily compounding, on which the TValue modes compute exact days.
constexpr std::int32_t kDays365 = 365;

} // namespace

LeaseModel::LeaseModel(const SettingsSnapshot& settings) : cf(settings)
{
    for (std::size_t slot :
         {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints, LeaseSlot::kPayments})
        last.value[slot] = -1;
}

std::int32_t LeaseModel::SlotWhole(std::size_t slot) const
{
    return WholeNumber(lease.value[slot]);
}

std::int32_t LeaseModel::AmountDecimals() const
{
    return LeaseDecimals::Amounts(lease);
}

std::int32_t LeaseModel::PercentageDecimals() const
{
    return LeaseDecimals::Percentages(lease);
}

double LeaseModel::LimitBase() const
{
    return OptionLimits::LimitBaseOf(lease);
}

void LeaseModel::SetCashFlowValues()
{
    const std::int32_t method = SlotWhole(LeaseSlot::kComputeMethod);
    const std::int32_t compounding = SlotWhole(LeaseSlot::kCompounding);
    const bool usRule = lease.valid[LeaseSlot::kUSRule];

    cf.setDaycount(SlotWhole(LeaseSlot::kDaycount));
    cf.setYearLength(SlotWhole(LeaseSlot::kYearLength));
    cf.setRoundingType(SlotWhole(LeaseSlot::kRoundingMethod));
    cf.setRate(lease.value[LeaseSlot::kRate]);
    cf.setRatePrecision(lease.precision[LeaseSlot::kRate]);
    cf.setRoundingAmt(AmountDecimals());
    cf.setRoundingPct(PercentageDecimals());
    cf.setAdjustDates(SlotWhole(LeaseSlot::kAdjustDates));

    // "Normal" is actuarial interest, "US rule" simple interest with the US
    // rule; both compute exact-day compounding on 365 days. Only compute
    // method 2 of its own takes the US rule from the lease's check box.
    switch (method) {
    case ComputeMethod::kCompound:
    case ComputeMethod::kActuarial:
        cf.setComputeMethod(method);
        cf.setUSRule(false);
        cf.setCpy(compounding);
        break;
    case ComputeMethod::kTValueNormal:
        cf.setComputeMethod(compounding == Compounding::kExactDays ? ComputeMethod::kSimple
                                                                   : ComputeMethod::kActuarial);
        cf.setUSRule(false);
        cf.setCpy(compounding == Compounding::kExactDays ? kDays365 : compounding);
        break;
    case ComputeMethod::kTValueUSRule:
        cf.setComputeMethod(ComputeMethod::kSimple);
        cf.setUSRule(true);
        cf.setCpy(compounding == Compounding::kExactDays ? kDays365 : compounding);
        break;
    default:
        cf.setComputeMethod(method);
        cf.setUSRule(usRule);
        cf.setCpy(compounding);
        break;
    }
}

void LeaseModel::SetTheme(std::int32_t theme)
{
    cf.setTheme(theme);
}

bool LeaseModel::PaymentValid() const
{
    return paymentResult_ == PaymentResult::Solved ||
        paymentResult_ == PaymentResult::NothingToSolve;
}

bool LeaseModel::AprValid() const
{
    // The rate solver's reserved answers are all negative.
    return PaymentValid() && std::isfinite(apr) && apr >= 0;
}

bool LeaseModel::GetEvent(std::int32_t id)
{
    const CashFlowEventsRecord* event = cf.GetEvent(id);
    if (event)
        eventRec = *event;
    else
        eventRec.reset();
    return eventRec.has_value();
}

bool LeaseModel::GetEventForRow(std::int32_t row)
{
    eventRec.reset();
    const std::int32_t index = EventIndexForRow(row);
    if (index < 0)
        return false;
    eventRec = cf.GetEventIndex(index);
    return true;
}

std::int32_t LeaseModel::EventIndexForRow(std::int32_t row) const
{
    if (row < 0 || row > cf.data.Ubound() ||
        rowEvents_.size() != static_cast<std::size_t>(cf.data.Ubound() + 1))
        return -1;
    const std::int32_t index = rowEvents_[static_cast<std::size_t>(row)];
    // The events changed since the rows were mapped: answer nothing rather
    // than another event.
    if (index > cf.GetEventCount() || cf.GetEventID(index) != cf.data.GetID(row))
        return -1;
    return index;
}
