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
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace LeaseDocumentKeys;
using LeaseDocumentTree::Code;
using LeaseDocumentTree::Dict;
using LeaseDocumentTree::ForValue;
using LeaseDocumentTree::Number;

namespace {

struct DataKey
{
    std::string_view key;
    std::size_t slot;
};

// The lease data, in the order they are written and read.
constexpr std::array<DataKey, 8> kLeaseDataKeys = {{
    {"Rate", LeaseSlot::kRate},
    {"CPY", LeaseSlot::kCompounding},
    {"LeaseAmount", LeaseSlot::kAmount},
    {"Points", LeaseSlot::kPoints},
    {"LeaseDate", LeaseSlot::kLeaseDate},
    {"PPY", LeaseSlot::kPaymentsPerYear},
    {"FirstPaymentDate", LeaseSlot::kFirstPaymentDate},
    {"NumPmts", LeaseSlot::kPayments},
}};

enum class DataRule { Number, Date, Code, Count, None };

DataRule RuleOf(std::string_view key)
{
    using PlistText::SameText;
    if (SameText(key, "Rate") || SameText(key, "LeaseAmount") || SameText(key, "Points"))
        return DataRule::Number;
    if (SameText(key, "LeaseDate") || SameText(key, "FirstPaymentDate"))
        return DataRule::Date;
    if (SameText(key, "CPY") || SameText(key, "PPY"))
        return DataRule::Code;
    if (SameText(key, "NumPmts"))
        return DataRule::Count;
    return DataRule::None;
}

enum class PrintValue { Text, Date, None };

struct PrintKey
{
    std::string_view key;
    std::size_t item;
    PrintValue value;
};

// The print items, in the order they are written and read.
constexpr std::array<PrintKey, 8> kPrintKeys = {{
    {"Title", LeasePrintItem::kTitle, PrintValue::Text},
    {"Date", LeasePrintItem::kDate, PrintValue::Date},
    {"PreparedBy", LeasePrintItem::kPreparedBy, PrintValue::Text},
    {"PreparedFor", LeasePrintItem::kPreparedFor, PrintValue::Text},
    {"Note", LeasePrintItem::kNote, PrintValue::Text},
    {"Rate", LeasePrintItem::kRate, PrintValue::None},
    {"Amortization", LeasePrintItem::kAmortization, PrintValue::None},
    {"Details", LeasePrintItem::kDetails, PrintValue::None},
}};

constexpr std::array<std::string_view, 5> kPaymentKeys = {kAdvance, kStepUp, kSeasonal, kStepDown,
                                                          kResidual};

constexpr std::string_view kPrint = "Print";

std::string_view KeyOf(std::string_view key)
{
    return key;
}

std::string_view KeyOf(const PrintKey& item)
{
    return item.key;
}

std::string DocumentDate(double day)
{
    return MDates::DaynumberToPlistDate(WholeNumber(day));
}

// A section that is rebuilt keeps only the entries under the keys it is
// rebuilt from (a plain value read under one of them included, which is
// written back beside the section it shares its key with).
template <class Keys> void KeepOnly(plistDict& section, const Keys& keys)
{
    for (std::int32_t i = section.count() - 1; i >= 0; --i) {
        const std::string_view key = section.EntryAt(i).key;
        const bool rebuilt = std::any_of(keys.begin(), keys.end(), [key](const auto& k) {
            return PlistText::SameText(KeyOf(k), key);
        });
        if (!rebuilt)
            section.RemoveAt(i);
    }
}

// A code slot of the lease, updated in place.
void SetCode(plistDict& node, std::string_view key, double value)
{
    KeptAsRead::Code(node, key, CodeOf(value), node);
}

} // namespace

LeaseDocument::LeaseDocument(CFLeaseRecord& lease, plistDict& root) : lease_(lease), root_(root) {}

// ---- Writing ---------------------------------------------------------------------

