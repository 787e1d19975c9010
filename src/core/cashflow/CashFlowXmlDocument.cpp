#include "core/cashflow/CashFlow.h"

#include "core/cashflow/CompanionSlots.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/MacFileCodes.h"
#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistNodes.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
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

// What an element under `key` spells as a number, as every reader of a
// document takes it (PlistNumbers::NumberElement); nothing for a container
// or any element that holds no number a double holds.
std::optional<double> Spelled(plistDict& node, std::string_view key)
{
    const std::string type = node.GetType(key);
    if (plistDict::IsNodeType(type))
        return std::nullopt;
    return PlistNumbers::NumberElement(type, node.GetValue(key));
}

// The values of a document read as every reader of a document takes them:
// a key that is absent takes its getter's default, which is stored in the
// tree as the getter does. A number that no double holds ("nan", "1e400",
// "1e-400", a text that is no number) is no value to calculate with nor to
// write back, nor is a boolean written otherwise than <true/> or <false/>.
class SlotReader
{
public:
    // A rate, an amount or a change: the number, or NaN for none.
    static double Real(plistDict& node, std::string_view key)
    {
        if (!node.Exists(key))
            return node.GetReal(key);
        return Spelled(node, key).value_or(std::numeric_limits<double>::quiet_NaN());
    }

    // A code, count or number of decimals: a whole number within 32 bits.
    // The cash flow has no value to stand for any other, so the document is
    // not read, and the first such slot is named.
    std::int32_t Whole(plistDict& node, std::string_view key, std::string_view name,
                       std::string_view where = {})
    {
        if (!node.Exists(key))
            return node.GetInteger(key);
        const std::optional<double> number = Spelled(node, key);
        if (number && *number == std::trunc(*number) && *number == PlistNumbers::ToInt32(*number))
            return PlistNumbers::ToInt32(*number);
        Refuse(name, where, "is no whole number");
        return 0;
    }

    // A flag: as Whole, for an element that is no boolean.
    bool Flag(plistDict& node, std::string_view key, std::string_view name)
    {
        if (!node.Exists(key))
            return node.GetBoolean(key);
        const std::optional<bool> flag =
            PlistBooleans::BooleanElement(node.GetType(key), node.GetValue(key));
        if (!flag)
            Refuse(name, {}, "is no boolean");
        return flag.value_or(false);
    }

    std::string problem;

private:
    void Refuse(std::string_view name, std::string_view where, std::string_view what)
    {
        if (problem.empty())
            problem = "the " + std::string(name) + std::string(where) + " " + std::string(what);
    }
};

// Sets a number, keeping the element `before` holds (the node itself, or
// the node it is written anew from) while it spells that very number
// ("1e-320", "7.250", a whole number written as a real): a save writes back
// what was read of every value the cash flow still holds so.
void SetKept(plistDict& node, std::string_view key, double value,
             void (plistDict::*set)(std::string_view, double), plistDict& before)
{
    if (before.Exists(key)) {
        const std::optional<double> read = Spelled(before, key);
        if (read && *read == value && std::signbit(*read) == std::signbit(value)) {
            if (&before != &node) {
                node.Remove(key);
                node.CopyEntries(before, key);
            }
            return;
        }
    }
    (node.*set)(key, value);
}

void SetInteger(plistDict& node, std::string_view key, double value, plistDict& before)
{
    SetKept(node, key, value, &plistDict::SetInteger, before);
}

void SetInteger(plistDict& node, std::string_view key, double value)
{
    SetInteger(node, key, value, node);
}

void SetReal(plistDict& node, std::string_view key, double value, plistDict& before)
{
    SetKept(node, key, value, &plistDict::SetReal, before);
}

void SetReal(plistDict& node, std::string_view key, double value)
{
    SetReal(node, key, value, node);
}

