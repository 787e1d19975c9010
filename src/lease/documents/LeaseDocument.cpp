#include "lease/documents/LeaseDocument.h"

#include "core/dates/MDatesDocument.h"
#include "core/dates/MNumberFormatting.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"
#include "lease/documents/KeptAsRead.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/documents/LeaseDocumentTree.h"
#include "lease/documents/LeaseReadBounds.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace LeaseDocumentKeys;
using LeaseDocumentTree::Code;
using LeaseDocumentTree::Dict;
using LeaseDocumentTree::ForValue;
using LeaseDocumentTree::Number;

namespace {

using DocumentSlots::IsIn;
using DocumentSlots::KeyAt;
using DocumentSlots::KeyOf;
using DocumentSlots::Slot;
using SlotKind = DocumentSlots::Kind;
using Setting = LeaseCodes::Setting;

// Calls `each` for every slot of the lease document under `section`, in the
// table's order: the order they are written, and read but for the compute
// options (kComputeOptionsReadOrder).
template <class Each> void ForEachSlot(std::string_view section, Each each)
{
    for (const Slot& slot : DocumentSlots::kSlots) {
        if (slot.document == DocumentSlots::Document::Lease && IsIn(slot, section))
            each(slot);
    }
}

// The keys one level below `section` (the payment options, the print
// items), each once, in the table's order.
std::vector<std::string_view> KeysBelow(std::string_view section)
{
    std::vector<std::string_view> keys;
    ForEachSlot(section, [&keys](const Slot& slot) {
        const std::string_view key = KeyAt(slot, 1);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    });
    return keys;
}

// The dictionary that holds the slot's entry, made where it is missing.
plistDict& NodeOf(plistDict& root, const Slot& slot)
{
    plistDict* node = &root;
    std::string_view path = slot.path;
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos;) {
        node = &Dict(*node, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return *node;
}

std::string DocumentDate(double day)
{
    return MDates::DaynumberToPlistDate(WholeNumber(day));
}

// A section that is rebuilt keeps only the entries under the keys it is
// rebuilt from (a plain value read under one of them included, which is
// written back beside the section it shares its key with).
void KeepOnly(plistDict& section, const std::vector<std::string_view>& keys)
{
    for (std::int32_t i = section.count() - 1; i >= 0; --i) {
        const std::string_view key = section.EntryAt(i).key;
        const bool rebuilt = std::any_of(keys.begin(), keys.end(), [key](std::string_view k) {
            return PlistText::SameText(k, key);
        });
        if (!rebuilt)
            section.RemoveAt(i);
    }
}

// The slot of the lease data whose rule a key of "LeaseData" follows,
// found by the key alone (in any case); nothing for another key, or for a
// record slot the record does not have.
const Slot* LeaseDataSlot(std::string_view key, std::size_t slot)
{
    if (slot >= LeaseSlot::kCount)
        return nullptr;
    return DocumentSlots::Find(DocumentSlots::Document::Lease,
                               std::string(kLeaseData) + "/" + std::string(key));
}

// The compute options in the order they are read: the order of the
// settings the window once read them in, which decides where the keys a
// document lacks are added (the "Rounding" dictionary first, as the read
// makes it before anything else).
constexpr std::array kComputeOptionsReadOrder = {
    Setting::USRule,
    Setting::YearLength,
    Setting::AdjustDates,
    Setting::ComputeMethod,
    Setting::DayCount,
    Setting::RoundingMethod,
    Setting::PercentageDecimals,
    Setting::AmountDecimals,
};

// Every compute option of the table is read.
constexpr bool ReadsEveryComputeOption()
{
    std::size_t count = 0;
    for (const Slot& slot : DocumentSlots::kSlots) {
        if (slot.document == DocumentSlots::Document::Lease && IsIn(slot, kComputeOptions))
            ++count;
    }
    for (const Setting setting : kComputeOptionsReadOrder) {
        if (!IsIn(DocumentSlots::Of(setting), kComputeOptions))
            return false;
    }
    return count == kComputeOptionsReadOrder.size();
}
static_assert(ReadsEveryComputeOption(), "every compute option is read");

} // namespace

LeaseDocument::LeaseDocument(CFLeaseRecord& lease, plistDict& root) : lease_(lease), root_(root) {}

// ---- Writing ---------------------------------------------------------------------

void LeaseDocument::SetLeaseValues()
{
    ForValue(root_, kDocVersion).SetString(kDocVersion, kFormatVersion);
    SetLeaseComputeOptions();
    ForEachSlot(kLeaseData,
                [this](const Slot& slot) { WriteInput(slot, slot.field.index, KeyOf(slot)); });
    plistDict before;
    if (const plistDict* payments = LeaseDocumentTree::FindDict(root_, kLeasePayments))
        before.CopyFrom(*payments);
    const std::vector<std::string_view> options = KeysBelow(kLeasePayments);
    KeepOnly(Dict(root_, kLeasePayments), options);
    for (const std::string_view key : options)
        WritePayments(key, before);
    SetLeasePrinting();
}

void LeaseDocument::SetLeaseComputeOptions()
{
    ForEachSlot(kComputeOptions,
                [this](const Slot& slot) { WriteInput(slot, slot.field.index, KeyOf(slot)); });
}

void LeaseDocument::SetLeaseData(std::string_view key, std::size_t slot)
{
    if (const Slot* found = LeaseDataSlot(key, slot))
        WriteInput(*found, slot, key);
}

void LeaseDocument::WriteInput(const Slot& slot, std::size_t i, std::string_view key)
{
    plistDict& node = NodeOf(root_, slot);
    const double value = lease_.value[i];
    const bool valid = lease_.valid[i];
    // Codes and decimals are always written, as they are held (KeptAsRead).
    if (slot.kind == SlotKind::Code) {
        KeptAsRead::Code(node, key, CodeOf(value), node);
        return;
    }
    if (slot.kind == SlotKind::Decimals) {
        KeptAsRead::Whole(node, key, value, node);
        return;
    }
    // What was read as no value stays as read until the user changes it.
    if (lease_.unreadable[i])
        return;
    switch (slot.kind) {
    case SlotKind::Boolean:
        KeptAsRead::Boolean(node, key, valid, node);
        break;
    case SlotKind::Number:
        if (slot.setting == Setting::Rate || slot.setting == Setting::Points)
            KeptAsRead::Percentage(node, key, value, valid, LeaseDecimals::Percentages(lease_),
                                   node);
        else
            KeptAsRead::Number(node, key, value, valid, node);
        break;
    case SlotKind::Count:
        KeptAsRead::Count(node, key, value, valid, node);
        break;
    case SlotKind::Date:
        if (!valid)
            node.Remove(key);
        else if (LeaseDocumentTree::DocumentDate(node, key) != WholeNumber(value))
            ForValue(node, key).SetString(key, DocumentDate(value));
        break;
    default:
        break;
    }
}

void LeaseDocument::SetLeasePrinting()
{
    // Rebuilt, with each element kept in the form it was read while the
    // record still holds what was read from it.
    plistDict before;
    if (const plistDict* printing = LeaseDocumentTree::FindDict(root_, kPrinting))
        before.CopyFrom(*printing);
    plistDict& p = Dict(root_, kPrinting);
    KeepOnly(p, KeysBelow(kPrinting));
    std::string_view item;
    plistDict* node = nullptr;
    plistDict* held = nullptr;
    ForEachSlot(kPrinting, [&](const Slot& slot) {
        if (KeyAt(slot, 1) != item) {
            item = KeyAt(slot, 1);
            node = &LeaseDocumentTree::FreshDict(p, item);
            held = &KeptAsRead::Nested(before, item);
        }
        const std::size_t i = slot.field.index;
        const std::string_view key = KeyOf(slot);
        if (slot.kind == SlotKind::Boolean)
            KeptAsRead::Boolean(*node, key, lease_.printit[i], *held);
        else if (slot.kind == SlotKind::Text)
            KeptAsRead::Text(*node, key, lease_.printingstring[i], *held);
        else if (slot.kind == SlotKind::Date && lease_.unreadable[i])
            KeptAsRead::Keep(*node, key, *held);
        else if (slot.kind == SlotKind::Date && lease_.valid[i])
            KeptAsRead::Date(*node, key, WholeNumber(lease_.value[i]), *held);
    });
}

// ---- Reading ---------------------------------------------------------------------

template <class Read> bool LeaseDocument::ReadChecked(Read read)
{
    errorString_.clear();
    if (!IsReadable(root_, lease_)) {
        errorString_ = "its step schedules lack the rows of their steps";
        return false;
    }
    // Read into a copy, so that the record changes only as a whole.
    CFLeaseRecord copy = lease_;
    LeaseDocument reader(copy, root_);
    read(reader);
    LeaseReadBounds::Apply(copy);
    lease_ = copy;
    return true;
}

bool LeaseDocument::GetLeaseValues(const SettingsSnapshot& defaults)
{
    return ReadChecked([&defaults](LeaseDocument& reader) { reader.ReadAll(defaults); });
}

bool LeaseDocument::GetLeaseData(std::string_view key, std::size_t slot)
{
    return ReadChecked([key, slot](LeaseDocument& reader) { reader.ReadLeaseData(key, slot); });
}

bool LeaseDocument::GetLeasePayments(std::string_view key)
{
    return ReadChecked([key](LeaseDocument& reader) { reader.ReadLeasePayments(key); });
}

bool LeaseDocument::GetLeasePrinting()
{
    return ReadChecked([](LeaseDocument& reader) { reader.ReadLeasePrinting(); });
}

void LeaseDocument::ReadAll(const SettingsSnapshot& defaults)
{
    // The compute options come first: the payment options take their
    // decimals from the rounding settings.
    GetLeaseComputeOptions(defaults);
    ForEachSlot(kLeaseData, [this, &defaults](const Slot& slot) {
        ReadInput(slot, slot.field.index, KeyOf(slot), defaults);
    });
    for (const std::string_view key : KeysBelow(kLeasePayments))
        ReadLeasePayments(key);
    ReadLeasePrinting();
}

void LeaseDocument::GetLeaseComputeOptions(const SettingsSnapshot& defaults)
{
    Dict(Dict(root_, kComputeOptions), kRounding);
    for (const Setting setting : kComputeOptionsReadOrder) {
        const Slot& slot = DocumentSlots::Of(setting);
        ReadInput(slot, slot.field.index, KeyOf(slot), defaults);
    }
}

void LeaseDocument::ReadLeaseData(std::string_view key, std::size_t slot)
{
    if (const Slot* found = LeaseDataSlot(key, slot))
        ReadInput(*found, slot, key, SettingsSnapshot {});
}

void LeaseDocument::ReadInput(const Slot& slot, std::size_t i, std::string_view key,
                              const SettingsSnapshot& defaults)
{
    plistDict& node = NodeOf(root_, slot);
    switch (slot.kind) {
    case SlotKind::Code:
        // A compute option the document lacks keeps the record's (a new
        // lease's, from the preferences); the lease data's codes read as 0.
        lease_.value[i] =
            Code(node, key, IsIn(slot, kComputeOptions) ? CodeOf(lease_.value[i]) : 0);
        return;
    case SlotKind::Boolean:
        // A boolean slot that holds no boolean is not on, and the lease says
        // so; its valid flag is the setting itself (the US rule).
        lease_.unreadable[i] = node.Exists(key) && !LeaseDocumentTree::HoldsBoolean(node, key);
        lease_.valid[i] = !lease_.unreadable[i] && node.GetBoolean(key, lease_.valid[i]);
        return;
    case SlotKind::Decimals: {
        // Kept as stored, also beyond what the rounding can use (2.5, 1e10):
        // each use holds them within its own range, and the lease gives no
        // figure while they are no row of their pop-up.
        const std::int32_t byDefault = slot.setting == Setting::PercentageDecimals
            ? defaults.percentageDecimals
            : defaults.amountDecimals;
        lease_.unreadable[i] = false;
        lease_.value[i] = node.Exists(key) ? Number(node, key) : node.GetInteger(key, byDefault);
        return;
    }
    default:
        break;
    }
    lease_.valid[i] = node.Exists(key);
    lease_.unreadable[i] = false;
    if (!lease_.valid[i])
        return;
    switch (slot.kind) {
    case SlotKind::Number:
        lease_.value[i] = Number(node, key);
        lease_.precision[i] = MNumberFormatting::PrecisionValue(lease_.value[i]);
        break;
    case SlotKind::Date:
        if (const std::optional<std::int32_t> day = LeaseDocumentTree::DocumentDate(node, key)) {
            lease_.value[i] = *day;
        } else {
            lease_.valid[i] = false;
            lease_.unreadable[i] = true;
        }
        break;
    case SlotKind::Count: {
        // A count that is no whole number of the 32-bit range is no count
        // a field could show.
        const double count = Number(node, key);
        if (count == std::trunc(count) && count == PlistNumbers::ToInt32(count)) {
            lease_.value[i] = count;
        } else {
            lease_.valid[i] = false;
            lease_.unreadable[i] = true;
        }
        lease_.precision[i] = 0;
        break;
    }
    default:
        break;
    }
}

void LeaseDocument::ReadLeasePrinting()
{
    ForEachSlot(kPrinting, [this](const Slot& slot) {
        plistDict& node = NodeOf(root_, slot);
        const std::size_t i = slot.field.index;
        const std::string_view key = KeyOf(slot);
        if (slot.kind == SlotKind::Boolean) {
            lease_.printit[i] = node.GetBoolean(key, lease_.printit[i]);
        } else if (slot.kind == SlotKind::Text) {
            lease_.printingstring[i] = node.GetString(key, lease_.printingstring[i]);
        } else if (slot.kind == SlotKind::Date) {
            // A print date its field cannot show as itself (no document date,
            // or a year it would not read in four digits) is no date of the
            // lease's: the window shows and prints none, and a save keeps
            // what was read until the user gives another.
            const std::optional<std::int32_t> day = LeaseDocumentTree::DocumentDate(node, key);
            const bool shown = day && *day >= slot.low && *day <= slot.high;
            lease_.unreadable[i] = node.Exists(key) && !shown;
            lease_.valid[i] = shown;
            if (shown)
                lease_.value[i] = *day;
        }
    });
}

void LeaseDocument::ReadPercent(plistDict& dict, double& pct, bool& valid,
                                std::int32_t& precision) const
{
    valid = dict.Exists(kValue);
    if (!valid)
        return;
    pct = Number(dict, kValue);
    precision = std::min(MNumberFormatting::PrecisionValue(pct),
                         WholeNumber(lease_.value[LeaseSlot::kPercentageDecimals]));
}

void LeaseDocument::ReadAmount(plistDict& dict, double& amt, bool& valid,
                               std::int32_t& precision) const
{
    valid = dict.Exists(kValue);
    if (!valid)
        return;
    amt = Number(dict, kValue);
    precision = WholeNumber(lease_.value[LeaseSlot::kAmountDecimals]);
}
