// The reader that copies the preference file's slots (PreferenceSlots) into
// the settings, each as the preferences window can show it, and the writer
// that copies the settings back, keeping what was read of every setting
// that has not changed since.
#include "prefs/MPreferences.h"

#include "core/dates/MDates.h"
#include "core/platform/Base64.h"
#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistNodes.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "prefs/PreferenceSlots.h"
#include "prefs/RecentMenuList.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace MPreferences {
namespace {

namespace fs = std::filesystem;
using PreferenceSlots::Kind;
using PreferenceSlots::kSlots;
using PreferenceSlots::Slot;
using PreferenceSlots::Writing;

// A line break after every this many characters of a recent entry's Base64.
constexpr std::size_t kBase64LineLength = 76;
// The stored recent entries looked at, newest first: the list keeps ten, and
// a file with a vast array costs no more than this.
constexpr std::int32_t kMostRecentEntriesRead = 1000;

// The time of the last check is turned into calendar fields for the
// preferences window: a moment outside 1 January 1904 to the end of the year
// 9999 has none.
bool IsCheckTime(double seconds)
{
    static const double last = (MDates::DaynumberFromDayMonthYear(31, 12, 9999) + 1) * 86400.0;
    return seconds >= 0 && seconds < last;
}

// ---- Sections ------------------------------------------------------------------

// The dictionary that holds a slot's key.
plistDict& NodeOf(plistDict& root, const Slot& slot)
{
    plistDict* node = &root;
    // The first dictionary under each key, also when a plain value stands
    // before it (both stay in the file); a key that holds none gets one.
    for (std::size_t i = 0; i + 1 < slot.Depth(); ++i)
        node = &PlistNodes::Dict(*node, slot.path[i]);
    return *node;
}

// ---- What was read ---------------------------------------------------------------

// Each setting as the reader last gave it, by its slot. A setting that still
// holds that value is not written: the key keeps what the file held, also a
// value of another type or spelling (a flag written "yes", decimals written
// 2.5, a code no row carries), for which the setting holds what stands in
// for it. Only a setting that changed since takes its own type and value.
using Held = std::variant<std::int32_t, bool, double, std::string>;

std::array<std::optional<Held>, kSlots.size()>& AsRead()
{
    static std::array<std::optional<Held>, kSlots.size()> values;
    return values;
}

// The setting a slot feeds, as it stands.
std::optional<Held> Current(const Slot& slot)
{
    return std::visit(
        [](auto setting) -> std::optional<Held> {
            if constexpr (std::is_same_v<decltype(setting), std::monostate>)
                return std::nullopt;
            else
                return Held(*setting);
        },
        slot.setting);
}

void Assign(const Slot& slot, const Held& value)
{
    std::visit(
        [&value](auto setting) {
            if constexpr (!std::is_same_v<decltype(setting), std::monostate>)
                *setting = std::get<std::remove_pointer_t<decltype(setting)>>(value);
        },
        slot.setting);
}

// ---- Reading a slot ------------------------------------------------------------------

// The whole number a code, count or decimals element spells, within 32 bits;
// nothing for any other element.
std::optional<std::int32_t> WholeNumberOf(std::string_view type, std::string_view text)
{
    const std::optional<double> number = PlistNumbers::NumberElement(type, text);
    if (!number || std::trunc(*number) != *number ||
        *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

// The value a slot's setting takes from its element: the element's own when
// the window can show it, else the value standing in for it.
Held Judge(const Slot& slot, std::string_view type, std::string_view text, const Held& standIn)
{
    // The compounding is judged under the compute method the window shows,
    // which the table reads before it.
    const std::int32_t method = MGlobalsAndConstants::gComputeMethod;
    switch (slot.kind) {
    case Kind::Code:
    case Kind::Count:
    case Kind::Decimals: {
        const std::optional<std::int32_t> value = WholeNumberOf(type, text);
        if (value && PreferenceSlots::Shows(slot, *value, method))
            return *value;
        return PreferenceSlots::StandInCode(slot, method);
    }
    case Kind::Boolean:
        if (const std::optional<bool> flag = PlistBooleans::BooleanElement(type, text))
            return *flag;
        return standIn;
    case Kind::Text:
        if (PlistText::SameText(type, plistDict::kString))
            return std::string(text);
        return standIn;
    case Kind::Date: {
        const std::optional<double> seconds = PlistNumbers::NumberElement(type, text);
        if (seconds && IsCheckTime(*seconds))
            return *seconds;
        return standIn;
    }
    case Kind::Files:
        break;
    }
    return standIn;
}

// The value of a missing key, which the reader stores as the engine's getter
// does.
Held Missing(const Slot& slot)
{
    switch (slot.kind) {
    case Kind::Boolean:
        if (slot.keepsSelection)
            return *std::get<bool*>(slot.setting);
        return slot.missing != 0;
    case Kind::Text:
        return std::string(slot.writing == Writing::Version ? kPrefsVersion : "");
    case Kind::Date:
        return 0.0;
    default:
        return slot.missing;
    }
}

// Stores a value under the key in the setting's own type, in place of a
// nested node or a value of any type.
void Store(plistDict& node, std::string_view key, const Held& value)
{
    PlistNodes::ForValue(node, key);
    std::visit(
        [&node, key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                node.SetInteger(key, v);
            else if constexpr (std::is_same_v<T, bool>)
                node.SetBoolean(key, v);
            else if constexpr (std::is_same_v<T, double>)
                node.SetDouble(key, v);
            else
                node.SetString(key, v);
        },
        value);
}

// What the element under a slot's key (which the node holds) gives the
// setting now.
Held JudgeElement(plistDict& node, const Slot& slot, const Held& standIn)
{
    const std::string type = node.GetType(slot.Key());
    if (plistDict::IsNodeType(type))
        return Judge(slot, type, "", standIn);
    return Judge(slot, type, node.GetValue(slot.Key()), standIn);
}

Held ReadSlot(plistDict& node, const Slot& slot)
{
    const Held missing = Missing(slot);
    if (!node.Exists(slot.Key())) {
        Store(node, slot.Key(), missing);
        return missing;
    }
    return JudgeElement(node, slot, missing);
}

// Whether the element under the key still gives the setting as it stands: it
// was read as the setting's value, which has not changed since, and a code
// judged under another setting (the compounding under the compute method)
// still reads as that value.
bool KeepsElement(plistDict& node, const Slot& slot, const std::optional<Held>& asRead,
                  const Held& value)
{
    if (!node.Exists(slot.Key()) || asRead != value)
        return false;
    switch (slot.kind) {
    case Kind::Code:
    case Kind::Count:
    case Kind::Decimals:
        return JudgeElement(node, slot, value) == value;
    default:
        return true;
    }
}

// ---- The recent list ------------------------------------------------------------------

std::string WrappedBase64(std::string_view bytes)
{
    const std::string text = Base64::Encode(bytes);
    std::string wrapped;
    for (std::size_t i = 0; i < text.size(); i += kBase64LineLength) {
        if (i > 0)
            wrapped += '\n';
        wrapped += text.substr(i, kBase64LineLength);
    }
    return wrapped;
}

// From the last entry looked at to the first, so that entry 0 ends at the
// top; an entry that does not decode, names no file or names a folder is
// dropped. The first array under the key is the list, also when a plain
// value stands before it under the same key.
void ReadRecentMenuItems(plistDict& root, std::string_view key)
{
    if (!root.Exists(key))
        return;
    RecentMenu::ListRemoveAll();
    plistDict* found = PlistNodes::Find(root, key, true);
    if (found == nullptr)
        return;
    plistDict& items = *found;
    for (std::int32_t i = std::min(items.count(), kMostRecentEntriesRead) - 1; i >= 0; --i) {
        const std::string element = std::to_string(i);
        if (items.GetType(element) != plistDict::kString)
            continue;
        std::string saveInfo;
        if (!Base64::Decode(items.GetValue(element), saveInfo))
            continue;
        const std::optional<fs::path> file = RecentMenu::Resolve(saveInfo);
        std::error_code ec;
        if (file && !fs::is_directory(*file, ec))
            RecentMenu::AddRecentMenuItem(*file);
    }
}

// The list is written into the first array under the key, so that a plain
// value before it stays; without an array the key takes a new one.
void WriteRecentMenuItems(plistDict& root, std::string_view key)
{
    plistDict& items = PlistNodes::FreshArray(root, key);
    for (const std::string& entry : RecentMenu::List)
        items.AppendString(WrappedBase64(entry));
}

} // namespace

void SavePlistToPrefs()
{
    if (!prefsPlist)
        return;
    plistDict& root = prefsPlist->root();
    AsRead() = {};
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const Slot& slot = kSlots[i];
        if (slot.kind == Kind::Files) {
            ReadRecentMenuItems(root, slot.Key());
            continue;
        }
        if (!slot.read)
            continue;
        const Held value = ReadSlot(NodeOf(root, slot), slot);
        Assign(slot, value);
        AsRead()[i] = value;
    }
}

void WriteRecentList(plistDict& root)
{
    for (const Slot& slot : kSlots) {
        if (slot.kind == Kind::Files)
            WriteRecentMenuItems(root, slot.Key());
    }
}

void ForgetValuesRead()
{
    AsRead() = {};
}

void SavePrefsToPlist()
{
    if (!prefsPlist)
        return;
    plistDict& root = prefsPlist->root();
    for (const std::size_t i : PreferenceSlots::WriteOrder()) {
        const Slot& slot = kSlots[i];
        if (slot.kind == Kind::Files) {
            WriteRecentMenuItems(root, slot.Key());
            continue;
        }
        plistDict& node = NodeOf(root, slot);
        const std::string_view key = slot.Key();
        switch (slot.writing) {
        case Writing::Version:
            Store(node, key, std::string(kPrefsVersion));
            break;
        case Writing::WhenMissing:
            // The title's text is kept for the reader of the file; this
            // program never reads it back, so a text the file holds stays as
            // it is and only a file without one gets the default text.
            if (!node.Exists(key))
                Store(node, key, *Current(slot));
            break;
        case Writing::Setting: {
            const Held value = *Current(slot);
            if (!KeepsElement(node, slot, AsRead()[i], value))
                Store(node, key, value);
            break;
        }
        }
    }
}

} // namespace MPreferences
