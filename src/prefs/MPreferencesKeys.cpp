// The key tree of the preference file and the settings each key holds: the
// reader that copies the tree into the settings, each as stored, and the
// writer that copies the settings back.
#include "prefs/MPreferences.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDates.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/Base64.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MacPADConstants.h"
#include "prefs/RecentMenuList.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <variant>

namespace MPreferences {
namespace {

namespace fs = std::filesystem;
using namespace MGlobalsAndConstants;
using namespace MacPADConstants;

constexpr std::string_view kPrefsVersionKey = "PrefsVersion";
constexpr std::string_view kGeneral = "General";
constexpr std::string_view kUpdates = "Updates";
constexpr std::string_view kComputeOptions = "ComputeOptions";
constexpr std::string_view kRounding = "Rounding";
constexpr std::string_view kPrinting = "Printing";
constexpr std::string_view kPrint = "Print";
constexpr std::string_view kValue = "Value";
constexpr std::string_view kRecentMenuItems = "RecentMenuItems";

struct PrintKey
{
    std::string_view key;
    std::size_t item;
};

// The print items in the order they are read and written.
constexpr std::array<PrintKey, 8> kPrintKeys = {{
    {"Title", LeasePrintItem::kTitle},
    {"Date", LeasePrintItem::kDate},
    {"Rate", LeasePrintItem::kRate},
    {"Amortization", LeasePrintItem::kAmortization},
    {"Details", LeasePrintItem::kDetails},
    {"PreparedBy", LeasePrintItem::kPreparedBy},
    {"PreparedFor", LeasePrintItem::kPreparedFor},
    {"Note", LeasePrintItem::kNote},
}};

// A line break after every this many characters of a recent entry's Base64.
constexpr std::size_t kBase64LineLength = 76;
// The stored recent entries looked at, newest first: the list keeps ten, and
// a file with a vast array costs no more than this.
constexpr std::int32_t kMostRecentEntriesRead = 1000;

// ---- What a setting is bounded by -------------------------------------------

// Every setting is used as stored, also a code no pop-up offers or decimals
// beyond the pop-ups' rows: each user of a setting guards itself, so that a
// file made by hand or by a newer version is written back unchanged. The one
// setting bounded here is the time of the last update check: it is turned
// into calendar fields for the preferences window, and a moment outside
// 1 January 1904 to the end of the year 9999 (or no number at all) has none.
bool IsCheckTime(double seconds)
{
    static const double last = (MDates::DaynumberFromDayMonthYear(31, 12, 9999) + 1) * 86400.0;
    return std::isfinite(seconds) && seconds >= 0 && seconds < last;
}

// ---- Typed values -----------------------------------------------------------------

// The dictionary under the key; anything else there is replaced by an empty one.
plistDict& Dict(plistDict& parent, std::string_view key)
{
    if (parent.Exists(key) && parent.GetType(key) != plistDict::kDict)
        parent.Remove(key);
    return parent.child(key);
}

// Makes room for a value under the key: a nested node there goes (a setter
// would refuse it).
void FreeForValue(plistDict& node, std::string_view key)
{
    if (plistDict::IsNodeType(node.GetType(key)))
        node.Remove(key);
}

// The value text under the key when the key holds that type.
std::optional<std::string> TextOfType(plistDict& node, std::string_view key, std::string_view type)
{
    if (!node.Exists(key) || node.GetType(key) != type)
        return std::nullopt;
    return node.GetValue(key);
}

// The time of the last check as the getter reads it, or 0 ("never") for one
// the calendar cannot show.
double ReadCheckTime(plistDict& node, std::string_view key)
{
    const double seconds = node.GetDouble(key, 0);
    return IsCheckTime(seconds) ? seconds : 0;
}

// ---- What was read ---------------------------------------------------------------

// Each setting as the reader last gave it, by its dictionary and key. A
// setting that still holds that value is not written: the key keeps what the
// file held, also a value of another type or spelling (a flag written "yes",
// decimals written 2.5), which reads back as the same setting. Only a
// setting that changed since takes its own type and value.
using Held = std::variant<std::int32_t, bool, double, std::string>;

std::map<std::string, Held>& AsRead()
{
    static std::map<std::string, Held> values;
    return values;
}

std::string PathOf(std::string_view where, std::string_view key)
{
    return std::string(where) + "/" + std::string(key);
}

template <class T> T Remember(std::string_view where, std::string_view key, T value)
{
    AsRead()[PathOf(where, key)] = Held(value);
    return value;
}

bool HoldsAsRead(plistDict& node, std::string_view where, std::string_view key, const Held& value)
{
    if (!node.Exists(key))
        return false;
    const auto it = AsRead().find(PathOf(where, key));
    return it != AsRead().end() && it->second == value;
}

void WriteInteger(plistDict& node, std::string_view where, std::string_view key,
                  std::int32_t value)
{
    if (HoldsAsRead(node, where, key, Held(value)))
        return;
    FreeForValue(node, key);
    node.SetInteger(key, value);
}

void WriteReal(plistDict& node, std::string_view where, std::string_view key, double value)
{
    if (HoldsAsRead(node, where, key, Held(value)))
        return;
    FreeForValue(node, key);
    node.SetDouble(key, value);
}

void WriteBoolean(plistDict& node, std::string_view where, std::string_view key, bool value)
{
    if (HoldsAsRead(node, where, key, Held(value)))
        return;
    FreeForValue(node, key);
    node.SetBoolean(key, value);
}

void WriteString(plistDict& node, std::string_view where, std::string_view key,
                 std::string_view value)
{
    if (HoldsAsRead(node, where, key, Held(std::string(value))))
        return;
    FreeForValue(node, key);
    node.SetString(key, value);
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
// dropped.
void ReadRecentMenuItems(plistDict& root)
{
    if (!root.Exists(kRecentMenuItems))
        return;
    RecentMenu::ListRemoveAll();
    if (root.GetType(kRecentMenuItems) != plistDict::kArray)
        return;
    plistDict& items = root.child(kRecentMenuItems);
    for (std::int32_t i = std::min(items.count(), kMostRecentEntriesRead) - 1; i >= 0; --i) {
        const auto text = TextOfType(items, std::to_string(i), plistDict::kString);
        std::string saveInfo;
        if (!text || !Base64::Decode(*text, saveInfo))
            continue;
        const std::optional<fs::path> file = RecentMenu::Resolve(saveInfo);
        std::error_code ec;
        if (file && !fs::is_directory(*file, ec))
            RecentMenu::AddRecentMenuItem(*file);
    }
}

void WriteRecentMenuItems(plistDict& root)
{
    root.Remove(kRecentMenuItems);
    root.AddArray(kRecentMenuItems);
    plistDict& items = root.child(kRecentMenuItems);
    for (const std::string& entry : RecentMenu::List)
        items.AppendString(WrappedBase64(entry));
}

} // namespace

void SavePlistToPrefs()
{
    if (!prefsPlist)
        return;
    plistDict& root = prefsPlist->root();
    // Each value is what the engine's getter gives, the default stored
    // where the key is missing; a value of another type is taken as the
    // getter reads it, and the next write stores it with its own type.
    gPrefsVersion = root.GetString(kPrefsVersionKey, kPrefsVersion);

    AsRead().clear();
    plistDict& general = Dict(root, kGeneral);
    gLastPrefsPane = Remember(kGeneral, "LastPrefsPane", general.GetInteger("LastPrefsPane", 0));
    gCopyFormat = Remember(kGeneral, "CopyFormat", general.GetInteger("CopyFormat", 0));

    plistDict& updates = Dict(root, kUpdates);
    gCheckForUpdates =
        Remember(kUpdates, "CheckForUpdates", updates.GetBoolean("CheckForUpdates", true));
    gCheckForUpdatesCode = Remember(kUpdates, "CheckForUpdatesCode",
                                    updates.GetInteger("CheckForUpdatesCode", kNeverChecked));
    gCheckForUpdatesDateTime = Remember(kUpdates, "CheckForUpdatesDateTime",
                                        ReadCheckTime(updates, "CheckForUpdatesDateTime"));
    gCheckForUpdatesNewVersion = Remember(kUpdates, "CheckForUpdatesNewVersion",
                                          updates.GetString("CheckForUpdatesNewVersion", ""));
    gCheckForUpdatesNewVersionURL =
        Remember(kUpdates, "CheckForUpdatesNewVersionURL",
                 updates.GetString("CheckForUpdatesNewVersionURL", ""));
    gCheckForUpdatesNewVersionSize =
        Remember(kUpdates, "CheckForUpdatesNewVersionSize",
                 updates.GetString("CheckForUpdatesNewVersionSize", ""));

    plistDict& compute = Dict(root, kComputeOptions);
    const auto computeInteger = [&compute](std::string_view key, std::int32_t otherwise) {
        return Remember(kComputeOptions, key, compute.GetInteger(key, otherwise));
    };
    gComputeMethod = computeInteger("ComputeMethod", 0);
    gDayCountConvention = computeInteger("DayCountConvention", 3);
    gYearLength = computeInteger("YearLength", 365);
    gAdjustDates = computeInteger("AdjustDates", 0);
    gUSRule = Remember(kComputeOptions, "USRule", compute.GetBoolean("USRule", false));
    gCPY = computeInteger("CPY", 12);
    gPPY = computeInteger("PPY", 12);
    plistDict& rounding = Dict(compute, kRounding);
    MNumberFormatting::gPercentageRounding =
        Remember(kRounding, "Percentages", rounding.GetInteger("Percentages", 5));
    MNumberFormatting::gAmountsRounding =
        Remember(kRounding, "Amounts", rounding.GetInteger("Amounts", 2));
    gRoundingType = Remember(kRounding, "Type", rounding.GetInteger("Type", 1));

    // A print item the file lacks keeps the selection it has.
    plistDict& printing = Dict(root, kPrinting);
    for (const PrintKey& item : kPrintKeys) {
        bool& print = MPrinting::gPrint[item.item];
        print = Remember(item.key, kPrint, Dict(printing, item.key).GetBoolean(kPrint, print));
    }

    ReadRecentMenuItems(root);
}

void ForgetValuesRead()
{
    AsRead().clear();
}

void SavePrefsToPlist()
{
    if (!prefsPlist)
        return;
    plistDict& root = prefsPlist->root();
    WriteString(root, "", kPrefsVersionKey, kPrefsVersion);

    plistDict& general = Dict(root, kGeneral);
    WriteInteger(general, kGeneral, "CopyFormat", gCopyFormat);
    WriteInteger(general, kGeneral, "LastPrefsPane", gLastPrefsPane);

    plistDict& updates = Dict(root, kUpdates);
    WriteBoolean(updates, kUpdates, "CheckForUpdates", gCheckForUpdates);
    WriteInteger(updates, kUpdates, "CheckForUpdatesCode", gCheckForUpdatesCode);
    WriteReal(updates, kUpdates, "CheckForUpdatesDateTime", gCheckForUpdatesDateTime);
    WriteString(updates, kUpdates, "CheckForUpdatesNewVersion", gCheckForUpdatesNewVersion);
    WriteString(updates, kUpdates, "CheckForUpdatesNewVersionURL", gCheckForUpdatesNewVersionURL);
    WriteString(updates, kUpdates, "CheckForUpdatesNewVersionSize", gCheckForUpdatesNewVersionSize);

    plistDict& compute = Dict(root, kComputeOptions);
    WriteInteger(compute, kComputeOptions, "ComputeMethod", gComputeMethod);
    WriteInteger(compute, kComputeOptions, "DayCountConvention", gDayCountConvention);
    WriteInteger(compute, kComputeOptions, "YearLength", gYearLength);
    WriteInteger(compute, kComputeOptions, "AdjustDates", gAdjustDates);
    WriteBoolean(compute, kComputeOptions, "USRule", gUSRule);
    WriteInteger(compute, kComputeOptions, "CPY", gCPY);
    WriteInteger(compute, kComputeOptions, "PPY", gPPY);
    plistDict& rounding = Dict(compute, kRounding);
    WriteInteger(rounding, kRounding, "Percentages", MNumberFormatting::gPercentageRounding);
    WriteInteger(rounding, kRounding, "Type", gRoundingType);
    WriteInteger(rounding, kRounding, "Amounts", MNumberFormatting::gAmountsRounding);

    plistDict& printing = Dict(root, kPrinting);
    for (const PrintKey& item : kPrintKeys) {
        plistDict& node = Dict(printing, item.key);
        WriteBoolean(node, item.key, kPrint, MPrinting::gPrint[item.item]);
        // The title's text is kept for the reader of the file; this program
        // never reads it back, so a text the file holds stays as it is and
        // only a file without one gets the default text.
        if (item.item == LeasePrintItem::kTitle && !node.Exists(kValue))
            WriteString(node, item.key, kValue, MPrinting::gPrintString[item.item]);
    }

    WriteRecentMenuItems(root);
}

} // namespace MPreferences
