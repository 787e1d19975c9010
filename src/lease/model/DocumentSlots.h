#pragma once
// Every slot of the XML lease document and of the companion cash-flow
// document, in one table: where it is (its key path), what kind of value it
// holds, the values the window lets a user give it, and the name a message
// calls it by. The lease document's reader, the judgement that gives a lease
// no figure while a slot holds a value no field or row lets a user type, the
// writer that keeps what was read and the tests all take the slots from
// here, so that no slot is left to a rule of its own.
#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DocumentSlots {

enum class Document { Lease, Companion };

enum class Kind {
    Code,     // a row of a coded list
    Count,    // a whole number within its limits
    Number,   // a finite number within its limits
    Decimals, // a whole number of decimals, a row of its pop-up
    Date,     // a document date, "yyyy/mm/dd"
    Boolean,  // <true/> or <false/>
    Text,
};

// A coded list the judgement knows by a rule of its own rather than by the
// rows of one list: the compounding list follows the compute method.
inline constexpr std::int32_t kListOfComputeMethod = -1;

struct Slot
{
    Document document;
    // The keys from the root, joined by "/"; "#" stands for every element of
    // an array (a step, a month, an event).
    std::string_view path;
    Kind kind;
    // Code: the coded list whose rows the window shows; 0 for none.
    std::int32_t list;
    // Count, Number and Decimals: the limits the window enforces (an
    // option's value has narrower ones that follow from the lease, which the
    // judgement applies). Boolean in an array's elements: the most elements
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
};

using LeaseCodes::Setting;

