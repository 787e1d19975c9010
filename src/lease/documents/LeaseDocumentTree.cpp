#include "lease/documents/LeaseDocumentTree.h"

#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

#include "lease/model/WholeNumber.h"

#include <charconv>
#include <limits>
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
    const std::optional<double> spelled = Spelled(node, key);
    return spelled ? CodeOf(*spelled) : defaultValue;
}

std::optional<double> Spelled(const plistDict& node, std::string_view key)
{
    const std::optional<plistDict::EntryView> entry = Entry(node, key);
    if (!entry)
        return std::nullopt;
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    const bool numberType = PlistText::SameText(entry->type, plistDict::kInteger) ||
        PlistText::SameText(entry->type, plistDict::kReal) ||
        PlistText::SameText(entry->type, plistDict::kString);
    if (entry->node || !numberType)
        return kNotANumber;
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = entry->value;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return kNotANumber;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    std::string_view digits = text;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end != digits.data() + digits.size() || digits.empty())
        return kNotANumber;
    if (error == std::errc::result_out_of_range)
        return PlistNumbers::SpelledNumber(text); // an infinity, or 0 for a tiny magnitude
    return error == std::errc() ? value : kNotANumber;
}

double Number(plistDict& node, std::string_view key)
{
    const std::optional<double> spelled = Spelled(node, key);
    return spelled ? *spelled : node.GetDouble(key);
}

std::int32_t Code(plistDict& node, std::string_view key, std::int32_t defaultValue)
{
    const std::optional<double> spelled = Spelled(node, key);
    return spelled ? CodeOf(*spelled) : node.GetInteger(key, defaultValue);
}

} // namespace LeaseDocumentTree
