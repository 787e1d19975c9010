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
    // The caller's flag is kept: the rest of an activation still runs as
    // code, not as the user.
    const LeaseWindowDocument::UpdateScope filling(*document_);
    amount->setText(Formatted(lease().value[LeaseSlot::kAmount], document_->AmountDecimals()));
    CaretToEnd(amount);
}

void WLease::UpdatePercentagesRounding()
{
    const LeaseWindowDocument::UpdateScope filling(*document_);
    for (const auto& [field, slot] : {std::pair {EditLeaseRate(), LeaseSlot::kRate},
                                      std::pair {EditLeasePoints(), LeaseSlot::kPoints}}) {
        if (!field->IsValid)
            continue;
        field->setText(PercentageText(slot));
        CaretToEnd(field);
    }
}
