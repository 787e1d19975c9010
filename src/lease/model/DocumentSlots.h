#pragma once
// Every slot of the XML lease document and of the companion cash-flow
// document, in one table: where it is (its key path), what kind of value it
// holds, the values the window lets a user give it, and the name a message
// calls it by. The lease document's reader, the judgement that gives a lease
// no figure while a slot holds a value no field or row lets a user type, the
// writer that keeps what was read and the tests all take the slots from
// here, so that no slot is left to a rule of its own. The companion's rows
// are those of its own table (CompanionSlots), which its reader and writer,
// below the lease in the layers, take their keys from.
#include "core/cashflow/CompanionSlots.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/plist/SlotKinds.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseSlots.h"
#include "lease/model/OptionLists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DocumentSlots {

enum class Document { Lease, Companion };

using SlotKinds::Kind;

// Where the lease record holds a slot's value.
struct Field
{
    enum class In {
        Nothing,   // the payment options, read and written option by option, or
                   // a slot of no record (the version, the companion)
        Input,     // an input slot of the record (LeaseSlot)
        PrintItem, // a print item's flag or text (LeasePrintItem)
    };
    In in = In::Nothing;
    std::size_t index = 0;
};

constexpr Field Input(std::size_t slot)
{
    return {Field::In::Input, slot};
}

constexpr Field PrintItem(std::size_t item)
{
    return {Field::In::PrintItem, item};
}

// A slot of a payment option: its option's reader and writer place it, as
// its use follows the option's codes (a value only for a type that has one).
inline constexpr Field kOptionField {};
// A slot the lease record does not hold.
inline constexpr Field kNoField {};

using SlotKinds::kListOfComputeMethod;

// A set of compute methods (ComputeMethod), one bit per code.
using Methods = std::uint32_t;

constexpr Methods Method(std::int32_t code)
{
    return Methods {1} << code;
}

inline constexpr Methods kEveryMethod = ~Methods {0};

struct Slot
{
    Document document;
    // The keys from the root, joined by "/"; "#" stands for every element of
    // an array (a step, a month, an event).
    std::string_view path;
    Kind kind;
    // Code: the coded list whose rows the window shows; 0 for none.
    std::int32_t list;
    // Count, Number, Decimals and Date (a day number): the limits the window
    // enforces (an option's value has narrower ones that follow from the
    // lease, which the judgement applies). Boolean in an array's elements: the most elements
    // that may hold true (the seasonal months a sheet lets a user select).
    double low;
    double high;
    // The setting a message names when the slot gives a lease no figure;
    // nothing for a slot that changes no figure (print items and texts, which
    // are read as they come and kept as read) and for the companion.
    std::optional<LeaseCodes::Setting> setting;
    // What a message calls the slot; "#" stands for the step's number or the
    // month's name.
    std::string_view name;
    // Where the record holds it.
    Field field;
    // The compute methods whose calculation uses the slot: under any other
    // the window shows no control for it, and what it holds stops no
    // calculation.
    Methods methods = kEveryMethod;
};

// Whether a lease of the compute method `method` uses the slot; a code no
// method has uses every slot (the method itself is at fault then).
constexpr bool UsedUnder(const Slot& slot, std::int32_t method)
{
    return method < 0 || method >= 32 || (slot.methods & Method(method)) != 0;
}

using LeaseCodes::Setting;

// The days the lease's date fields take: 1 January 1905 to 31 December 2200.
inline constexpr std::int32_t kFirstDay = 366;
inline constexpr std::int32_t kLastDay = 108477;
// The days the print date's field shows as themselves, whose years it reads
// in four digits: 1 January 1000 to 31 December 9999. It keeps a real date
// outside the lease's limits, which changes no figure.
inline constexpr std::int32_t kFirstPrintDay = -330178;
inline constexpr std::int32_t kLastPrintDay = 2957003;