void LeaseDocument::SetLeaseValues()
{
    ForValue(root_, kDocVersion).SetString(kDocVersion, kFormatVersion);
    SetLeaseComputeOptions();
    for (const DataKey& data : kLeaseDataKeys)
        SetLeaseData(data.key, data.slot);
    plistDict before;
    if (const plistDict* payments = LeaseDocumentTree::FindDict(root_, kLeasePayments))
        before.CopyFrom(*payments);
    KeepOnly(Dict(root_, kLeasePayments), kPaymentKeys);
    for (const std::string_view key : kPaymentKeys)
        WritePayments(key, before);
    SetLeasePrinting();
}

void LeaseDocument::SetLeaseComputeOptions()
{
    plistDict& c = Dict(root_, kComputeOptions);
    SetCode(c, "ComputeMethod", lease_.value[LeaseSlot::kComputeMethod]);
    SetCode(c, "DayCountConvention", lease_.value[LeaseSlot::kDaycount]);
    SetCode(c, "YearLength", lease_.value[LeaseSlot::kYearLength]);
    SetCode(c, "AdjustDates", lease_.value[LeaseSlot::kAdjustDates]);
    // A US rule read as no boolean stays as read until the user sets it.
    if (!lease_.unreadable[LeaseSlot::kUSRule])
        KeptAsRead::Boolean(c, "USRule", lease_.valid[LeaseSlot::kUSRule], c);
    plistDict& r = Dict(c, kRounding);
    SetCode(r, "Type", lease_.value[LeaseSlot::kRoundingMethod]);
    KeptAsRead::Whole(r, "Percentages", lease_.value[LeaseSlot::kPercentageDecimals], r);
    KeptAsRead::Whole(r, "Amounts", lease_.value[LeaseSlot::kAmountDecimals], r);
}