// An event's element, written anew, with the numbers of the element it
// was read from (`before`) kept while the event holds them.
void SetEventKeys(plistDict& element, const CashFlowEventsRecord& event, plistDict& before)
{
    SetInteger(element, Keys::Type, event.type, before);
    // The main type and the subtype follow from the type, and no reader
    // takes them: while the event keeps the type it was read with, they
    // stay as read, whatever they hold.
    const std::optional<double> typeRead =
        before.Exists(Keys::Type) ? Spelled(before, Keys::Type) : std::nullopt;
    const bool sameType = typeRead && *typeRead == event.type;
    for (const auto& [key, value] :
         {std::pair(Keys::MainType, event.maintype()), std::pair(Keys::Subtype, event.subtype())}) {
        if (sameType && before.Exists(key)) {
            element.Remove(key);
            element.CopyEntries(before, key);
        }
        else
            SetInteger(element, key, value, before);
    }
    element.SetString(Keys::Comment, event.comment);
    element.SetString(Keys::Details, event.details);
    element.SetString(Keys::DateYMD, MDates::DaynumberToPlistDate(event.daynumber));
    SetReal(element, Keys::Value, event.amount, before);
    if (event.maintype() == MCashFlow::kMainTypePeriodic) {
        SetInteger(element, Keys::PeriodsPerYear, event.ppy, before);
        SetInteger(element, Keys::Periods, event.periods, before);
        SetInteger(element, Keys::ChangeType, event.changetype, before);
        SetReal(element, Keys::ChangeValue, event.changevalue, before);
        SetInteger(element, Keys::ChangeStep, event.changestep, before);
    }
}

