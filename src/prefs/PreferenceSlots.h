#pragma once
// Every slot of the preference file, named once: its key path, the kind of
// value it holds, the setting it feeds and the name it goes by. The reader,
// the writer, the preferences window (the row that stands in for a value it
// cannot show) and the tests all take the slots from this table, so that a
// slot is judged, kept and written by one rule wherever it is used.
//
// The rule: a setting takes the value its element holds only when a row or
// field of the preferences window can show that value (or, for the settings
// no window edits, the pop-up a new lease shows it in). Any other element (a
// fraction, a text, a container, a boolean where a number belongs, a number
// where a boolean belongs, no finite number, a code no row carries) gives
// the setting the value that stands in for it: the row the window shows in
// its place. New leases take the setting, so they take exactly what the
// window shows, and the file keeps the element as read until the setting is
// changed.
#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace PreferenceSlots {

enum class Kind {
    Code,     // a code of a coded list (Codes)
    Count,    // a whole number within low to high: the row of a plain pop-up
    Decimals, // a number of decimals within low to high: a decimals pop-up's row
    Boolean,  // a true or false element
    Text,     // a string element
    Date,     // a moment, in seconds since 1 January 1904, the calendar can show
    Files,    // the Open Recent list: an array of Base64 texts
};

// The lists a code slot takes its codes from.
enum class Codes {
    None,
    ComputeMethods,     // the compute-method pop-up's rows, and method 3 by its name
    DayCounts,          // the day-count pop-up's rows, and every other known convention by name
    YearLengths,        // the year-length pop-up's rows
    DateAdjustments,    // the date-adjustment pop-up's rows
    RoundingMethods,    // the rounding-method pop-up's rows
    Compoundings,       // the compounding list of the compute method shown
    PaymentFrequencies, // the rows of a new lease's payment-frequency pop-up
    UpdateResults,      // the outcome of an update check: every whole number says one
};

// How the writer treats a slot.
enum class Writing {
    Setting,     // the setting's value, or the element as read while it holds that
    Version,     // always the version of this program's files
    WhenMissing, // the setting's value only when the file holds none
};

// The setting a slot feeds.
using Setting = std::variant<std::monostate, std::int32_t*, bool*, double*, std::string*>;

struct Slot
{
    // The keys from the root down: a section, maybe a dictionary inside it,
    // and the key itself; unused places are empty.
    std::array<std::string_view, 3> path;
    Kind kind;
    // The name the slot goes by where it is named to the user or in a
    // report of what a file held.
    std::string_view name;
    Setting setting;
    // The value a missing key takes (and stores): a code, count, decimals or
    // a boolean (0 or 1). A print item's missing key keeps the selection the
    // item has.
    std::int32_t missing = 0;
    Codes codes = Codes::None;
    // Count and Decimals: the lowest and highest value a row shows, and the
    // row shown for any other value.
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t standIn = 0;
    Writing writing = Writing::Setting;
    // A print item's missing key keeps the item's selection.
    bool keepsSelection = false;
    // Read by the reader; the print title's text is only written.
    bool read = true;

    // The key itself: the last place of the path in use.
    constexpr std::string_view Key() const
    {
        return !path[2].empty() ? path[2] : !path[1].empty() ? path[1] : path[0];
    }
    // How many places of the path are in use.
    constexpr std::size_t Depth() const
    {
        return !path[2].empty() ? 3 : !path[1].empty() ? 2 : 1;
    }
    // The path as its keys joined by "/".
    std::string PathText() const;
};

namespace detail {

using namespace MGlobalsAndConstants;
using namespace MacPADConstants;
using namespace LeasePrintItem;

constexpr Slot Print(std::string_view item, std::size_t entry, std::string_view name)
{
    Slot slot {{"Printing", item, "Print"}, Kind::Boolean, name, &MPrinting::gPrint[entry]};
    slot.keepsSelection = true;
    return slot;
}
constexpr Slot Code(std::string_view section, std::string_view group, std::string_view key,
                    std::string_view name, std::int32_t* setting, std::int32_t missing,
                    Codes codes)
{
    Slot slot {{section, group, key}, Kind::Code, name, setting, missing};
    slot.codes = codes;
    return slot;
}
constexpr Slot Rows(Kind kind, std::array<std::string_view, 3> path, std::string_view name,
                    std::int32_t* setting, std::int32_t low, std::int32_t high,
                    std::int32_t standIn)
{
    Slot slot {path, kind, name, setting, standIn};
    slot.low = low;
    slot.high = high;
    slot.standIn = standIn;
    return slot;
}
constexpr Slot Text(std::array<std::string_view, 3> path, std::string_view name,
                    std::string* setting, Writing writing = Writing::Setting, bool read = true)
{
    Slot slot {path, Kind::Text, name, setting};
    slot.writing = writing;
    slot.read = read;
    return slot;
}
constexpr Slot Flag(std::array<std::string_view, 3> path, std::string_view name, bool* setting,
                    bool missing)
{
    return Slot {path, Kind::Boolean, name, setting, missing ? 1 : 0};
}

} // namespace detail

