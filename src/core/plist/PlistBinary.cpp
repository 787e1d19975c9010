#include "core/plist/PlistBinary.h"

#include "core/dates/MDates.h"
#include "core/platform/Base64.h"
#include "core/plist/PlistBinaryShape.h"
#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistDateText.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistText.h"
#include "core/plist/PlistXmlReader.h"
#include "core/plist/plistDict.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace {

struct PlistFree
{
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Binary dates count seconds from 1 January 2001 in universal time.
double SecondsFrom1904To2001()
{
    return MDates::DaynumberFromDayMonthYear(1, 1, 2001) * 86400.0;
}

// A whole number from its text, white space around it aside; a text that is
// not one reads as its leading number with the fraction dropped.
std::int64_t IntegerOf(std::string_view text)
{
    text = PlistText::TrimSpace(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size())
        return value;
    const double number = PlistNumbers::LeadingNumber(text);
    constexpr double lo = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    constexpr double hi = 9223372036854774784.0; // the largest double below 2^63
    return number <= lo ? std::numeric_limits<std::int64_t>::min()
        : number >= hi  ? static_cast<std::int64_t>(hi)
                        : static_cast<std::int64_t>(number);
}

// A real from its text, white space around it aside: the text the reader
// made of a binary real, "nan" and "inf" included, reads back exactly; any
// other text as the number it spells, every spelling of a number that is not
// finite included (PlistNumbers::SpelledNumber).
double RealOf(std::string_view text)
{
    text = PlistText::TrimSpace(text);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size())
        return value;
    return PlistNumbers::SpelledNumber(text);
}

PlistPtr MakeContainer(const plistDict& node, std::string& problem);

PlistPtr MakeItem(const plistDict::EntryView& entry, std::string& problem)
{
    if (entry.node)
        return MakeContainer(*entry.node, problem);
    const std::string value(entry.value);
    const auto is = [&](std::string_view type) { return PlistText::SameText(entry.type, type); };
    // A text is written as the XML writer writes it (PlistText::CleanText),
    // so that the file holds no character the reader refuses.
    if (is(plistDict::kString))
        return PlistPtr(plist_new_string(PlistText::CleanText(value).c_str()));
    if (is(plistDict::kInteger))
        return PlistPtr(plist_new_uint(static_cast<uint64_t>(IntegerOf(value))));
    if (is(plistDict::kReal))
        return PlistPtr(plist_new_real(RealOf(value)));
    if (is(plistDict::kBoolean)) {
        if (PlistBooleans::IsWrittenOtherwise(value)) {
            problem =
                "the boolean <" + value + "/> of " + std::string(entry.key) + " cannot be stored";
            return nullptr;
        }
        return PlistPtr(plist_new_bool(PlistText::SameText(value, "true") ? 1 : 0));
    }
    if (is(plistDict::kDate)) {
        const auto date = PlistDateText::Parse(value);
        const double sec = date ? date->TotalSeconds() - SecondsFrom1904To2001() : 0.0;
        if (date && sec >= std::numeric_limits<int32_t>::min() &&
            sec <= std::numeric_limits<int32_t>::max())
            return PlistPtr(plist_new_date(static_cast<int32_t>(sec), 0));
        problem = "the date \"" + value + "\" of " + std::string(entry.key) + " cannot be stored";
        return nullptr;
    }
    if (is(plistDict::kData)) {
        std::string bytes;
        if (Base64::Decode(value, bytes))
            return PlistPtr(plist_new_data(bytes.data(), bytes.size()));
        problem = "the data of " + std::string(entry.key) + " is not Base64";
        return nullptr;
    }
    problem = std::string(entry.key) + " has the type " + std::string(entry.type) +
        ", which the binary form does not know";
    return nullptr;
}

PlistPtr MakeContainer(const plistDict& node, std::string& problem)
{
    PlistPtr container(node.isArray() ? plist_new_array() : plist_new_dict());
    // A dictionary of the binary form holds a key once in one spelling:
    // entries a file held under one key in spellings that differ in letter
    // case are written each under its own, and read back as they were.
    std::unordered_set<std::string> keys;
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        const std::string key = PlistText::CleanText(entry.key);
        if (!node.isArray() && !keys.insert(key).second) {
            problem = key + " is held twice, which the binary form does not allow";
            return nullptr;
        }
        PlistPtr item = MakeItem(entry, problem);
        if (!item)
            return nullptr;
        if (node.isArray())
            plist_array_append_item(container.get(), item.release());
        else
            plist_dict_set_item(container.get(), key.c_str(), item.release());
    }
    return container;
}

} // namespace