// clang-format off
inline constexpr std::array kSlots = {
    // The lease document. The compute options:
    Slot {Document::Lease, "DocVersion", Kind::Text, 0, 0, 0, std::nullopt, "document version"},
    Slot {Document::Lease, "ComputeOptions/ComputeMethod", Kind::Code, 30, 0, 0, Setting::ComputeMethod, "compute method"},
    Slot {Document::Lease, "ComputeOptions/DayCountConvention", Kind::Code, 25, 0, 0, Setting::DayCount, "daycount method"},
    Slot {Document::Lease, "ComputeOptions/YearLength", Kind::Code, 31, 0, 0, Setting::YearLength, "year length"},
    Slot {Document::Lease, "ComputeOptions/AdjustDates", Kind::Code, 22, 0, 0, Setting::AdjustDates, "date adjustment"},
    Slot {Document::Lease, "ComputeOptions/USRule", Kind::Boolean, 0, 0, 0, Setting::USRule, "US rule"},
    Slot {Document::Lease, "ComputeOptions/Rounding/Type", Kind::Code, 24, 0, 0, Setting::RoundingMethod, "rounding method"},
    Slot {Document::Lease, "ComputeOptions/Rounding/Percentages", Kind::Decimals, 0, 0, 9, Setting::PercentageDecimals, "number of decimals of percentages"},
    Slot {Document::Lease, "ComputeOptions/Rounding/Amounts", Kind::Decimals, 0, 0, 9, Setting::AmountDecimals, "number of decimals of amounts"},
    // The lease data:
    Slot {Document::Lease, "LeaseData/Rate", Kind::Number, 0, 0, 100, Setting::Rate, "rate"},
    Slot {Document::Lease, "LeaseData/CPY", Kind::Code, kListOfComputeMethod, 0, 0, Setting::Compounding, "compounding period"},
    Slot {Document::Lease, "LeaseData/LeaseAmount", Kind::Number, 0, 1000, 100'000'000, Setting::Amount, "lease amount"},
    Slot {Document::Lease, "LeaseData/Points", Kind::Number, 0, 0, 25, Setting::Points, "points"},
    Slot {Document::Lease, "LeaseData/LeaseDate", Kind::Date, 0, 0, 0, Setting::LeaseDate, "lease date"},
    Slot {Document::Lease, "LeaseData/PPY", Kind::Code, 9, 0, 0, Setting::PaymentsPerYear, "payment frequency"},
    Slot {Document::Lease, "LeaseData/FirstPaymentDate", Kind::Date, 0, 0, 0, Setting::FirstPaymentDate, "first payment date"},
    Slot {Document::Lease, "LeaseData/NumPmts", Kind::Count, 0, 1, 720, Setting::Payments, "number of payments"},
    // The payment options, in their sheets' order:
    Slot {Document::Lease, "LeasePayments/AdvancePmts/AdvanceType", Kind::Code, OptionLists::kAdvance, 0, 0, Setting::AdvanceType, "advance payments"},
    Slot {Document::Lease, "LeasePayments/AdvancePmts/Value", Kind::Number, 0, 0, 25, Setting::AdvanceValue, "advance percentage"},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Steps", Kind::Code, OptionLists::kStepCount, 0, 0, Setting::StepUpCount, "number of steps of the step up payments"},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/SubSteps", Kind::Code, OptionLists::kStepPayments, 0, 0, Setting::StepUpPayments, "number of payments in step # of the step up payments"},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/StepUpType", Kind::Code, OptionLists::kStepType, 0, 0, Setting::StepUpType, "type of step # of the step up payments"},
    Slot {Document::Lease, "LeasePayments/StepUpPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::StepUpValue, "value of step # of the step up payments"},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Month", Kind::Count, 0, 1, 12, std::nullopt, "month of the seasonal payment in #"},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Selected", Kind::Boolean, 0, 0, 6, Setting::SeasonalSelected, "selection of the seasonal payment in #"},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/SeasonalType", Kind::Code, OptionLists::kSeasonalType, 0, 0, Setting::SeasonalType, "type of the seasonal payment in #"},
    Slot {Document::Lease, "LeasePayments/SeasonalPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::SeasonalValue, "value of the seasonal payment in #"},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Steps", Kind::Code, OptionLists::kStepCount, 0, 0, Setting::StepDownCount, "number of steps of the step down payments"},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/SubSteps", Kind::Code, OptionLists::kStepPayments, 0, 0, Setting::StepDownPayments, "number of payments in step # of the step down payments"},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/StepDownType", Kind::Code, OptionLists::kStepType, 0, 0, Setting::StepDownType, "type of step # of the step down payments"},
    Slot {Document::Lease, "LeasePayments/StepDownPmts/Values/#/Value", Kind::Number, 0, 0, 100'000'000, Setting::StepDownValue, "value of step # of the step down payments"},
    Slot {Document::Lease, "LeasePayments/Residual/Count", Kind::Count, 0, 0, 1, Setting::ResidualCount, "number of residual payments"},
    Slot {Document::Lease, "LeasePayments/Residual/ResidualType", Kind::Code, OptionLists::kResidualType, 0, 0, Setting::ResidualType, "residual payment type"},
    Slot {Document::Lease, "LeasePayments/Residual/Value", Kind::Number, 0, 0, 100'000'000, Setting::ResidualValue, "residual payment value"},
    Slot {Document::Lease, "LeasePayments/Residual/OccursType", Kind::Code, OptionLists::kResidualTiming, 0, 0, Setting::ResidualTiming, "residual payment timing"},
    // The print items, which change no figure:
    Slot {Document::Lease, "Printing/Title/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "title"},
    Slot {Document::Lease, "Printing/Title/Value", Kind::Text, 0, 0, 0, std::nullopt, "title"},
    Slot {Document::Lease, "Printing/Date/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "date"},
    Slot {Document::Lease, "Printing/Date/Value", Kind::Date, 0, 0, 0, std::nullopt, "print date"},
    Slot {Document::Lease, "Printing/PreparedBy/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "prepared by"},
    Slot {Document::Lease, "Printing/PreparedBy/Value", Kind::Text, 0, 0, 0, std::nullopt, "prepared by"},
    Slot {Document::Lease, "Printing/PreparedFor/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "prepared for"},
    Slot {Document::Lease, "Printing/PreparedFor/Value", Kind::Text, 0, 0, 0, std::nullopt, "prepared for"},
    Slot {Document::Lease, "Printing/Note/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "note"},
    Slot {Document::Lease, "Printing/Note/Value", Kind::Text, 0, 0, 0, std::nullopt, "note"},
    Slot {Document::Lease, "Printing/Rate/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "rate"},
    Slot {Document::Lease, "Printing/Amortization/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "amortization"},
    Slot {Document::Lease, "Printing/Details/Print", Kind::Boolean, 0, 0, 0, std::nullopt, "details"},

    // The companion document, written from a lease's calculated cash flow.
    Slot {Document::Companion, "PallardDocVersion", Kind::Text, 0, 0, 0, std::nullopt, "document version"},
    Slot {Document::Companion, "Platform", Kind::Text, 0, 0, 0, std::nullopt, "platform"},
    Slot {Document::Companion, "Theme", Kind::Count, 0, 0, 1, std::nullopt, "theme"},
    Slot {Document::Companion, "ComputeMethod", Kind::Code, 30, 0, 0, std::nullopt, "compute method"},
    Slot {Document::Companion, "YearLength", Kind::Code, 31, 0, 0, std::nullopt, "year length"},
    Slot {Document::Companion, "CompoundingPerYear", Kind::Code, kListOfComputeMethod, 0, 0, std::nullopt, "compounding period"},
    Slot {Document::Companion, "Panes/Pane", Kind::Count, 0, 0, 0, std::nullopt, "pane"},
    Slot {Document::Companion, "CompoundInterest/DayCountConvention", Kind::Code, 25, 0, 0, std::nullopt, "daycount method"},
    Slot {Document::Companion, "CompoundInterest/USRule", Kind::Boolean, 0, 0, 0, std::nullopt, "US rule"},
    Slot {Document::Companion, "Rounding/Type", Kind::Code, 24, 0, 0, std::nullopt, "rounding method"},
    Slot {Document::Companion, "Rounding/Percentages", Kind::Decimals, 0, 0, 5, std::nullopt, "number of decimals of percentages"},
    Slot {Document::Companion, "Rounding/Amounts", Kind::Decimals, 0, 0, 4, std::nullopt, "number of decimals of amounts"},
    Slot {Document::Companion, "Rate/Valid", Kind::Boolean, 0, 0, 0, std::nullopt, "rate"},
    Slot {Document::Companion, "Rate/Value", Kind::Number, 0, 0, 100, std::nullopt, "rate"},
    Slot {Document::Companion, "Rate/Precision", Kind::Decimals, 0, 0, 5, std::nullopt, "decimals of the rate"},
    Slot {Document::Companion, "Variable/Valid", Kind::Boolean, 0, 0, 0, std::nullopt, "payment"},
    Slot {Document::Companion, "Variable/AutoUpdate", Kind::Boolean, 0, 0, 0, std::nullopt, "payment"},
    Slot {Document::Companion, "Variable/Value", Kind::Text, 0, 0, 0, std::nullopt, "payment"},
    Slot {Document::Companion, "Variable/ValueReal", Kind::Number, 0, 0, 100'000'000, std::nullopt, "payment"},
    Slot {Document::Companion, "Variable/Precision", Kind::Decimals, 0, 0, 4, std::nullopt, "decimals of the payment"},
    Slot {Document::Companion, "Events/#/Type", Kind::Code, 0, 0, 0, std::nullopt, "event type"},
    Slot {Document::Companion, "Events/#/MainType", Kind::Code, 0, 0, 0, std::nullopt, "event main type"},
    Slot {Document::Companion, "Events/#/Subtype", Kind::Code, 0, 0, 0, std::nullopt, "event subtype"},
    Slot {Document::Companion, "Events/#/Comment", Kind::Text, 0, 0, 0, std::nullopt, "event comment"},
    Slot {Document::Companion, "Events/#/Details", Kind::Text, 0, 0, 0, std::nullopt, "event details"},
    Slot {Document::Companion, "Events/#/DateYMD", Kind::Date, 0, 0, 0, std::nullopt, "event date"},
    Slot {Document::Companion, "Events/#/Value", Kind::Number, 0, 0, 0, std::nullopt, "event amount"},
    Slot {Document::Companion, "Events/#/PeriodsPerYear", Kind::Code, 9, 0, 0, std::nullopt, "event frequency"},
    Slot {Document::Companion, "Events/#/Periods", Kind::Count, 0, 1, 720, std::nullopt, "event periods"},
    Slot {Document::Companion, "Events/#/ChangeType", Kind::Code, 0, 0, 0, std::nullopt, "event change type"},
    Slot {Document::Companion, "Events/#/ChangeValue", Kind::Number, 0, 0, 0, std::nullopt, "event change"},
    Slot {Document::Companion, "Events/#/ChangeStep", Kind::Count, 0, 1, 720, std::nullopt, "event change step"},
};
// clang-format on

// The slot of the table at `path` ("#" for an array's elements), or nothing.
const Slot* Find(Document document, std::string_view path);

// The lease document's slot of a setting; every setting has one.
const Slot& Of(LeaseCodes::Setting setting);

// The slot's message name, its "#" replaced by `row`: the step's number, or
// the month's name for a seasonal slot.
std::string NameOf(LeaseCodes::Setting setting, std::int32_t row);

} // namespace DocumentSlots
