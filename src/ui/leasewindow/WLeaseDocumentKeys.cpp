// The lease window's document keys one at a time: the lease data, the
// payment options and the print items, between the window's lease and its
// document tree. The mapping is the lease document's; a window without a
// tree has nothing to read or write.
#include "ui/leasewindow/WLease.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/LeaseSlots.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <optional>

namespace {

std::optional<LeaseDocument> DocumentOf(LeaseWindowDocument& document, CFLeaseRecord& lease)
{
    plist* tree = document.leaseplist();
    if (tree == nullptr)
        return std::nullopt;
    return std::optional<LeaseDocument>(std::in_place, lease, tree->root());
}

// A slot the record cannot have: the document then writes and reads nothing.
std::size_t Slot(std::int32_t slot)
{
    return slot < 0 ? LeaseSlot::kCount : static_cast<std::size_t>(slot);
}

} // namespace

void WLease::SetLeaseData(const QString& key, std::int32_t slot)
{
    if (auto d = DocumentOf(*document_, lease()))
        d->SetLeaseData(key.toStdString(), Slot(slot));
}

void WLease::GetLeaseData(const QString& key, std::int32_t slot)
{
    if (auto d = DocumentOf(*document_, lease()))
        d->GetLeaseData(key.toStdString(), Slot(slot));
}

void WLease::SetLeasePayments(const QString& key)
{
    if (auto d = DocumentOf(*document_, lease()))
        d->SetLeasePayments(key.toStdString());
}

void WLease::GetLeasePayments(const QString& key)
{
    if (auto d = DocumentOf(*document_, lease()))
        d->GetLeasePayments(key.toStdString());
}

void WLease::SetLeasePrinting()
{
    if (auto d = DocumentOf(*document_, lease()))
        d->SetLeasePrinting();
}

void WLease::GetLeasePrinting()
{
    if (auto d = DocumentOf(*document_, lease()))
        d->GetLeasePrinting();
}
