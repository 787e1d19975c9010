// The key tree of the preference file and the settings each key holds: the
// reader that copies the tree into the settings (repairing it on the way)
// and the writer that copies the settings back.
#include "prefs/MPreferences.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDates.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/Base64.h"
#include "lease/documents/LeaseReadBounds.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MacPADConstants.h"
#include "prefs/RecentMenuList.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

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

// ---- What each setting can hold -----------------------------------------------

bool IsPrefsPane(std::int32_t pane)
{
    return pane >= 0 && pane <= 2;
}

bool IsCopyFormat(std::int32_t form)
{
    return form >= 0 && form <= 5;
}

// Compound, actuarial and simple interest, and the TValue modes normal and
// US rule.
bool IsComputeMethod(std::int32_t method)
{
    return (method >= 0 && method <= 2) || method == 4 || method == 5;
}

bool IsDayCount(std::int32_t code)
{
    return MDaycount::IsKnownDaycountMethod(code);
}

bool IsYearLength(std::int32_t days)
{
    return days == 365 || days == 364 || days == 360;
}

bool IsAdjustDates(std::int32_t code)
{
    return code >= 0 && code <= 5;
}

// The compounding must be one the compute method offers (read before it).
bool IsCompounding(std::int32_t code)
{
    return LeaseReadBounds::IsCompounding(code, gComputeMethod);
}

bool IsPaymentsPerYear(std::int32_t code)
{
    return LeaseReadBounds::IsPaymentsPerYear(code);
}

// The rows of the preferences window's decimals pop-ups.
bool IsPercentageDecimals(std::int32_t decimals)
{
    return decimals >= 0 && decimals <= 5;
}

bool IsAmountDecimals(std::int32_t decimals)
{
    return decimals >= 0 && decimals <= 4;
}

bool IsRoundingType(std::int32_t method)
{
    return method >= 0 && method <= 3;
}

// A moment from 1 January 1904 to the end of the year 9999.
bool IsCheckTime(double seconds)
{
    static const double last = (MDates::DaynumberFromDayMonthYear(31, 12, 9999) + 1) * 86400.0;
    return std::isfinite(seconds) && seconds >= 0 && seconds < last;
}

// ---- Typed values, repaired where they are not what the key holds ---------------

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

