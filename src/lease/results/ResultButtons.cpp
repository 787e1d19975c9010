/*
 * Formats a lease's results once, in the constructor, and answers later requests from the stored
 * strings. An empty result means there is nothing to show and "?" that the figure is not known;
 * ClipBoardCopy refuses both and hands other values to ClipboardText, which arranges caption,
 * number and unit.
 */
#include "lease/results/ResultButtons.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/MTValue.h"

namespace {

const std::string kUnknown = "?";

bool Contains(const std::string& text, const std::string& part)
{
    // std::string::find reports an empty part as found at 0, so an empty unit has to be ruled out
    // first.
    return !part.empty() && text.find(part) != std::string::npos;
}

// The part must occur in the text: erase throws std::out_of_range when given npos. Callers test
// with Contains before.
void EraseFirst(std::string& text, const std::string& part)
{
    text.erase(text.find(part), part.size());
}

} // namespace

ResultButtons::ResultButtons(const LeaseModel& model, const LeaseSchedule& schedule,
                             const FieldValidity& fields)
{
    const CFLeaseRecord& lease = model.lease;
    // Set before the early return, so the buttons have captions even without results.
    captions_ = {PeriodicPaymentCaption(WholeNumber(lease.value[LeaseSlot::kPaymentsPerYear])),
                 "Amount financed:", "Total paid:", "Total interest:"};

    if (!fields.InputFilled() || model.paymentResult() == LeaseModel::PaymentResult::NotCalculated)
        return;
    const std::int32_t d = LeaseDecimals::Amounts(lease);
    const auto shown = [d](double value) { return MNumberFormatting::FormatDoubleWP(value, d); };
    const double financed = model.AmountFinanced();
    const bool valid = model.PaymentValid();
    results_[kPeriodicPayment] = valid ? shown(model.cf.variable()) : kUnknown;
    // Shown even when the payment is not valid, as it is not taken from the payment.
    results_[kAmountFinanced] = shown(financed);
    results_[kTotalPaid] = valid ? shown(schedule.TotalPaid()) : kUnknown;
    results_[kTotalInterest] = valid ? shown(schedule.TotalInterest()) : kUnknown;
}

std::string ResultButtons::PeriodicPaymentCaption(std::int32_t paymentsPerYear)
{
    const std::string named = MTValue::LabelPeriodicPayment(paymentsPerYear);
    return named.empty() ? "Periodic payment:" : named;
}

const std::string& ResultButtons::Caption(std::int32_t index) const
{
    // A static empty string gives the returned reference something that outlives the call.
    static const std::string kNone;
    return index >= 0 && index < kCount ? captions_[static_cast<std::size_t>(index)] : kNone;
}

const std::string& ResultButtons::Result(std::int32_t index) const
{
    static const std::string kNone;
    return index >= 0 && index < kCount ? results_[static_cast<std::size_t>(index)] : kNone;
}

std::optional<std::string> ResultButtons::ClipBoardCopy(std::int32_t index,
                                                        std::int32_t copyFormat) const
{
    const std::string& value = Result(index);
    if (value.empty() || value == kUnknown)
        return std::nullopt;
    // No unit texts are passed, so forms 0 to 2 all give the bare value and 3 to 5 the caption and
    // value.
    return ClipboardText(Caption(index), value, copyFormat);
}

std::optional<std::string> ClipboardText(const std::string& caption, const std::string& value,
                                         std::int32_t copyFormat, const std::string& currencyUnit,
                                         const std::string& percentageUnit)
{
    std::string number = value;
    std::string unit;
    if (Contains(number, percentageUnit)) {
        unit = "%";
        EraseFirst(number, percentageUnit);
    } else if (Contains(number, currencyUnit)) {
        // The currency text begins with the blank that parts it from the number.
        unit = currencyUnit.substr(1);
        EraseFirst(number, currencyUnit);
    }
    // Without a unit the separator vanishes too, which keeps stray blanks out of the forms that
    // name a unit.
    const std::string separator = unit.empty() ? "" : " ";
    // With caption "Total paid:", value "1,250.00 USD" and currency unit " USD", form 2 gives "USD
    // 1,250.00" and form 5 "Total paid: USD 1,250.00".
    switch (copyFormat) {
    case 0:
        return number;
    case 1:
        return number + separator + unit;
    case 2:
        return unit + separator + number;
    case 3:
        return caption + " " + number;
    case 4:
        return caption + " " + number + separator + unit;
    case 5:
        return caption + separator + unit + " " + number;
    default:
        return std::nullopt;
    }
}
