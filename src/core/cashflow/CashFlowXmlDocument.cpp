#include "core/cashflow/CashFlow.h"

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

const char* const kDocVersion = "2.1.0";
const char* const kPlatform = "MacOS X";
const char* const kFileType = "????";

void SetEventKeys(plistDict& element, const CashFlowEventsRecord& event)
{
    element.SetInteger("Type", event.type);
    element.SetInteger("MainType", event.maintype());
    element.SetInteger("Subtype", event.subtype());
    element.SetString("Comment", event.comment);
    element.SetString("Details", event.details);
    element.SetString("DateYMD", MDates::DaynumberToPlistDate(event.daynumber));
    element.SetReal("Value", event.amount);
    if (event.maintype() == MCashFlow::kMainTypePeriodic) {
        element.SetInteger("PeriodsPerYear", event.ppy);
        element.SetInteger("Periods", event.periods);
        element.SetInteger("ChangeType", event.changetype);
        element.SetReal("ChangeValue", event.changevalue);
        element.SetInteger("ChangeStep", event.changestep);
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
    const double value = variable.GetReal("Value");
    settings.variablePrecision =
        std::max(variable.GetInteger("Precision"), MNumberFormatting::PrecisionValue(value));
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
        {"Panes", {"Pane"}, false},
        {"CompoundInterest", {"DayCountConvention", "USRule"}, false},
        {"Rounding", {"Type", "Percentages", "Amounts"}, false},
        {"Rate", {"Valid", "Value", "Precision"}, true},
        {"Variable", {"Valid", "AutoUpdate", "Value", "ValueReal", "Precision"}, true},
    };
    for (const std::string_view key : {"PallardDocVersion", "Platform", "Theme", "ComputeMethod",
                                       "YearLength", "CompoundingPerYear"})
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
    if (!PlistNodes::Find(root, "Events", true))
        root.Remove("Events");
}

// The event of an "Events" element, numbered n; nothing for a main type
// that is neither single nor periodic.
std::optional<CashFlowEventsRecord> ReadEvent(plistDict& element, std::int32_t n)
{
    CashFlowEventsRecord event;
    event.id = n;
    event.type = element.GetInteger("Type");
    event.comment = element.GetString("Comment");
    event.details = element.GetString("Details");
    event.daynumber = MDates::PlistDateToDaynumber(element.GetString("DateYMD"));
    event.amount = SpelledReal(element, "Value");
    event.periods = 1;
    switch (event.maintype()) {
    case MCashFlow::kMainTypePeriodic:
        event.ppy = element.GetInteger("PeriodsPerYear");
        event.periods = element.GetInteger("Periods");
        event.changetype = element.GetInteger("ChangeType");
        event.changevalue = SpelledReal(element, "ChangeValue");
        event.changestep = std::max(element.GetInteger("ChangeStep"), 1);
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
    root.SetString("PallardDocVersion", kDocVersion);
    root.SetString("Platform", kPlatform);
    root.SetInteger("Theme", general.theme);
    root.SetInteger("ComputeMethod", general.computeMethod);
    root.SetInteger("YearLength", general.yearLength);
    root.SetInteger("CompoundingPerYear", general.CPY);

    PlistNodes::Dict(root, "Panes").SetInteger("Pane", pane);
    plistDict& compound = PlistNodes::Dict(root, "CompoundInterest");
    compound.SetInteger("DayCountConvention", general.daycount);
    compound.SetBoolean("USRule", general.USRule);
    plistDict& rounding = PlistNodes::Dict(root, "Rounding");
    rounding.SetInteger("Type", general.roundingType);
    rounding.SetInteger("Percentages", general.roundingPct);
    rounding.SetInteger("Amounts", general.roundingAmt);
    plistDict& rate = PlistNodes::Dict(root, "Rate");
    rate.SetBoolean("Valid", general.rateValid);
    rate.SetReal("Value", general.rate);
    rate.SetInteger("Precision", general.ratePrecision);
    plistDict& variable = PlistNodes::Dict(root, "Variable");
    variable.SetBoolean("Valid", general.variableValid);
    variable.SetBoolean("AutoUpdate", general.variableAutoUpdate);
    // The text carries the variable's own decimals, which the reader takes
    // back with it from "Precision".
    variable.SetString(
        "Value",
        MNumberFormatting::FormatPlistDoubleWP(general.variable, general.variablePrecision));
    variable.SetReal("ValueReal", general.variable);
    variable.SetInteger("Precision", general.variablePrecision);

    plistDict& events = PlistNodes::FreshArray(root, "Events");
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
    settings.theme = root.GetInteger("Theme");
    settings.computeMethod = root.GetInteger("ComputeMethod");
    settings.yearLength = root.GetInteger("YearLength");
    settings.CPY = root.GetInteger("CompoundingPerYear");
    const std::int32_t readPane = PlistNodes::Dict(root, "Panes").GetInteger("Pane");
    plistDict& compound = PlistNodes::Dict(root, "CompoundInterest");
    settings.daycount = compound.GetInteger("DayCountConvention");
    settings.USRule = compound.GetBoolean("USRule");
    plistDict& rounding = PlistNodes::Dict(root, "Rounding");
    settings.roundingType = rounding.GetInteger("Type");
    settings.roundingPct = rounding.GetInteger("Percentages");
    settings.roundingAmt = rounding.GetInteger("Amounts");

    if (plistDict* found = PlistNodes::Find(root, "Rate", false)) {
        plistDict& rate = *found;
        settings.rateValid = rate.GetBoolean("Valid");
        if (settings.rateValid) {
            const double value = SpelledReal(rate, "Value");
            if (std::isfinite(value)) {
                settings.rate = value;
                settings.ratePrecision = rate.GetInteger("Precision");
            } else {
                // No number to calculate with nor to write back: 0 and not
                // valid, as a lease document reads such a rate; the rest is
                // read as for a rate the document says is not valid.
                settings.rate = 0;
                settings.rateValid = false;
            }
        }
    }
    if (plistDict* found = PlistNodes::Find(root, "Variable", false)) {
        plistDict& variable = *found;
        settings.variableValid = variable.GetBoolean("Valid");
        if (settings.variableValid && !std::isfinite(SpelledReal(variable, "Value"))) {
            // As the rate.
            settings.variable = 0;
            settings.variableValid = false;
        } else if (settings.variableValid) {
            settings.variableAutoUpdate = variable.GetBoolean("AutoUpdate");
            ReadVariable(variable, settings);
        }
    }

    if (plistDict* found = PlistNodes::Find(root, "Events", true)) {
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
