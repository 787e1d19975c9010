/*
 * Looks up values in property-list nodes and keeps three cases apart: the key is absent, it holds
 * something of another kind, or it holds a usable value. Entry finds the raw element and Spelled
 * turns it into a number, on which Number, Code and PeekInteger build. These three differ in what
 * an absent key does: the first two go through the node's getters, PeekInteger leaves the node
 * alone.
 */
#include "lease/documents/LeaseDocumentTree.h"

#include "core/dates/MDatesDocument.h"
#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

#include "lease/model/WholeNumber.h"

#include <limits>
#include <optional>
#include <string>

namespace LeaseDocumentTree {
namespace {

bool HoldsType(const plistDict& parent, std::string_view key, std::string_view type)
{
    return PlistText::SameText(parent.GetType(key), type);
}

// The entry the node's lookups answer with: of two values a file held under
// the key, the later one.
std::optional<plistDict::EntryView> Entry(const plistDict& parent, std::string_view key)
{
    const std::int32_t at = parent.PositionOf(key);
    if (at < 0)
        return std::nullopt;
    return parent.EntryAt(at);
}

} // namespace

plistDict* Row(plistDict& rows, std::int32_t i)
{
    // Array elements are held under their index as text, so the fourth row is looked up as "3".
    const std::string key = std::to_string(i);
    return HoldsType(rows, key, plistDict::kDict) ? &rows.child(key) : nullptr;
}

const plistDict* FindDict(const plistDict& parent, std::string_view key)
{
    // The last argument picks the kind: false for a dictionary, true for an array.
    return PlistNodes::Find(parent, key, false);
}

const plistDict* FindArray(const plistDict& parent, std::string_view key)
{
    return PlistNodes::Find(parent, key, true);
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
    // A nested node is never parsed as a number; like unreadable text it becomes NaN below, so an
    // empty result is left to mean an absent key.
    const std::optional<double> number =
        entry->node ? std::nullopt : PlistNumbers::NumberElement(entry->type, entry->value);
    return number ? *number : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::int32_t> DocumentDate(const plistDict& node, std::string_view key)
{
    const std::optional<plistDict::EntryView> entry = Entry(node, key);
    if (!entry || entry->node || !PlistText::SameText(entry->type, plistDict::kString))
        return std::nullopt;
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = entry->value;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 3/15/20" and a line break, first is 1 and the last character kept is at 7, which gives
    // the 7 characters "3/15/20".
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    const std::size_t a = text.find('/');
    // Without a first slash b is npos as well, so one test refuses both no slash and a single one;
    // a third slash is refused too.
    const std::size_t b = a == std::string_view::npos ? a : text.find('/', a + 1);
    if (b == std::string_view::npos || text.find('/', b + 1) != std::string_view::npos)
        return std::nullopt;
    // "3/15/20" has its slashes at 1 and 4 and splits into "3", "15" and "20".
    for (const std::string_view part :
         {text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)}) {
        // Only the first character is tested, which refuses a sign or a blank after a slash. The
        // test for empty must come first, as front() needs a character.
        if (part.empty() || part.front() < '0' || part.front() > '9')
            return std::nullopt;
    }
    return MDates::PlistDateToDaynumber(std::string(entry->value));
}

bool HoldsBoolean(const plistDict& node, std::string_view key)
{
    const std::optional<plistDict::EntryView> entry = Entry(node, key);
    // Asks whether a boolean was read, not which one: a false value answers true here.
    return entry && !entry->node &&
        PlistBooleans::BooleanElement(entry->type, entry->value).has_value();
}

double Number(plistDict& node, std::string_view key)
{
    const std::optional<double> spelled = Spelled(node, key);
    // The getter is reached only for an absent key; a value of the wrong kind stays NaN and is not
    // replaced by a default.
    return spelled ? *spelled : node.GetDouble(key);
}

std::int32_t Code(plistDict& node, std::string_view key, std::int32_t defaultValue)
{
    const std::optional<double> spelled = Spelled(node, key);
    // A present but unreadable value goes through CodeOf as NaN, so defaultValue never hides it.
    return spelled ? CodeOf(*spelled) : node.GetInteger(key, defaultValue);
}

} // namespace LeaseDocumentTree