// The slots in the order the reader reads them.
inline constexpr std::array kSlots = {
    detail::Text({"PrefsVersion"}, "preferences version", &MPreferences::gPrefsVersion,
                 Writing::Version),
    detail::Rows(Kind::Count, {"General", "LastPrefsPane"}, "preferences pane",
                 &MPreferences::gLastPrefsPane, 0, 2, 0),
    detail::Rows(Kind::Count, {"General", "CopyFormat"}, "clipboard format",
                 &detail::gCopyFormat, 0, 5, 0),
    detail::Flag({"Updates", "CheckForUpdates"}, "automatic update check",
                 &detail::gCheckForUpdates, true),
    detail::Code("Updates", "CheckForUpdatesCode", "", "last update check result",
                 &detail::gCheckForUpdatesCode, detail::kNeverChecked, Codes::UpdateResults),
    Slot {{"Updates", "CheckForUpdatesDateTime"}, Kind::Date, "last update check time",
          &detail::gCheckForUpdatesDateTime},
    detail::Text({"Updates", "CheckForUpdatesNewVersion"}, "new version",
                 &detail::gCheckForUpdatesNewVersion),
    detail::Text({"Updates", "CheckForUpdatesNewVersionURL"}, "new version address",
                 &detail::gCheckForUpdatesNewVersionURL),
    detail::Text({"Updates", "CheckForUpdatesNewVersionSize"}, "new version size",
                 &detail::gCheckForUpdatesNewVersionSize),
    detail::Code("ComputeOptions", "ComputeMethod", "", "compute method",
                 &detail::gComputeMethod, 0, Codes::ComputeMethods),
    detail::Code("ComputeOptions", "DayCountConvention", "", "daycount method",
                 &detail::gDayCountConvention, 3, Codes::DayCounts),
    detail::Code("ComputeOptions", "YearLength", "", "year length", &detail::gYearLength, 365,
                 Codes::YearLengths),
    detail::Code("ComputeOptions", "AdjustDates", "", "date adjustment", &detail::gAdjustDates,
                 0, Codes::DateAdjustments),
    detail::Flag({"ComputeOptions", "USRule"}, "US rule", &detail::gUSRule, false),
    detail::Code("ComputeOptions", "CPY", "", "compounding period", &detail::gCPY, 12,
                 Codes::Compoundings),
    detail::Code("ComputeOptions", "PPY", "", "payment frequency", &detail::gPPY, 12,
                 Codes::PaymentFrequencies),
    detail::Rows(Kind::Decimals, {"ComputeOptions", "Rounding", "Percentages"},
                 "percentage decimals", &MNumberFormatting::gPercentageRounding, 0, 5, 5),
    detail::Rows(Kind::Decimals, {"ComputeOptions", "Rounding", "Amounts"}, "amount decimals",
                 &MNumberFormatting::gAmountsRounding, 0, 4, 2),
    detail::Code("ComputeOptions", "Rounding", "Type", "rounding method",
                 &detail::gRoundingType, 1, Codes::RoundingMethods),
    detail::Print("Title", detail::kTitle, "print title"),
    detail::Text({"Printing", "Title", "Value"}, "title text", &MPrinting::gPrintString[0],
                 Writing::WhenMissing, false),
    detail::Print("Date", detail::kDate, "print date"),
    detail::Print("Rate", detail::kRate, "print rate"),
    detail::Print("Amortization", detail::kAmortization, "print amortization"),
    detail::Print("Details", detail::kDetails, "print details"),
    detail::Print("PreparedBy", detail::kPreparedBy, "print prepared by"),
    detail::Print("PreparedFor", detail::kPreparedFor, "print prepared for"),
    detail::Print("Note", detail::kNote, "print note"),
    Slot {{"RecentMenuItems"}, Kind::Files, "recent files", {}},
};

// The order in which the writer sets the slots, by their places in kSlots,
// which decides where a key the file lacks is added: the reader's, but for
// the clipboard format before the pane and the rounding method before the
// amount decimals.
const std::array<std::size_t, kSlots.size()>& WriteOrder();

// The slot that feeds a setting; the table holds every setting once, and
// asking for one it does not hold is a fault of the program, which stops it.
template <class T> const Slot& Of(const T* setting)
{
    for (const Slot& slot : kSlots) {
        if (std::holds_alternative<T*>(slot.setting) && std::get<T*>(slot.setting) == setting)
            return slot;
    }
    std::terminate();
}

// The code a code slot shows for a value no row carries: the code of its
// list's default row (for the compounding, the list of `method`).
std::int32_t StandInCode(const Slot& slot, std::int32_t method);

// Whether the window (or a new lease's pop-up) shows `value` of a code,
// count or decimals slot as that value; for the compounding, under `method`.
bool Shows(const Slot& slot, std::int32_t value, std::int32_t method);

} // namespace PreferenceSlots
