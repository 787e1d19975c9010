#include "lease/documents/LeaseDocumentTree.h"

#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

#include <cmath>
#include <optional>
#include <string>

namespace LeaseDocumentTree {
namespace {

bool HoldsType(const plistDict& parent, std::string_view key, std::string_view type)
{
    return PlistText::SameText(parent.GetType(key), type);
}

std::optional<plistDict::EntryView> Entry(const plistDict& parent, std::string_view key)
{
    for (std::int32_t i = 0; i < parent.count(); ++i) {
        const plistDict::EntryView entry = parent.EntryAt(i);
        if (PlistText::SameText(entry.key, key))
            return entry;
    }
    return std::nullopt;
}

const plistDict* FindNode(const plistDict& parent, std::string_view key, std::string_view type)
{
    const std::optional<plistDict::EntryView> entry = Entry(parent, key);
    return entry && entry->node && PlistText::SameText(entry->type, type) ? entry->node : nullptr;
}

} // namespace

plistDict* Row(plistDict& rows, std::int32_t i)
{
    const std::string key = std::to_string(i);
    return HoldsType(rows, key, plistDict::kDict) ? &rows.child(key) : nullptr;
}

const plistDict* FindDict(const plistDict& parent, std::string_view key)
{
    return FindNode(parent, key, plistDict::kDict);
}

const plistDict* FindArray(const plistDict& parent, std::string_view key)
{
    return FindNode(parent, key, plistDict::kArray);
}

std::int32_t PeekInteger(const plistDict& node, std::string_view key, std::int32_t defaultValue)
{
    const std::optional<plistDict::EntryView> entry = Entry(node, key);
    if (!entry)
        return defaultValue;
    if (entry->node)
        return 0;
    if (PlistText::SameText(entry->type, plistDict::kDate))
        return -1;
    return PlistNumbers::ToInt32(PlistNumbers::LeadingNumber(entry->value));
}

double Number(plistDict& node, std::string_view key)
{
    const double read = node.GetDouble(key);
    const std::optional<plistDict::EntryView> entry = Entry(node, key);
    if (!entry || entry->node || PlistText::SameText(entry->type, plistDict::kDate))
        return read;
    const double spelled = PlistNumbers::SpelledNumber(entry->value);
    return std::isfinite(spelled) ? read : spelled;
}

} // namespace LeaseDocumentTree
