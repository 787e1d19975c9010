// What a lease window's input handlers store in the lease, and the defaults
// of a new document: the part of typing a lease that touches no widget.
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/WholeNumber.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Marks a slot as not valid or not yet entered in the values last reported.
constexpr double kNoValue = -1;

// How often one request may run the calculation: once, and again for
// requests that arrived meanwhile, so that a calculation whose own steps
// keep asking for another cannot run for ever.
constexpr int kMaxCalculationRounds = 3;

} // namespace

std::int32_t LeaseWindowDocument::AmountDecimals() const
{
    return LeaseDecimals::Amounts(model_.lease);
}

std::int32_t LeaseWindowDocument::PercentageDecimals() const
{
    return LeaseDecimals::Percentages(model_.lease);
}

bool LeaseWindowDocument::NumberInputChanged(std::size_t slot, bool valid, double fieldValue,
                                             std::optional<std::int32_t> decimals,
                                             bool remembersTyped)
{
    CFLeaseRecord& lease = model_.lease;
    double& last = model_.last.value[slot];
    lease.valid[slot] = valid;
    lease.unreadable[slot] = false;
    if (!valid) {
        // The number stays; only its flag says that the field holds none.
        last = kNoValue;
        return true;
    }
    const double stored = decimals
        ? MNumberFormatting::RoundValue(fieldValue, *decimals, MNumberFormatting::kRoundToNearest)
        : fieldValue;
    lease.value[slot] = stored;
    if (last == stored)
        return false;
    last = remembersTyped ? fieldValue : stored;
    return true;
}

bool LeaseWindowDocument::DateInputChanged(std::size_t slot, bool isValidDate,
                                           std::int32_t dayNumber)
{
    double& last = model_.last.value[slot];
    model_.lease.valid[slot] = isValidDate;
    model_.lease.unreadable[slot] = false;
    if (!isValidDate) {
        last = kNoValue;
        return true;
    }
    model_.lease.value[slot] = dayNumber;
    if (last == dayNumber)
        return false;
    last = dayNumber;
    return true;
}

void LeaseWindowDocument::StoreFieldValue(std::size_t slot, bool valid, double fieldValue,
                                          std::optional<std::int32_t> decimals)
{
    CFLeaseRecord& lease = model_.lease;
    lease.valid[slot] = valid;
    lease.unreadable[slot] = false;
    if (valid)
        lease.value[slot] = decimals
            ? MNumberFormatting::RoundValue(fieldValue, *decimals,
                                            MNumberFormatting::kRoundToNearest)
            : fieldValue;
    model_.last.value[slot] = valid ? lease.value[slot] : kNoValue;
    emit changed();
}

void LeaseWindowDocument::ForgetReportedValue(std::size_t slot)
{
    model_.last.value[slot] = kNoValue;
}

std::int32_t LeaseWindowDocument::DeferFirstPayment(std::int32_t months)
{
    CFLeaseRecord& lease = model_.lease;
    lease.value[LeaseSlot::kDeferment] = months;
    emit changed();
    // Whole months from the lease date; the lease's rule keeps a month end at
    // the month end, and a day the target month lacks becomes its last day.
    return MDates::AdjustDate(WholeNumber(lease.value[LeaseSlot::kLeaseDate]), 12, months,
                              WholeNumber(lease.value[LeaseSlot::kAdjustDates]));
}

void LeaseWindowDocument::SetDefaultValues(const SettingsSnapshot& settings, std::int32_t today,
                                           const PrintDefaults& printDefaults)
{
    CFLeaseRecord& lease = model_.lease;
    lease.value[LeaseSlot::kComputeMethod] = settings.computeMethod;
    lease.value[LeaseSlot::kDaycount] = settings.dayCount;
    lease.value[LeaseSlot::kYearLength] = settings.yearLength;
    lease.value[LeaseSlot::kRoundingMethod] = settings.roundingType;
    lease.value[LeaseSlot::kPercentageDecimals] = settings.percentageDecimals;
    lease.value[LeaseSlot::kAmountDecimals] = settings.amountDecimals;
    lease.value[LeaseSlot::kAdjustDates] = settings.adjustDates;
    // The TValue modes (and the Canadian method) keep month ends and round
    // to nearest whatever the settings say; only the US-rule mode has the US
    // rule on. Simple interest takes the US rule the settings give it.
    switch (settings.computeMethod) {
    case ComputeMethod::kSimple:
        lease.valid[LeaseSlot::kUSRule] = settings.usRule;
        break;
    case ComputeMethod::kCanadian:
    case ComputeMethod::kTValueNormal:
    case ComputeMethod::kTValueUSRule:
        lease.value[LeaseSlot::kAdjustDates] = MDates::kAdjustEndOfMonth;
        lease.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundToNearest;
        lease.valid[LeaseSlot::kUSRule] = settings.computeMethod == ComputeMethod::kTValueUSRule;
        break;
    default:
        break;
    }
    lease.value[LeaseSlot::kCompounding] = settings.compounding;
    lease.value[LeaseSlot::kPaymentsPerYear] = settings.paymentsPerYear;

    lease.value[LeaseSlot::kLeaseDate] = today;
    lease.valid[LeaseSlot::kLeaseDate] = true;
    model_.last.value[LeaseSlot::kLeaseDate] = today;
    lease.value[LeaseSlot::kPrintDate] = today;
    lease.valid[LeaseSlot::kPrintDate] = true;

    // The record takes the print items itself rather than through the print
    // page's change handling, so that it agrees with the boxes whether or
    // not setting a box raises a change.
    for (std::size_t item = 0; item <= LeasePrintItem::kDetails; ++item)
        lease.printit[item] = printDefaults.print[item];
    for (const std::size_t item : {LeasePrintItem::kTitle, LeasePrintItem::kPreparedBy,
                                   LeasePrintItem::kPreparedFor, LeasePrintItem::kNote})
        lease.printingstring[item] = printDefaults.text[item];
    emit changed();
}

void LeaseWindowDocument::RememberSettings(const std::string& dateFormat,
                                           const std::string& decimalSeparator)
{
    const CFLeaseRecord& lease = model_.lease;
    state.lastAmtRounding = WholeNumber(lease.value[LeaseSlot::kAmountDecimals]);
    state.lastPctRounding = WholeNumber(lease.value[LeaseSlot::kPercentageDecimals]);
    state.lastdecsep = decimalSeparator;
    state.lastdateformat = dateFormat;
    state.lastComputeMethod = WholeNumber(lease.value[LeaseSlot::kComputeMethod]);
    state.lastPreferenceChanges = MGlobalsAndConstants::gPreferenceChanges;
    state.lastMinimumNumberOfPayments = model_.MinimumNumberOfPayments();
    state.lastMinimumLeaseAmount = model_.MinimumLeaseAmount();
}

bool LeaseWindowDocument::RequestCalculation(const std::function<void()>& calculation)
{
    if (requestRunning_) {
        requestPending_ = true;
        return false;
    }
    const QScopedValueRollback running(requestRunning_, true);
    requestPending_ = true;
    for (int round = 0; round < kMaxCalculationRounds && requestPending_; ++round) {
        requestPending_ = false;
        calculation();
    }
    requestPending_ = false;
    return true;
}
