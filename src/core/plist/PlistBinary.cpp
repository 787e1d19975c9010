#include "core/plist/PlistBinary.h"

#include "core/platform/Base64.h"
#include "core/plist/PlistBinaryDates.h"
#include "core/plist/PlistBinaryShape.h"
#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistDateText.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistText.h"
#include "core/plist/PlistXmlReader.h"
#include "core/plist/plistDict.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

struct PlistFree
{
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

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

// What the making of a binary list gathers on its way: the seconds of each
// date, handed to libplist as its place among them (PlistBinaryDates).
struct Making
{
    std::string& problem;
    std::vector<double> dates;
};

PlistPtr MakeContainer(const plistDict& node, Making& making);

PlistPtr MakeItem(const plistDict::EntryView& entry, Making& making)
{
    std::string& problem = making.problem;
    if (entry.node)
        return MakeContainer(*entry.node, making);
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
        // Only a date that Read takes back is written.
        const std::optional<double> seconds = PlistDateText::SecondsFrom2001(value);
        if (seconds && PlistDateText::FormatSecondsFrom2001(*seconds) &&
            making.dates.size() < PlistBinaryDates::kMaxDates) {
            making.dates.push_back(*seconds);
            return PlistPtr(plist_new_date(static_cast<int32_t>(making.dates.size() - 1), 0));
        }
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

// Which entries of a dictionary answer their key's spelling: the last
// under each.
std::vector<bool> AnsweringEntries(const plistDict& node)
{
    std::vector<bool> answering(static_cast<std::size_t>(std::max(node.count(), 0)));
    std::unordered_set<std::string_view> spellings;
    for (std::size_t i = answering.size(); i-- > 0;)
        answering[i] = spellings.insert(node.EntryAt(static_cast<std::int32_t>(i)).key).second;
    return answering;
}

PlistPtr MakeContainer(const plistDict& node, Making& making)
{
    PlistPtr container(node.isArray() ? plist_new_array() : plist_new_dict());
    // A dictionary of the binary form holds a key once in one spelling: a
    // key a file held twice in one spelling is written with its later entry,
    // the one every reader answers with, and entries a file held under one
    // key in spellings that differ in letter case are written each under its
    // own, and read back as they were.
    std::unordered_set<std::string> keys;
    const std::vector<bool> answering =
        node.isArray() ? std::vector<bool>() : AnsweringEntries(node);
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if (!node.isArray() && !answering[static_cast<std::size_t>(i)])
            continue;
        const std::string key = PlistText::CleanText(entry.key);
        if (!node.isArray() && !keys.insert(key).second) {
            making.problem = key + " is held twice, which the binary form does not allow";
            return nullptr;
        }
        PlistPtr item = MakeItem(entry, making);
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

bool PlistBinary::StoreItem(plistDict& node, const std::string& key, void* item, int depth,
                            const Dates& dates)
{
    switch (plist_get_node_type(item)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(item, &value);
        node.AddReadValue(key, plistDict::kBoolean, value ? "true" : "false");
        return true;
    }
    case PLIST_UINT: {
        uint64_t value = 0;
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
        // libplist read the date's place among the dates (PlistBinaryDates),
        // which the shape walk let through only as a date its text spells.
        int32_t place = 0;
        int32_t usec = 0;
        plist_get_date_val(item, &place, &usec);
        const std::optional<double> seconds = PlistBinaryDates::SecondsAt(dates, place);
        const std::optional<std::string> text =
            seconds ? PlistDateText::FormatSecondsFrom2001(*seconds) : std::nullopt;
        if (!text)
            return false;
        node.AddReadValue(key, plistDict::kDate, *text);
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
        return FillNode(item, child, depth + 1, dates);
    }
    default:
        return true; // nothing that a tree can hold
    }
}

bool PlistBinary::FillNode(void* container, plistDict& node, int depth, const Dates& dates)
{
    if (plist_get_node_type(container) == PLIST_ARRAY) {
        const uint32_t size = plist_array_get_size(container);
        for (uint32_t i = 0; i < size; ++i) {
            if (!StoreItem(node, node.NextElementKey(), plist_array_get_item(container, i), depth,
                           dates))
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
        ok = StoreItem(node, key ? key : "", item, depth, dates);
        std::free(key);
    }
    std::free(iter);
    return ok;
}

bool PlistBinary::IsBinary(std::string_view bytes)
{
    return bytes.substr(0, 6) == "bplist";
}

bool PlistBinary::Read(std::string_view bytes, plistDict& root, bool* tooLarge, std::string* damage,
                       bool* tooDeep)
{
    if (tooLarge != nullptr)
        *tooLarge = false;
    if (tooDeep != nullptr)
        *tooDeep = false;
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
        // to find the string that damages a list the limits stopped early,
        // or the nesting too deep.
        const bool whole = PlistBinaryShape::Acceptable(bytes,
                                                        {limits.maxDepth,
                                                         std::numeric_limits<std::uint64_t>::max(),
                                                         std::numeric_limits<std::uint64_t>::max()},
                                                        nullptr, damage, tooDeep);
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
    if (tree.dates.size() > PlistBinaryDates::kMaxDates)
        return false;
    // libplist reads each date as its place among the list's dates.
    std::string placed;
    std::string_view parsedBytes = bytes;
    if (!tree.dates.empty()) {
        placed = PlistBinaryDates::WithPlaces(bytes, tree.dates);
        parsedBytes = placed;
    }
    plist_t parsed = nullptr;
    plist_from_bin(parsedBytes.data(), static_cast<uint32_t>(parsedBytes.size()), &parsed);
    const PlistPtr top(parsed);
    if (!top || plist_get_node_type(top.get()) != PLIST_DICT)
        return false;
    return FillNode(top.get(), root, 1, tree.dates);
}

bool PlistBinary::Write(const plistDict& root, std::string& bytes, std::string& problem)
{
    Making making {problem, {}};
    const PlistPtr top = MakeContainer(root, making);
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
    // libplist wrote each date as its place among the dates.
    if (!PlistBinaryDates::PutSeconds(bytes, making.dates)) {
        problem = "the binary form could not be made";
        return false;
    }
    return true;
}