void LeaseDocument::SetLeaseData(std::string_view key, std::size_t slot)
{
    if (slot >= LeaseSlot::kCount)
        return;
    plistDict& d = Dict(root_, kLeaseData);
    const double value = lease_.value[slot];
    const bool valid = lease_.valid[slot];
    // What was read as no value stays as read until the user changes it.
    if (lease_.unreadable[slot] && RuleOf(key) != DataRule::Code)
        return;
    switch (RuleOf(key)) {
    case DataRule::Number:
        KeptAsRead::Number(d, key, value, valid, d);
        break;
    case DataRule::Date:
        if (!valid)
            d.Remove(key);
        else if (LeaseDocumentTree::DocumentDate(d, key) != WholeNumber(value))
            ForValue(d, key).SetString(key, DocumentDate(value));
        break;
    case DataRule::Code:
        SetCode(d, key, value);
        break;
    case DataRule::Count:
        KeptAsRead::Count(d, key, value, valid, d);
        break;
    case DataRule::None:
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
    KeepOnly(p, kPrintKeys);
    for (const PrintKey& item : kPrintKeys) {
        plistDict& node = LeaseDocumentTree::FreshDict(p, item.key);
        plistDict& held = KeptAsRead::Nested(before, item.key);
        KeptAsRead::Boolean(node, kPrint, lease_.printit[item.item], held);
        if (item.value == PrintValue::Text)
            KeptAsRead::Text(node, kValue, lease_.printingstring[item.item], held);
        else if (item.value == PrintValue::Date && lease_.valid[LeaseSlot::kPrintDate])
            KeptAsRead::Date(node, kValue, WholeNumber(lease_.value[LeaseSlot::kPrintDate]),
                             held);
    }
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
    for (const DataKey& data : kLeaseDataKeys)
        ReadLeaseData(data.key, data.slot);
    for (const std::string_view key : kPaymentKeys)
        ReadLeasePayments(key);
    ReadLeasePrinting();
}

void LeaseDocument::GetLeaseComputeOptions(const SettingsSnapshot& defaults)
{
    plistDict& c = Dict(root_, kComputeOptions);
    plistDict& r = Dict(c, kRounding);
    auto code = [this](plistDict& node, std::string_view key, std::size_t slot) {
        lease_.value[slot] = Code(node, key, CodeOf(lease_.value[slot]));
    };
    // The decimals are used as whole numbers, but kept as read (2.5, 1e10).
    auto decimals = [&r](std::string_view key, std::int32_t defaultValue) {
        return r.Exists(key) ? Number(r, key) : r.GetInteger(key, defaultValue);
    };
    // A US rule that is no boolean is not on, and the lease says so.
    lease_.unreadable[LeaseSlot::kUSRule] =
        c.Exists("USRule") && !LeaseDocumentTree::HoldsBoolean(c, "USRule");
    lease_.valid[LeaseSlot::kUSRule] = !lease_.unreadable[LeaseSlot::kUSRule] &&
        c.GetBoolean("USRule", lease_.valid[LeaseSlot::kUSRule]);
    code(c, "YearLength", LeaseSlot::kYearLength);
    code(c, "AdjustDates", LeaseSlot::kAdjustDates);
    code(c, "ComputeMethod", LeaseSlot::kComputeMethod);
    code(c, "DayCountConvention", LeaseSlot::kDaycount);
    code(r, "Type", LeaseSlot::kRoundingMethod);
    // The decimals are kept as stored, also beyond what the rounding can
    // use: each use holds them within its own range, and the lease gives no
    // figure while they are no row of their pop-up.
    lease_.unreadable[LeaseSlot::kPercentageDecimals] = false;
    lease_.unreadable[LeaseSlot::kAmountDecimals] = false;
    lease_.value[LeaseSlot::kPercentageDecimals] =
        decimals("Percentages", defaults.percentageDecimals);
    lease_.value[LeaseSlot::kAmountDecimals] = decimals("Amounts", defaults.amountDecimals);
}

void LeaseDocument::ReadLeaseData(std::string_view key, std::size_t slot)
{
    const DataRule rule = RuleOf(key);
    if (rule == DataRule::None || slot >= LeaseSlot::kCount)
        return;
    plistDict& d = Dict(root_, kLeaseData);
    if (rule == DataRule::Code) {
        lease_.value[slot] = Code(d, key, 0);
        return;
    }
    lease_.valid[slot] = d.Exists(key);
    lease_.unreadable[slot] = false;
    if (!lease_.valid[slot])
        return;
    switch (rule) {
    case DataRule::Number:
        lease_.value[slot] = Number(d, key);
        lease_.precision[slot] = MNumberFormatting::PrecisionValue(lease_.value[slot]);
        break;
    case DataRule::Date:
        if (const std::optional<std::int32_t> day = LeaseDocumentTree::DocumentDate(d, key)) {
            lease_.value[slot] = *day;
        } else {
            lease_.valid[slot] = false;
            lease_.unreadable[slot] = true;
        }
        break;
    default: {
        // A count that is no whole number of the 32-bit range is no count
        // a field could show.
        const double count = Number(d, key);
        if (count == std::trunc(count) && count == PlistNumbers::ToInt32(count)) {
            lease_.value[slot] = count;
        } else {
            lease_.valid[slot] = false;
            lease_.unreadable[slot] = true;
        }
        lease_.precision[slot] = 0;
        break;
    }
    }
}

void LeaseDocument::ReadLeasePrinting()
{
    plistDict& p = Dict(root_, kPrinting);
    for (const PrintKey& item : kPrintKeys) {
        plistDict& node = Dict(p, item.key);
        lease_.printit[item.item] = node.GetBoolean(kPrint, lease_.printit[item.item]);
        if (item.value == PrintValue::Text) {
            lease_.printingstring[item.item] =
                node.GetString(kValue, lease_.printingstring[item.item]);
        } else if (item.value == PrintValue::Date) {
            lease_.valid[LeaseSlot::kPrintDate] = node.Exists(kValue);
            if (lease_.valid[LeaseSlot::kPrintDate])
                lease_.value[LeaseSlot::kPrintDate] =
                    MDates::PlistDateToDaynumber(node.GetString(kValue));
        }
    }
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