std::string_view TrimmedNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The number a text is (blanks around it allowed), and nothing for any other
// text: "12abc" is no number here, unlike for the property list's getters.
template <typename Number> std::optional<Number> NumberOf(std::string_view text)
{
    text = TrimmedNumber(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value {};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::int32_t ReadInteger(plistDict& node, std::string_view key, std::int32_t missing,
                         bool (*valid)(std::int32_t))
{
    const auto text = TextOfType(node, key, plistDict::kInteger);
    const std::optional<std::int32_t> value = text ? NumberOf<std::int32_t>(*text) : std::nullopt;
    if (value && valid(*value))
        return *value;
    FreeForValue(node, key);
    node.SetInteger(key, missing);
    return missing;
}

double ReadReal(plistDict& node, std::string_view key, double missing, bool (*valid)(double))
{
    const auto text = TextOfType(node, key, plistDict::kReal);
    const std::optional<double> value = text ? NumberOf<double>(*text) : std::nullopt;
    if (value && valid(*value))
        return *value;
    FreeForValue(node, key);
    node.SetDouble(key, missing);
    return missing;
}

bool ReadBoolean(plistDict& node, std::string_view key, bool missing)
{
    if (TextOfType(node, key, plistDict::kBoolean))
        return node.GetBoolean(key, missing);
    FreeForValue(node, key);
    node.SetBoolean(key, missing);
    return missing;
}

std::string ReadString(plistDict& node, std::string_view key, std::string_view missing)
{
    if (std::optional<std::string> text = TextOfType(node, key, plistDict::kString))
        return *std::move(text);
    FreeForValue(node, key);
    node.SetString(key, missing);
    return std::string(missing);
}

void WriteInteger(plistDict& node, std::string_view key, std::int32_t value)
{
    FreeForValue(node, key);
    node.SetInteger(key, value);
}

void WriteReal(plistDict& node, std::string_view key, double value)
{
    FreeForValue(node, key);
    node.SetDouble(key, value);
}

void WriteBoolean(plistDict& node, std::string_view key, bool value)
{
    FreeForValue(node, key);
    node.SetBoolean(key, value);
}

void WriteString(plistDict& node, std::string_view key, std::string_view value)
{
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
    gPrefsVersion = ReadString(root, kPrefsVersionKey, kPrefsVersion);

    plistDict& general = Dict(root, kGeneral);
    gLastPrefsPane = ReadInteger(general, "LastPrefsPane", 0, IsPrefsPane);
    gCopyFormat = ReadInteger(general, "CopyFormat", 0, IsCopyFormat);

    plistDict& updates = Dict(root, kUpdates);
    gCheckForUpdates = ReadBoolean(updates, "CheckForUpdates", true);
    gCheckForUpdatesCode =
        ReadInteger(updates, "CheckForUpdatesCode", kNeverChecked, IsCheckForUpdatesCode);
    gCheckForUpdatesDateTime = ReadReal(updates, "CheckForUpdatesDateTime", 0, IsCheckTime);
    gCheckForUpdatesNewVersion = ReadString(updates, "CheckForUpdatesNewVersion", "");
    gCheckForUpdatesNewVersionURL = ReadString(updates, "CheckForUpdatesNewVersionURL", "");
    gCheckForUpdatesNewVersionSize = ReadString(updates, "CheckForUpdatesNewVersionSize", "");

    plistDict& compute = Dict(root, kComputeOptions);
    gComputeMethod = ReadInteger(compute, "ComputeMethod", 0, IsComputeMethod);
    gDayCountConvention = ReadInteger(compute, "DayCountConvention", 3, IsDayCount);
    gYearLength = ReadInteger(compute, "YearLength", 365, IsYearLength);
    gAdjustDates = ReadInteger(compute, "AdjustDates", 0, IsAdjustDates);
    gUSRule = ReadBoolean(compute, "USRule", false);
    gCPY = ReadInteger(compute, "CPY", 12, IsCompounding);
    gPPY = ReadInteger(compute, "PPY", 12, IsPaymentsPerYear);
    plistDict& rounding = Dict(compute, kRounding);
    MNumberFormatting::gPercentageRounding =
        ReadInteger(rounding, "Percentages", 5, IsPercentageDecimals);
    MNumberFormatting::gAmountsRounding = ReadInteger(rounding, "Amounts", 2, IsAmountDecimals);
    gRoundingType = ReadInteger(rounding, "Type", 1, IsRoundingType);

    // A print item the file lacks keeps the selection it has.
    plistDict& printing = Dict(root, kPrinting);
    for (const PrintKey& item : kPrintKeys) {
        bool& print = MPrinting::gPrint[item.item];
        print = ReadBoolean(Dict(printing, item.key), kPrint, print);
    }

    ReadRecentMenuItems(root);
}

void SavePrefsToPlist()
{
    if (!prefsPlist)
        return;
    plistDict& root = prefsPlist->root();
    WriteString(root, kPrefsVersionKey, kPrefsVersion);

    plistDict& general = Dict(root, kGeneral);
    WriteInteger(general, "CopyFormat", gCopyFormat);
    WriteInteger(general, "LastPrefsPane", gLastPrefsPane);

    plistDict& updates = Dict(root, kUpdates);
    WriteBoolean(updates, "CheckForUpdates", gCheckForUpdates);
    WriteInteger(updates, "CheckForUpdatesCode", gCheckForUpdatesCode);
    WriteReal(updates, "CheckForUpdatesDateTime", gCheckForUpdatesDateTime);
    WriteString(updates, "CheckForUpdatesNewVersion", gCheckForUpdatesNewVersion);
    WriteString(updates, "CheckForUpdatesNewVersionURL", gCheckForUpdatesNewVersionURL);
    WriteString(updates, "CheckForUpdatesNewVersionSize", gCheckForUpdatesNewVersionSize);

    plistDict& compute = Dict(root, kComputeOptions);
    WriteInteger(compute, "ComputeMethod", gComputeMethod);
    WriteInteger(compute, "DayCountConvention", gDayCountConvention);
    WriteInteger(compute, "YearLength", gYearLength);
    WriteInteger(compute, "AdjustDates", gAdjustDates);
    WriteBoolean(compute, "USRule", gUSRule);
    WriteInteger(compute, "CPY", gCPY);
    WriteInteger(compute, "PPY", gPPY);
    plistDict& rounding = Dict(compute, kRounding);
    WriteInteger(rounding, "Percentages", MNumberFormatting::gPercentageRounding);
    WriteInteger(rounding, "Type", gRoundingType);
    WriteInteger(rounding, "Amounts", MNumberFormatting::gAmountsRounding);

    plistDict& printing = Dict(root, kPrinting);
    for (const PrintKey& item : kPrintKeys) {
        plistDict& node = Dict(printing, item.key);
        WriteBoolean(node, kPrint, MPrinting::gPrint[item.item]);
        // The title's text is kept for the reader of the file; this program
        // never reads it back.
        if (item.item == LeasePrintItem::kTitle)
            WriteString(node, kValue, MPrinting::gPrintString[item.item]);
    }

    WriteRecentMenuItems(root);
}

} // namespace MPreferences