// The variable and its decimals from "Variable". "Value" is written with the
// variable's decimals, so a value that holds more decimals than "Precision"
// says (at most 10 are taken) raises the decimals, and the variable is the
// value its text will carry: what is read is what a save writes back.
void ReadVariable(plistDict& variable, double value, SlotReader& numbers,
                  CashFlowGeneralRecord& settings)
{
    settings.variablePrecision = std::max(
        numbers.Whole(variable, Keys::Precision, CompanionSlots::Name("Variable/Precision")),
        MNumberFormatting::PrecisionValue(value));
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
std::optional<CashFlowEventsRecord> ReadEvent(plistDict& element, std::int32_t n,
                                              SlotReader& numbers)
{
    using CompanionSlots::Name;
    const std::string where = " of event " + std::to_string(n);
    CashFlowEventsRecord event;
    event.id = n;
    event.type = numbers.Whole(element, Keys::Type, Name("Events/#/Type"), where);
    event.comment = element.GetString(Keys::Comment);
    event.details = element.GetString(Keys::Details);
    event.daynumber = MDates::PlistDateToDaynumber(element.GetString(Keys::DateYMD));
    event.amount = SlotReader::Real(element, Keys::Value);
    event.periods = 1;
    switch (event.maintype()) {
    case MCashFlow::kMainTypePeriodic:
        event.ppy =
            numbers.Whole(element, Keys::PeriodsPerYear, Name("Events/#/PeriodsPerYear"), where);
        event.periods = numbers.Whole(element, Keys::Periods, Name("Events/#/Periods"), where);
        event.changetype =
            numbers.Whole(element, Keys::ChangeType, Name("Events/#/ChangeType"), where);
        event.changevalue = SlotReader::Real(element, Keys::ChangeValue);
        event.changestep = std::max(
            numbers.Whole(element, Keys::ChangeStep, Name("Events/#/ChangeStep"), where), 1);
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
    SetInteger(root, Keys::Theme, general.theme);
    SetInteger(root, Keys::ComputeMethod, general.computeMethod);
    SetInteger(root, Keys::YearLength, general.yearLength);
    SetInteger(root, Keys::CompoundingPerYear, general.CPY);

    SetInteger(PlistNodes::Dict(root, Keys::Panes), Keys::Pane, pane);
    plistDict& compound = PlistNodes::Dict(root, Keys::CompoundInterest);
    SetInteger(compound, Keys::DayCountConvention, general.daycount);
    compound.SetBoolean(Keys::USRule, general.USRule);
    plistDict& rounding = PlistNodes::Dict(root, Keys::Rounding);
    SetInteger(rounding, Keys::Type, general.roundingType);
    SetInteger(rounding, Keys::Percentages, general.roundingPct);
    SetInteger(rounding, Keys::Amounts, general.roundingAmt);
    plistDict& rate = PlistNodes::Dict(root, Keys::Rate);
    if (!(rateUnreadable_ && !general.rateValid && general.rate == 0)) {
        rate.SetBoolean(Keys::Valid, general.rateValid);
        SetReal(rate, Keys::Value, general.rate);
        SetInteger(rate, Keys::Precision, general.ratePrecision);
    }
    plistDict& variable = PlistNodes::Dict(root, Keys::Variable);
    const bool variableAsRead = variableAsRead_ &&
        variableAsRead_->value == general.variable &&
        variableAsRead_->precision == general.variablePrecision &&
        variableAsRead_->valid == general.variableValid &&
        variableAsRead_->autoUpdate == general.variableAutoUpdate;
    const auto kept = [&variable, variableAsRead](std::string_view key) {
        return variableAsRead && variable.Exists(key);
    };
    if (!kept(Keys::Valid))
        variable.SetBoolean(Keys::Valid, general.variableValid);
    if (!kept(Keys::AutoUpdate))
        variable.SetBoolean(Keys::AutoUpdate, general.variableAutoUpdate);
    // The text carries the variable's own decimals, which the reader takes
    // back with it from "Precision". A text that spells another number than
    // the variable read from it, or none (a number no double holds, a
    // subnormal one the decimals show as 0, a text the variable was not
    // read from), stays as read while the variable does.
    const std::optional<double> spelled =
        variable.Exists(Keys::Value) ? Spelled(variable, Keys::Value) : std::nullopt;
    if (!(kept(Keys::Value) && spelled != general.variable))
        variable.SetString(
            Keys::Value,
            MNumberFormatting::FormatPlistDoubleWP(general.variable, general.variablePrecision));
    if (!(variableRead_ == general.variable && variable.Exists(Keys::ValueReal)))
        SetReal(variable, Keys::ValueReal, general.variable);
    if (!kept(Keys::Precision))
        SetInteger(variable, Keys::Precision, general.variablePrecision);

    plistDict before;
    if (const plistDict* read = PlistNodes::Find(root, Keys::Events, true))
        before.CopyFrom(*read);
    plistDict& events = PlistNodes::FreshArray(root, Keys::Events);
    for (std::int32_t n = 0; n <= GetEventCount(); ++n) {
        events.AppendDict();
        plistDict* held = PlistNodes::Find(before, std::to_string(n), false);
        SetEventKeys(events.index(n), *items[static_cast<std::size_t>(n)],
                     held ? *held : plistDict::Missing());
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
    static const std::vector<std::string> values = SlotKinds::PathsOfValues(CompanionSlots::kSlots);
    loaded->RefuseLeftOutIn(values);
    if (loaded->malformed)
        return Fail(file->string() + " is damaged: " + loaded->errorMessage);
    if (loaded->error)
        return Fail(loaded->errorMessage);
    if (!loaded->EndsProperly())
        return Fail(file->string() + " ends before its last line");

    // Everything is read into copies; the cash flow changes only at the end.
    plistDict& root = loaded->root();
    ShapeAsWritten(root);
    CashFlowGeneralRecord settings = general;
    SlotReader numbers;
    bool rateUnreadable = false;
    using CompanionSlots::Name;
    settings.theme = numbers.Whole(root, Keys::Theme, Name("Theme"));
    settings.computeMethod = numbers.Whole(root, Keys::ComputeMethod, Name("ComputeMethod"));
    settings.yearLength = numbers.Whole(root, Keys::YearLength, Name("YearLength"));
    settings.CPY = numbers.Whole(root, Keys::CompoundingPerYear, Name("CompoundingPerYear"));
    const std::int32_t readPane =
        numbers.Whole(PlistNodes::Dict(root, Keys::Panes), Keys::Pane, Name("Panes/Pane"));
    plistDict& compound = PlistNodes::Dict(root, Keys::CompoundInterest);
    settings.daycount = numbers.Whole(compound, Keys::DayCountConvention,
                                      Name("CompoundInterest/DayCountConvention"));
    settings.USRule = numbers.Flag(compound, Keys::USRule, Name("CompoundInterest/USRule"));
    plistDict& rounding = PlistNodes::Dict(root, Keys::Rounding);
    settings.roundingType = numbers.Whole(rounding, Keys::Type, Name("Rounding/Type"));
    settings.roundingPct = numbers.Whole(rounding, Keys::Percentages, Name("Rounding/Percentages"));
    settings.roundingAmt = numbers.Whole(rounding, Keys::Amounts, Name("Rounding/Amounts"));

    if (plistDict* found = PlistNodes::Find(root, Keys::Rate, false)) {
        plistDict& rate = *found;
        settings.rateValid = numbers.Flag(rate, Keys::Valid, Name("Rate/Valid"));
        if (settings.rateValid) {
            const double value = SlotReader::Real(rate, Keys::Value);
            if (std::isfinite(value)) {
                settings.rate = value;
                settings.ratePrecision =
                    numbers.Whole(rate, Keys::Precision, Name("Rate/Precision"));
            } else {
                // No number to calculate with nor to write back: 0 and not
                // valid, as a lease document reads such a rate; the rest is
                // read as for a rate the document says is not valid.
                settings.rate = 0;
                settings.rateValid = false;
                rateUnreadable = true;
            }
        }
    }
    if (plistDict* found = PlistNodes::Find(root, Keys::Variable, false)) {
        plistDict& variable = *found;
        settings.variableValid = numbers.Flag(variable, Keys::Valid, Name("Variable/Valid"));
        const double value = settings.variableValid ? SlotReader::Real(variable, Keys::Value) : 0.0;
        if (settings.variableValid && !std::isfinite(value)) {
            // As the rate.
            settings.variable = 0;
            settings.variableValid = false;
        } else if (settings.variableValid) {
            settings.variableAutoUpdate =
                numbers.Flag(variable, Keys::AutoUpdate, Name("Variable/AutoUpdate"));
            ReadVariable(variable, value, numbers, settings);
        }
    }

    if (plistDict* found = PlistNodes::Find(root, Keys::Events, true)) {
        plistDict& elements = *found;
        const std::int32_t count = elements.count();
        if (count > kMaxDocumentCount)
            return Fail("the document has more events than it may hold");
        std::vector<CashFlowEventsRecord> events;
        for (std::int32_t n = 0; n < count; ++n) {
            auto event = ReadEvent(elements.index(n), n, numbers);
            if (!event)
                continue;
            // An event has no valid flag to clear: one whose amount or change
            // is no number a double holds is refused, as the binary reader
            // refuses one that is not finite.
            for (const auto& [number, name] :
                 {std::pair(event->amount, CompanionSlots::Name("Events/#/Value")),
                  std::pair(event->changevalue, CompanionSlots::Name("Events/#/ChangeValue"))}) {
                if (!std::isfinite(number))
                    return Fail("the " + std::string(name) + " of event " + std::to_string(n) +
                                " is no number");
            }
            events.push_back(std::move(*event));
        }
        if (!numbers.problem.empty())
            return Fail(numbers.problem);
        // The settings are read first, so the rows are built with them.
        if (!ReplaceEvents(events, settings))
            return false;
    }

    if (!numbers.problem.empty())
        return Fail(numbers.problem);
    general = settings;
    variableRead_ = general.variable;
    variableAsRead_ = VariableAsRead {general.variable, general.variablePrecision,
                                      general.variableValid, general.variableAutoUpdate};
    rateUnreadable_ = rateUnreadable;
    pane = readPane;
    docplist = std::move(loaded);
    SetDocFile(file);
    return true;
}
