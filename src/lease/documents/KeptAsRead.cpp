/*
 * Writes lease values into document nodes while leaving alone an entry that still means the same.
 * The functions that take a value compare it with the old entry in `before`, then call Keep, set a
 * new value through ForValue, or remove the key for a number that is not valid. Numbers and codes
 * share KeepIf, which takes the comparison as a predicate, while booleans, texts and dates compare
 * for themselves. `before` may be the very node being written, so the old entry has to be examined
 * before the node is changed.
 */
#include "lease/documents/KeptAsRead.h"

#include "core/dates/MDatesDocument.h"
#include "core/dates/MNumberFormatting.h"
#include "core/plist/PlistNodes.h"
#include "core/plist/PlistNumbers.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/documents/LeaseDocumentTree.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace KeptAsRead {
namespace {

using LeaseDocumentTree::ForValue;
using LeaseDocumentTree::Spelled;

// Keeps the entry before when `same` says it reads as the lease's value.
// In place there is nothing to do; from a copy the entry is copied.
template <class Same>
bool KeepIf(plistDict& node, std::string_view key, plistDict& before, Same same)
{
    // Without a number from Spelled there is nothing to compare, and false tells the caller to
    // write or remove the entry itself.
    const std::optional<double> read = Spelled(before, key);
    if (!read || !same(*read))
        return false;
    Keep(node, key, before);
    return true;
}

} // namespace

void Keep(plistDict& node, std::string_view key, plistDict& before)
{
    // When both are the same node, the Remove below would delete the entry that is to be kept.
    if (&before == &node || !before.Exists(key))
        return;
    // The node's own entries go first, so that only those from `before` are left under the key.
    node.Remove(key);
    node.CopyEntries(before, key);
}

void Boolean(plistDict& node, std::string_view key, bool value, plistDict& before)
{
    // An entry that holds no boolean counts as false, so it is kept for a false value and replaced
    // for a true one.
    if (before.Exists(key)) {
        const bool read =
            LeaseDocumentTree::HoldsBoolean(before, key) && before.GetBoolean(key, false);
        if (read == value) {
            Keep(node, key, before);
            return;
        }
    }
    ForValue(node, key).SetBoolean(key, value);
}

void Text(plistDict& node, std::string_view key, std::string_view text, plistDict& before)
{
    // Existence is asked separately, so a missing key is still written when the text is empty.
    if (before.Exists(key) && before.GetString(key) == text) {
        Keep(node, key, before);
        return;
    }
    ForValue(node, key).SetString(key, text);
}

void Date(plistDict& node, std::string_view key, std::int32_t day, plistDict& before)
{
    // Day numbers are compared, not texts, so another spelling of the same day is kept.
    if (before.Exists(key) && MDates::PlistDateToDaynumber(before.GetString(key)) == day) {
        Keep(node, key, before);
        return;
    }
    ForValue(node, key).SetString(key, MDates::DaynumberToPlistDate(day));
}

void Code(plistDict& node, std::string_view key, std::int32_t code, plistDict& before)
{
    Code(node, key, code, code, before);
}

void Code(plistDict& node, std::string_view key, std::int32_t code, std::int32_t written,
          plistDict& before)
{
    // The old entry is compared with `code`, not with `written`: for code 5 written as 1, an old 5
    // is kept, while an old 1 is replaced by a new 1.
    if (KeepIf(node, key, before, [code](double read) { return CodeOf(read) == code; }))
        return;
    ForValue(node, key).SetInteger(key, written);
}

void UnusedValue(plistDict& node, std::string_view typeKey, std::int32_t type, plistDict& before)
{
    const std::optional<double> read = Spelled(before, typeKey);
    // When the type differs, nothing is done here, and whatever the node holds under the value key
    // stays.
    if (read && CodeOf(*read) == type)
        Keep(node, LeaseDocumentKeys::kValue, before);
}

plistDict& Nested(plistDict& before, std::string_view key)
{
    // The dictionary is looked for first, so it wins when both kinds are found under the key.
    if (plistDict* dict = PlistNodes::Find(before, key, false))
        return *dict;
    if (plistDict* array = PlistNodes::Find(before, key, true))
        return *array;
    return plistDict::Missing();
}

void Number(plistDict& node, std::string_view key, double value, bool valid, plistDict& before)
{
    const bool kept = KeepIf(node, key, before, [value, valid](double read) {
        // A number that is not valid never matches a finite old entry, so that entry is removed
        // below.
        return valid ? std::isfinite(read) && read == value : !std::isfinite(read);
    });
    if (kept)
        return;
    if (valid)
        ForValue(node, key).SetDouble(key, value);
    else
        node.Remove(key);
}

void Percentage(plistDict& node, std::string_view key, double value, bool valid,
                std::int32_t decimals, plistDict& before)
{
    // The field shows the value read with its own decimals, at most the
    // lease's, and the window takes the number the field shows.
    const auto shownAs = [decimals, value](double read) {
        // With 3 decimals, 11.123456789 is shown as 11.123, so a lease that holds 11.123 keeps the
        // longer entry.
        const std::int32_t shown = std::min(MNumberFormatting::PrecisionValue(read), decimals);
        const std::string text = PlistNumbers::DecimalsText(read, shown);
        return PlistNumbers::NumberElement(plistDict::kReal, text) == value;
    };
    const bool kept = KeepIf(node, key, before, [&](double read) {
        return valid ? std::isfinite(read) && (read == value || shownAs(read))
                     : !std::isfinite(read);
    });
    // Number's own test is narrower than the one that just failed, so this call goes on to write
    // or remove.
    if (!kept)
        Number(node, key, value, valid, before);
}

void Count(plistDict& node, std::string_view key, double value, bool valid, plistDict& before)
{
    const bool kept = KeepIf(node, key, before, [value, valid](double read) {
        // Both sides pass through WholeNumber, so an entry with a fraction is kept while it comes
        // to the same count.
        return valid ? std::isfinite(read) && WholeNumber(read) == WholeNumber(value)
                     : !std::isfinite(read);
    });
    if (kept)
        return;
    if (valid)
        ForValue(node, key).SetInteger(key, WholeNumber(value));
    else
        node.Remove(key);
}

void Whole(plistDict& node, std::string_view key, double value, plistDict& before)
{
    // What was read that is no finite number reaches the lease as 0.
    const auto asRead = [](double read) { return std::isfinite(read) ? read : 0.0; };
    if (KeepIf(node, key, before, [&](double read) { return asRead(read) == value; }))
        return;
    // A value that CodeOf changes, such as 2.5, would lose something as an integer, so it is
    // written as a real.
    if (CodeOf(value) == value)
        ForValue(node, key).SetInteger(key, value);
    else
        ForValue(node, key).SetDouble(key, value);
}

} // namespace KeptAsRead
