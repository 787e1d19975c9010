// Showing the number fields again after a settings change: the decimal
// separator, the amount decimals or the percentage decimals. A percentage
// keeps the decimals it has, up to the lease's percentage decimals, and is
// never padded; an amount always shows the amount decimals.
#include "ui/leasewindow/WLease.h"

#include "core/dates/MNumberFormatting.h"
#include "ui/controls/EditNumberField.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <algorithm>

namespace {

QString Formatted(double value, std::int32_t decimals)
{
    return QString::fromStdString(MNumberFormatting::FormatDoubleWP(value, decimals));
}

void CaretToEnd(EditNumberField* field)
{
    field->setCursorPosition(static_cast<int>(field->text().size()));
}

} // namespace

QString WLease::PercentageText(std::size_t slot) const
{
    const double value = document_->model().lease.value[slot];
    return Formatted(
        value, std::min(MNumberFormatting::PrecisionValue(value), document_->PercentageDecimals()));
}

void WLease::ResetInputValues()
{
    // Runs under the flag the activation set, as the caller has it.
    const CFLeaseRecord& record = lease();
    if (record.valid[LeaseSlot::kRate])
        EditLeaseRate()->setText(PercentageText(LeaseSlot::kRate));
    CaretToEnd(EditLeaseRate());
    if (record.valid[LeaseSlot::kPoints])
        EditLeasePoints()->setText(PercentageText(LeaseSlot::kPoints));
    CaretToEnd(EditLeasePoints());
    if (record.valid[LeaseSlot::kAmount])
        EditLeaseAmount()->setText(
            Formatted(record.value[LeaseSlot::kAmount], document_->AmountDecimals()));
    CaretToEnd(EditLeaseAmount());
}

void WLease::UpdateAmountsRounding()
{
    EditNumberField* amount = EditLeaseAmount();
    if (!amount->IsValid)
        return;
    // The amount's own handler ignores the rewrite, so the lease keeps the
    // amount it holds and only the display is rounded. The flag is left
    // clear, whatever it was: what the activation does next is taken as an
    // edit.
    document_->SetDoingUpdate(true);
    amount->setText(Formatted(lease().value[LeaseSlot::kAmount], document_->AmountDecimals()));
    CaretToEnd(amount);
    document_->SetDoingUpdate(false);
}

void WLease::UpdatePercentagesRounding()
{
    // The rate and points handlers store what they are shown, rounded to the
    // new decimals, and leave the calculation alone while the flag is set;
    // the flag is left clear afterwards, as for the amount.
    for (const auto& [field, slot] : {std::pair {EditLeaseRate(), LeaseSlot::kRate},
                                      std::pair {EditLeasePoints(), LeaseSlot::kPoints}}) {
        if (!field->IsValid)
            continue;
        document_->SetDoingUpdate(true);
        field->setText(PercentageText(slot));
        CaretToEnd(field);
        document_->SetDoingUpdate(false);
    }
}