// clang-format off
inline constexpr std::array kLeaseSlots = {
    // The lease document. The compute options:
    Slot {Document::Lease, "DocVersion", Kind::Text, 0, 0, 0, std::nullopt, "document version", kNoField},
    Slot {Document::Lease, "ComputeOptions/ComputeMethod", Kind::Code, OptionLists::kComputeMethod, 0, 0, Setting::ComputeMethod, "compute method", Input(LeaseSlot::kComputeMethod)},
    // Compound interest takes its year fractions from the day count; every
    // other method splits periods and odd days, the odd days over the year
    // length.
    Slot {Document::Lease, "ComputeOptions/DayCountConvention", Kind::Code, OptionLists::kDayCount, 0, 0, Setting::DayCount, "daycount method", Input(LeaseSlot::kDaycount), Method(ComputeMethod::kCompound)},
    Slot {Document::Lease, "ComputeOptions/YearLength", Kind::Code, OptionLists::kYearLength, 0, 0, Setting::YearLength, "year length", Input(LeaseSlot::kYearLength), kEveryMethod & ~Method(ComputeMethod::kCompound)},
    Slot {Document::Lease, "ComputeOptions/AdjustDates", Kind::Code, OptionLists::kAdjustDates, 0, 0, Setting::AdjustDates, "date adjustment", Input(LeaseSlot::kAdjustDates)},
    // Simple interest alone takes the US rule from the lease's check box,
    // which the window shows for it alone.
    Slot {Document::Lease, "ComputeOptions/USRule", Kind::Boolean, 0, 0, 0, Setting::USRule, "US rule", Input(LeaseSlot::kUSRule), Method(ComputeMethod::kSimple)},
    Slot {Document::Lease, "ComputeOptions/Rounding/Type", Kind::Code, OptionLists::kRoundingMethod, 0, 0, Setting::RoundingMethod, "rounding method", Input(LeaseSlot::kRoundingMethod)},
    Slot {Document::Lease, "ComputeOptions/Rounding/Percentages", Kind::Decimals, 0, 0, 9, Setting::PercentageDecimals, "number of decimals of percentages", Input(LeaseSlot::kPercentageDecimals)},
    Slot {Document::Lease, "ComputeOptions/Rounding/Amounts", Kind::Decimals, 0, 0, 9, Setting::AmountDecimals, "number of decimals of amounts", Input(LeaseSlot::kAmountDecimals)},
    // The lease data:
    Slot {Document::Lease, "LeaseData/Rate", Kind::Number, 0, 0, 100, Setting::Rate, "rate", Input(LeaseSlot::kRate)},
    Slot {Document::Lease, "LeaseData/CPY", Kind::Code, kListOfComputeMethod, 0, 0, Setting::Compounding, "compounding period", Input(LeaseSlot::kCompounding)},
    Slot {Document::Lease, "LeaseData/LeaseAmount", Kind::Number, 0, 1000, 100'000'000, Setting::Amount, "lease amount", Input(LeaseSlot::kAmount)},
    Slot {Document::Lease, "LeaseData/Points", Kind::Number, 0, 0, 25, Setting::Points, "points", Input(LeaseSlot::kPoints)},
    Slot {Document::Lease, "LeaseData/LeaseDate", Kind::Date, 0, kFirstDay, kLastDay, Setting::LeaseDate, "lease date", Input(LeaseSlot::kLeaseDate)},
    Slot {Document::Lease, "LeaseData/PPY", Kind::Code, OptionLists::kPaymentFrequency, 0, 0, Setting::PaymentsPerYear, "payment frequency", Input(LeaseSlot::kPaymentsPerYear)},
    Slot {Document::Lease, "LeaseData/FirstPaymentDate", Kind::Date, 0, kFirstDay, kLastDay, Setting::FirstPaymentDate, "first payment date", Input(LeaseSlot::kFirstPaymentDate)},
    Slot {Document::Lease, "LeaseData/NumPmts", Kind::Count, 0, 1, 720, Setting::Payments, "number of payments", Input(LeaseSlot::kPayments)},
    // The payment options, in their sheets' order:
    Slot {Document::Lease, "LeasePayments/AdvancePmts/AdvanceType", Kind::Code, OptionLists::kAdvance, 0, 0, Setting::AdvanceType, "advance payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/AdvancePmts/Value", Kind::Number, 0, 0, 25, Setting::AdvanceValue, "advance percentage", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Steps", Kind::Code, OptionLists::kStepCount, 0, 0, Setting::StepUpCount, "number of steps of the step up payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/SubSteps", Kind::Code, OptionLists::kStepPayments, 0, 0, Setting::StepUpPayments, "number of payments in step # of the step up payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/StepUpType", Kind::Code, OptionLists::kStepType, 0, 0, Setting::StepUpType, "type of step # of the step up payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::StepUpValue, "value of step # of the step up payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Month", Kind::Count, 0, 1, 12, std::nullopt, "month of the seasonal payment in #", kOptionField},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Selected", Kind::Boolean, 0, 0, 6, Setting::SeasonalSelected, "selection of the seasonal payment in #", kOptionField},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/SeasonalType", Kind::Code, OptionLists::kSeasonalType, 0, 0, Setting::SeasonalType, "type of the seasonal payment in #", kOptionField},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::SeasonalValue, "value of the seasonal payment in #", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Steps", Kind::Code, OptionLists::kStepCount, 0, 0, Setting::StepDownCount, "number of steps of the step down payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/SubSteps", Kind::Code, OptionLists::kStepPayments, 0, 0, Setting::StepDownPayments, "number of payments in step # of the step down payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/StepDownType", Kind::Code, OptionLists::kStepType, 0, 0, Setting::StepDownType, "type of step # of the step down payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::StepDownValue, "value of step # of the step down payments", kOptionField},
    Slot {Document::Lease, "LeasePayments/Residual/Count", Kind::Count, 0, 0, 1, Setting::ResidualCount, "residual payment", kOptionField},
    Slot {Document::Lease, "LeasePayments/Residual/ResidualType", Kind::Code, OptionLists::kResidualType, 0, 0, Setting::ResidualType, "residual payment type", kOptionField},
    Slot {Document::Lease, "LeasePayments/Residual/Value", Kind::Number, 0, 0, 100'000'000, Setting::ResidualValue, "residual payment value", kOptionField},
    Slot {Document::Lease, "LeasePayments/Residual/OccursType", Kind::Code, OptionLists::kResidualTiming, 0, 0, Setting::ResidualTiming, "residual payment timing", kOptionField},
    // The print items, which change no figure:
    Slot {Document::Lease, "Printing/Title/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "title", PrintItem(LeasePrintItem::kTitle)},
    Slot {Document::Lease, "Printing/Title/Value", Kind::Text, 0, 0, 0, std::nullopt, "title", PrintItem(LeasePrintItem::kTitle)},
    Slot {Document::Lease, "Printing/Date/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "date", PrintItem(LeasePrintItem::kDate)},
    Slot {Document::Lease, "Printing/Date/Value", Kind::Date, 0, kFirstPrintDay, kLastPrintDay, std::nullopt, "print date", Input(LeaseSlot::kPrintDate)},
    Slot {Document::Lease, "Printing/PreparedBy/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "prepared by", PrintItem(LeasePrintItem::kPreparedBy)},
    Slot {Document::Lease, "Printing/PreparedBy/Value", Kind::Text, 0, 0, 0, std::nullopt, "prepared by", PrintItem(LeasePrintItem::kPreparedBy)},
    Slot {Document::Lease, "Printing/PreparedFor/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "prepared for", PrintItem(LeasePrintItem::kPreparedFor)},
    Slot {Document::Lease, "Printing/PreparedFor/Value", Kind::Text, 0, 0, 0, std::nullopt, "prepared for", PrintItem(LeasePrintItem::kPreparedFor)},
    Slot {Document::Lease, "Printing/Note/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "note", PrintItem(LeasePrintItem::kNote)},
    Slot {Document::Lease, "Printing/Note/Value", Kind::Text, 0, 0, 0, std::nullopt, "note", PrintItem(LeasePrintItem::kNote)},
    Slot {Document::Lease, "Printing/Rate/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "rate", PrintItem(LeasePrintItem::kRate)},
    Slot {Document::Lease, "Printing/Amortization/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "amortization", PrintItem(LeasePrintItem::kAmortization)},
    Slot {Document::Lease, "Printing/Details/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "details", PrintItem(LeasePrintItem::kDetails)},

};
// clang-format on

// The companion's slots as rows of this table: they name no setting of a
// lease, and the record does not hold them.
template <std::size_t N, std::size_t M>
constexpr std::array<Slot, N + M> Joined(const std::array<Slot, N>& lease,
                                         const std::array<CompanionSlots::Slot, M>& companion)
{
    std::array<Slot, N + M> joined {};
    for (std::size_t i = 0; i < N; ++i)
        joined[i] = lease[i];
    for (std::size_t i = 0; i < M; ++i) {
        const CompanionSlots::Slot& c = companion[i];
        joined[N + i] = Slot {Document::Companion, c.path, c.kind,  c.list, c.low, c.high,
                              std::nullopt,        c.name, kNoField};
    }
    return joined;
}

inline constexpr std::array kSlots = Joined(kLeaseSlots, CompanionSlots::kSlots);

// The slot of the table at `path` ("#" for an array's elements), or nothing.
const Slot* Find(Document document, std::string_view path);

// The lease document's slot of a setting; every setting has one.
constexpr const Slot& Of(LeaseCodes::Setting setting)
{
    for (const Slot& slot : kSlots) {
        if (slot.document == Document::Lease && slot.setting == setting)
            return slot;
    }
    throw "every setting is named by a slot of the lease document";
}

// The lease document's slot at `path`, spelled as the table spells it. Used
// where a constant is made, it makes a key the table lacks fail to build.
constexpr const Slot& At(std::string_view path)
{
    for (const Slot& slot : kSlots) {
        if (slot.document == Document::Lease && slot.path == path)
            return slot;
    }
    throw "no slot of the lease document at this path";
}

// The key `level` steps below the root on the slot's path (0 for the
// section); the last one when the path is shorter.
constexpr std::string_view KeyAt(const Slot& slot, std::size_t level)
{
    std::string_view path = slot.path;
    for (; level > 0; --level) {
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return path.substr(0, path.find('/'));
}

// The key of the slot's own entry: the last one on its path.
constexpr std::string_view KeyOf(const Slot& slot)
{
    return slot.path.substr(slot.path.rfind('/') + 1);
}

constexpr std::string_view KeyOf(LeaseCodes::Setting setting)
{
    return KeyOf(Of(setting));
}

// Whether the slot's path starts with `section` and a "/".
constexpr bool IsIn(const Slot& slot, std::string_view section)
{
    return slot.path.size() > section.size() && slot.path.starts_with(section) &&
        slot.path[section.size()] == '/';
}

// The slot's message name, its "#" replaced by `row`: the step's number, or
// the month's name for a seasonal slot.
std::string NameOf(LeaseCodes::Setting setting, std::int32_t row);

} // namespace DocumentSlots
