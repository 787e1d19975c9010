// The limits of the amount and number-of-payments fields, which follow the
// minimums the payment options impose. An amount or a number of payments
// below a new minimum is the field's verdict alone: the lease keeps its value
// and valid flag, so a save keeps them, while the calculation follows the
// field and does not run. A value the field finds valid again while the lease
// counts it as not valid is taken, which brings the valid flag back in line;
// a value the lease holds as valid stays as it is.
#include "ui/leasewindow/WLease.h"

#include "lease/model/MMinMax.h"
#include "ui/controls/EditNumberField.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

namespace {

constexpr double kMaximumPayments = 720;
constexpr std::int32_t kAmountKind = 1;
constexpr std::int32_t kCountKind = 2;

void CaretToEnd(EditNumberField* field)
{
    field->setCursorPosition(static_cast<int>(field->text().size()));
}

} // namespace

void WLease::SetEditLeaseAmountProperties()
{
    EditLeaseAmount()->Properties(true, false, MinimumLeaseAmount(), MMinMax::AppMaximumAmount(),
                                  kAmountKind);
    RevalidateLimitedFields();
    CaretToEnd(EditLeaseAmount());
}

void WLease::SetEditLeasePmtsProperties()
{
    EditLeasePmts()->Properties(true, true, MinimumNumberOfPayments(), kMaximumPayments,
                                kCountKind);
    RevalidateLimitedFields();
}

void WLease::CheckEditLeasePmtsProperties()
{
    // Judges the field by the new minimum, and the lease keeps its count.
    SetEditLeasePmtsProperties();
    // A minimum that rose since the last deactivation is reported like an
    // edit: a number of payments below it clears the results, and the count
    // typed next is reported whatever it is.
    if (document_->state.lastMinimumNumberOfPayments < MinimumNumberOfPayments()) {
        CaretToEnd(EditLeasePmts());
        if (!EditLeasePmts()->IsValid) {
            document_->ForgetReportedValue(LeaseSlot::kPayments);
            InputChanged();
        }
    }
}

void WLease::CheckEditLeaseAmountProperties()
{
    // As for the number of payments: the field is judged by the new minimum
    // and the lease keeps its amount, so that a save keeps what was typed.
    SetEditLeaseAmountProperties();
    if (document_->state.lastMinimumLeaseAmount < MinimumLeaseAmount()) {
        CaretToEnd(EditLeaseAmount());
        if (!EditLeaseAmount()->IsValid) {
            document_->ForgetReportedValue(LeaseSlot::kAmount);
            InputChanged();
        }
    }
}

void WLease::RevalidateLimitedFields()
{
    {
        // Judged by the limits without a report: the callers decide whether
        // the lease is to be calculated again.
        const LeaseWindowDocument::UpdateScope filling(*document_);
        EditLeaseAmount()->revalidate();
        EditLeasePmts()->revalidate();
    }
    BringLimitedFlagsInLine();
}

void WLease::BringLimitedFlagsInLine()
{
    // Only a value the lease counts as not valid is taken from its field. A
    // valid one stays as the lease holds it, with the value last reported:
    // the field may show it rounded (fewer amount decimals than it has).
    const CFLeaseRecord& record = lease();
    const EditNumberField* amount = EditLeaseAmount();
    const EditNumberField* payments = EditLeasePmts();
    if (amount->IsValid && !record.valid[LeaseSlot::kAmount])
        document_->StoreFieldValue(LeaseSlot::kAmount, true, amount->Value,
                                   document_->AmountDecimals());
    if (payments->IsValid && !record.valid[LeaseSlot::kPayments])
        document_->StoreFieldValue(LeaseSlot::kPayments, true, payments->Value, std::nullopt);
}
