#include "core/cashflow/CashFlow.h"

#include "core/cashflow/CompanionSlots.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/MacFileCodes.h"
#include "core/plist/PlistNodes.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The companion product's XML cash-flow document: the cash flow's tree
// `docplist` (the template, or the document read last) with the settings
// and the events set in it. Keys the writer does not set stay as they are.

namespace {

// The document's keys, each taken from its slot of the companion's table.
namespace Keys {
using CompanionSlots::Key;
using CompanionSlots::Section;
constexpr std::string_view PallardDocVersion = Key("PallardDocVersion");
constexpr std::string_view Platform = Key("Platform");
constexpr std::string_view Theme = Key("Theme");
constexpr std::string_view ComputeMethod = Key("ComputeMethod");
constexpr std::string_view YearLength = Key("YearLength");
constexpr std::string_view CompoundingPerYear = Key("CompoundingPerYear");
constexpr std::string_view Panes = Section("Panes/Pane");
constexpr std::string_view Pane = Key("Panes/Pane");
constexpr std::string_view CompoundInterest = Section("CompoundInterest/USRule");
constexpr std::string_view DayCountConvention = Key("CompoundInterest/DayCountConvention");
constexpr std::string_view USRule = Key("CompoundInterest/USRule");
constexpr std::string_view Rounding = Section("Rounding/Type");
constexpr std::string_view Type = Key("Rounding/Type");
constexpr std::string_view Percentages = Key("Rounding/Percentages");
constexpr std::string_view Amounts = Key("Rounding/Amounts");
constexpr std::string_view Rate = Section("Rate/Value");
constexpr std::string_view Valid = Key("Rate/Valid");
constexpr std::string_view Value = Key("Rate/Value");
constexpr std::string_view Precision = Key("Rate/Precision");
constexpr std::string_view Variable = Section("Variable/Value");
constexpr std::string_view AutoUpdate = Key("Variable/AutoUpdate");
constexpr std::string_view ValueReal = Key("Variable/ValueReal");
constexpr std::string_view Events = Section("Events/#/Type");
constexpr std::string_view MainType = Key("Events/#/MainType");
constexpr std::string_view Subtype = Key("Events/#/Subtype");
constexpr std::string_view Comment = Key("Events/#/Comment");
constexpr std::string_view Details = Key("Events/#/Details");
constexpr std::string_view DateYMD = Key("Events/#/DateYMD");
constexpr std::string_view PeriodsPerYear = Key("Events/#/PeriodsPerYear");
constexpr std::string_view Periods = Key("Events/#/Periods");
constexpr std::string_view ChangeType = Key("Events/#/ChangeType");
constexpr std::string_view ChangeValue = Key("Events/#/ChangeValue");
constexpr std::string_view ChangeStep = Key("Events/#/ChangeStep");
// Keys shared by the sections and the events' elements.
static_assert(Key("Variable/Valid") == Valid && Key("Variable/Value") == Value &&
              Key("Variable/Precision") == Precision && Key("Events/#/Value") == Value &&
              Key("Events/#/Type") == Type);
} // namespace Keys

const char* const kDocVersion = "2.1.0";
const char* const kPlatform = "MacOS X";
const char* const kFileType = "????";

void SetEventKeys(plistDict& element, const CashFlowEventsRecord& event)
{
    element.SetInteger(Keys::Type, event.type);
    element.SetInteger(Keys::MainType, event.maintype());
    element.SetInteger(Keys::Subtype, event.subtype());
    element.SetString(Keys::Comment, event.comment);
    element.SetString(Keys::Details, event.details);
    element.SetString(Keys::DateYMD, MDates::DaynumberToPlistDate(event.daynumber));
    element.SetReal(Keys::Value, event.amount);
    if (event.maintype() == MCashFlow::kMainTypePeriodic) {
        element.SetInteger(Keys::PeriodsPerYear, event.ppy);
        element.SetInteger(Keys::Periods, event.periods);
        element.SetInteger(Keys::ChangeType, event.changetype);
        element.SetReal(Keys::ChangeValue, event.changevalue);
        element.SetInteger(Keys::ChangeStep, event.changestep);
    }
}

// The number under `key` as the getter reads it (the default stored when the
// key is absent), except where the value spells a number that is not finite,
// in any of its spellings ("nan", "nan(1)", "-inf", "Infinity", "1e400",
// white space around them aside), which the getter reads as 0: then that
// number, so that the reader can tell it from a 0 that was written.
double SpelledReal(plistDict& node, std::string_view key)
{
    const double read = node.GetReal(key);
    const std::string type = node.GetType(key);
    if (plistDict::IsNodeType(type) || PlistText::SameText(type, plistDict::kDate))
        return read;
    const double spelled = PlistNumbers::SpelledNumber(node.GetValue(key));
    return std::isfinite(spelled) ? read : spelled;
}

// The variable and its decimals from "Variable". "Value" is written with the
// variable's decimals, so a value that holds more decimals than "Precision"
// says (at most 10 are taken) raises the decimals, and the variable is the
// value its text will carry: what is read is what a save writes back.
void ReadVariable(plistDict& variable, CashFlowGeneralRecord& settings)
{
    const double value = variable.GetReal(Keys::Value);
    settings.variablePrecision =
        std::max(variable.GetInteger(Keys::Precision), MNumberFormatting::PrecisionValue(value));
    const std::string text =
        MNumberFormatting::FormatPlistDoubleWP(value, settings.variablePrecision);
    settings.variable = PlistNumbers::LeadingNumber(text);
}

// A document made by other means may hold another kind of element under a
// key than the writer puts there. Before anything is read, such a key gives
// way: a settings dictionary that is none becomes an empty one ("Rate",
// "Variable" and "Events", which are read only when present, count as
// missing), and a nested node where the writer writes a value is removed. So
// reading takes each key's default, and a save writes what was read instead
// of adding to an array or dropping a value it cannot store. A key read
// twice, a plain value before the section's dictionary, keeps both: the
// first dictionary is the section (PlistNodes).
void ShapeAsWritten(plistDict& root)
{
    struct Group
    {
        std::string_view key;
        std::initializer_list<std::string_view> values;
        bool readWhenPresent;
    };
    static const Group kGroups[] = {
        {Keys::Panes, {Keys::Pane}, false},
        {Keys::CompoundInterest, {Keys::DayCountConvention, Keys::USRule}, false},
        {Keys::Rounding, {Keys::Type, Keys::Percentages, Keys::Amounts}, false},
        {Keys::Rate, {Keys::Valid, Keys::Value, Keys::Precision}, true},
        {Keys::Variable,
         {Keys::Valid, Keys::AutoUpdate, Keys::Value, Keys::ValueReal, Keys::Precision},
         true},
    };
    for (const std::string_view key :
         {Keys::PallardDocVersion, Keys::Platform, Keys::Theme, Keys::ComputeMethod,
          Keys::YearLength, Keys::CompoundingPerYear})
        PlistNodes::ForValue(root, key);
    for (const Group& group : kGroups) {
        const bool isDict = PlistNodes::Find(root, group.key, false) != nullptr;
        if (group.readWhenPresent && !isDict) {
            root.Remove(group.key);
            continue;
        }
        plistDict& dict = PlistNodes::Dict(root, group.key);
        for (const std::string_view value : group.values)
            PlistNodes::ForValue(dict, value);
    }
    if (!PlistNodes::Find(root, Keys::Events, true))
        root.Remove(Keys::Events);
}

// The event of an "Events" element, numbered n; nothing for a main type
// that is neither single nor periodic.
std::optional<CashFlowEventsRecord> ReadEvent(plistDict& element, std::int32_t n)
{
    CashFlowEventsRecord event;
    event.id = n;
    event.type = element.GetInteger(Keys::Type);
    event.comment = element.GetString(Keys::Comment);
    event.details = element.GetString(Keys::Details);
    event.daynumber = MDates::PlistDateToDaynumber(element.GetString(Keys::DateYMD));
    event.amount = SpelledReal(element, Keys::Value);
    event.periods = 1;
    switch (event.maintype()) {
    case MCashFlow::kMainTypePeriodic:
        event.ppy = element.GetInteger(Keys::PeriodsPerYear);
        event.periods = element.GetInteger(Keys::Periods);
        event.changetype = element.GetInteger(Keys::ChangeType);
        event.changevalue = SpelledReal(element, Keys::ChangeValue);
        event.changestep = std::max(element.GetInteger(Keys::ChangeStep), 1);
        return event;
    case MCashFlow::kMainTypeSingle:
        return event;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string CashFlow::GetComputeMethodDescription() const
{
    switch (general.computeMethod) {
    case ComputeMethod::kCompound:
        return "compound interest";
    case ComputeMethod::kActuarial:
        return "actuarial interest";
    case ComputeMethod::kSimple:
        return "simple interest";
    default:
        return {};
    }
}

bool CashFlow::SaveDocumentTree()
{
    errorString_.clear();
    const DocFile file = GetDocFile();
    if (!file)
        return Fail("no document file was given");

    plistDict& root = docplist->root();
    root.SetString(Keys::PallardDocVersion, kDocVersion);
    root.SetString(Keys::Platform, kPlatform);
    root.SetInteger(Keys::Theme, general.theme);
    root.SetInteger(Keys::ComputeMethod, general.computeMethod);
    root.SetInteger(Keys::YearLength, general.yearLength);
    root.SetInteger(Keys::CompoundingPerYear, general.CPY);

    PlistNodes::Dict(root, Keys::Panes).SetInteger(Keys::Pane, pane);
    plistDict& compound = PlistNodes::Dict(root, Keys::CompoundInterest);
    compound.SetInteger(Keys::DayCountConvention, general.daycount);
    compound.SetBoolean(Keys::USRule, general.USRule);
    plistDict& rounding = PlistNodes::Dict(root, Keys::Rounding);
    rounding.SetInteger(Keys::Type, general.roundingType);
    rounding.SetInteger(Keys::Percentages, general.roundingPct);
    rounding.SetInteger(Keys::Amounts, general.roundingAmt);
    plistDict& rate = PlistNodes::Dict(root, Keys::Rate);
    rate.SetBoolean(Keys::Valid, general.rateValid);
    rate.SetReal(Keys::Value, general.rate);
    rate.SetInteger(Keys::Precision, general.ratePrecision);
    plistDict& variable = PlistNodes::Dict(root, Keys::Variable);
    variable.SetBoolean(Keys::Valid, general.variableValid);
    variable.SetBoolean(Keys::AutoUpdate, general.variableAutoUpdate);
    // The text carries the variable's own decimals, which the reader takes
    // back with it from "Precision".
    variable.SetString(
        Keys::Value,
        MNumberFormatting::FormatPlistDoubleWP(general.variable, general.variablePrecision));
    variable.SetReal(Keys::ValueReal, general.variable);
    variable.SetInteger(Keys::Precision, general.variablePrecision);

    plistDict& events = PlistNodes::FreshArray(root, Keys::Events);
    for (std::int32_t n = 0; n <= GetEventCount(); ++n) {
        events.AppendDict();
        SetEventKeys(events.index(n), *items[static_cast<std::size_t>(n)]);
    }

    docplist->savePath = *file;
    return docplist->Save() || Fail(docplist->errorMessage);
}

bool CashFlow::WritePlist()
{
    if (!SaveDocumentTree())
        return false;
    MacFileCodes::SetMacType(*GetDocFile(), kFileType);
    return true;
}

bool CashFlow::WritePlist(const DocFile& file)
{
    if (!SaveDocumentTree())
        return false;
    if (file)
        MacFileCodes::SetMacType(*file, kFileType);
    return true;
}

bool CashFlow::ReadPlist(const DocFile& file)
{
    if (!DocFileToRead(file))
        return false;
    auto loaded = std::make_unique<plist>(*file);
    if (loaded->error)
        return Fail(loaded->errorMessage);
    if (!loaded->EndsProperly())
        return Fail(file->string() + " ends before its last line");

    // Everything is read into copies; the cash flow changes only at the end.
    plistDict& root = loaded->root();
    ShapeAsWritten(root);
    CashFlowGeneralRecord settings = general;
    settings.theme = root.GetInteger(Keys::Theme);
    settings.computeMethod = root.GetInteger(Keys::ComputeMethod);
    settings.yearLength = root.GetInteger(Keys::YearLength);
    settings.CPY = root.GetInteger(Keys::CompoundingPerYear);
    const std::int32_t readPane = PlistNodes::Dict(root, Keys::Panes).GetInteger(Keys::Pane);
    plistDict& compound = PlistNodes::Dict(root, Keys::CompoundInterest);
    settings.daycount = compound.GetInteger(Keys::DayCountConvention);
    settings.USRule = compound.GetBoolean(Keys::USRule);
    plistDict& rounding = PlistNodes::Dict(root, Keys::Rounding);
    settings.roundingType = rounding.GetInteger(Keys::Type);
    settings.roundingPct = rounding.GetInteger(Keys::Percentages);
    settings.roundingAmt = rounding.GetInteger(Keys::Amounts);

    if (plistDict* found = PlistNodes::Find(root, Keys::Rate, false)) {
        plistDict& rate = *found;
        settings.rateValid = rate.GetBoolean(Keys::Valid);
        if (settings.rateValid) {
            const double value = SpelledReal(rate, Keys::Value);
            if (std::isfinite(value)) {
                settings.rate = value;
                settings.ratePrecision = rate.GetInteger(Keys::Precision);
            } else {
                // No number to calculate with nor to write back: 0 and not
                // valid, as a lease document reads such a rate; the rest is
                // read as for a rate the document says is not valid.
                settings.rate = 0;
                settings.rateValid = false;
            }
        }
    }
    if (plistDict* found = PlistNodes::Find(root, Keys::Variable, false)) {
        plistDict& variable = *found;
        settings.variableValid = variable.GetBoolean(Keys::Valid);
        if (settings.variableValid && !std::isfinite(SpelledReal(variable, Keys::Value))) {
            // As the rate.
            settings.variable = 0;
            settings.variableValid = false;
        } else if (settings.variableValid) {
            settings.variableAutoUpdate = variable.GetBoolean(Keys::AutoUpdate);
            ReadVariable(variable, settings);
        }
    }

    if (plistDict* found = PlistNodes::Find(root, Keys::Events, true)) {
        plistDict& elements = *found;
        const std::int32_t count = elements.count();
        if (count > kMaxDocumentCount)
            return Fail("the document has more events than it may hold");
        std::vector<CashFlowEventsRecord> events;
        for (std::int32_t n = 0; n < count; ++n) {
            auto event = ReadEvent(elements.index(n), n);
            if (!event)
                continue;
            // An event has no valid flag to clear: one whose amount or change
            // is no finite number is refused, as the binary reader refuses it.
            if (!std::isfinite(event->amount) || !std::isfinite(event->changevalue))
                return Fail("an event's amount or change is not a finite number");
            events.push_back(std::move(*event));
        }
        // The settings are read first, so the rows are built with them.
        if (!ReplaceEvents(events, settings))
            return false;
    }

    general = settings;
    pane = readPane;
    docplist = std::move(loaded);
    SetDocFile(file);
    return true;
}