bool PlistBinary::StoreItem(plistDict& node, const std::string& key, void* item, int depth)
{
    switch (plist_get_node_type(item)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(item, &value);
        node.AddReadValue(key, plistDict::kBoolean, value ? "true" : "false");
        return true;
    }
    case PLIST_UINT:
    case PLIST_UID: {
        uint64_t value = 0;
        if (plist_get_node_type(item) == PLIST_UID)
            plist_get_uid_val(item, &value);
        else
            plist_get_uint_val(item, &value);
        node.AddReadValue(key, plistDict::kInteger,
                          std::to_string(static_cast<std::int64_t>(value)));
        return true;
    }
    case PLIST_REAL: {
        double value = 0.0;
        plist_get_real_val(item, &value);
        node.AddReadValue(key, plistDict::kReal, PlistNumbers::RoundTripText(value));
        return true;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(item, &length);
        // PlistBinaryShape let only texts through that a tree holds as
        // they are: the string is its bytes.
        node.AddReadValue(key, plistDict::kString,
                          std::string(text ? std::string_view(text, length) : ""));
        return true;
    }
    case PLIST_DATE: {
        int32_t sec = 0;
        int32_t usec = 0;
        plist_get_date_val(item, &sec, &usec);
        const DateValue date(SecondsFrom1904To2001() + sec);
        node.AddReadValue(key, plistDict::kDate, PlistDateText::Format(date));
        return true;
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(item, &length);
        node.AddReadValue(
            key, plistDict::kData,
            Base64::Encode(bytes ? std::string_view(bytes, length) : std::string_view()));
        return true;
    }
    case PLIST_DICT:
    case PLIST_ARRAY: {
        if (depth + 1 > PlistXmlReader::kMaxDepth)
            return false;
        plistDict& child = node.AddReadNode(key, plist_get_node_type(item) == PLIST_ARRAY);
        return FillNode(item, child, depth + 1);
    }
    default:
        return true; // nothing that a tree can hold
    }
}

bool PlistBinary::FillNode(void* container, plistDict& node, int depth)
{
    if (plist_get_node_type(container) == PLIST_ARRAY) {
        const uint32_t size = plist_array_get_size(container);
        for (uint32_t i = 0; i < size; ++i) {
            if (!StoreItem(node, node.NextElementKey(), plist_array_get_item(container, i), depth))
                return false;
        }
        return true;
    }
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(container, &iter);
    bool ok = true;
    while (ok && iter) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(container, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        ok = StoreItem(node, key ? key : "", item, depth);
        std::free(key);
    }
    std::free(iter);
    return ok;
}

bool PlistBinary::IsBinary(std::string_view bytes)
{
    return bytes.substr(0, 6) == "bplist";
}

bool PlistBinary::Read(std::string_view bytes, plistDict& root, bool* tooLarge, std::string* damage)
{
    if (tooLarge != nullptr)
        *tooLarge = false;
    if (damage != nullptr)
        damage->clear();
    if (!IsBinary(bytes) || bytes.size() > std::numeric_limits<uint32_t>::max())
        return false;
    // The tree is held to what its XML form may spell out: as many objects
    // and bytes as that form may take, and no more than a file of that
    // form's size may cost (PlistReadBudget).
    const PlistBinaryShape::Limits limits {PlistXmlReader::kMaxDepth, kMaxObjects, kMaxBytes};
    PlistBinaryShape::Tree tree;
    if (!PlistBinaryShape::Acceptable(bytes, limits, &tree, damage)) {
        // The walk visits every object once, so it may run again without
        // the size limits to tell a list too large from a damaged one, and
        // to find the string that damages a list the limits stopped early.
        const bool whole = PlistBinaryShape::Acceptable(bytes,
                                                        {limits.maxDepth,
                                                         std::numeric_limits<std::uint64_t>::max(),
                                                         std::numeric_limits<std::uint64_t>::max()},
                                                        nullptr, damage);
        if (tooLarge != nullptr)
            *tooLarge = whole;
        return false;
    }
    const std::uint64_t elements = tree.objects - tree.keys;
    const std::uint64_t xmlForm = elements * PlistReadBudget::kLeastElementText +
        tree.keys * PlistReadBudget::kLeastKeyText + tree.bytes;
    const std::uint64_t cost = elements * PlistReadBudget::kEntryCost +
        tree.containers * PlistReadBudget::kNodeCost + tree.bytes;
    if (xmlForm > PlistReadBudget::kLargestFile ||
        cost > PlistReadBudget::ForBinary(bytes.size(), xmlForm)) {
        if (tooLarge != nullptr)
            *tooLarge = true;
        return false;
    }
    plist_t parsed = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    const PlistPtr top(parsed);
    if (!top || plist_get_node_type(top.get()) != PLIST_DICT)
        return false;
    return FillNode(top.get(), root, 1);
}

bool PlistBinary::Write(const plistDict& root, std::string& bytes, std::string& problem)
{
    const PlistPtr top = MakeContainer(root, problem);
    if (!top)
        return false;
    char* out = nullptr;
    uint32_t length = 0;
    plist_to_bin(top.get(), &out, &length);
    if (!out) {
        problem = "the binary form could not be made";
        return false;
    }
    bytes.assign(out, length);
    plist_to_bin_free(out);
    return true;
}
