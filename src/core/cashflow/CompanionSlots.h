#pragma once
// Every slot of the companion cash-flow document, in one table: where it is
// (its key path; "#" stands for every element of the events array), the kind
// of value it holds, its list or limits, and what a message calls it. The
// document's reader and writer take their keys from here, and the lease
// document's table of slots takes these rows as the companion's, so one
// table names every slot of both documents.
#include "core/plist/SlotKinds.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace CompanionSlots {

using SlotKinds::Kind;

struct Slot
{
    std::string_view path;
    Kind kind;
    // Code: the coded list; Count, Number and Decimals: the limits.
    std::int32_t list;
    double low;
    double high;
    std::string_view name;
};

// clang-format off
inline constexpr std::array kSlots = {
    Slot {"PallardDocVersion", Kind::Text, 0, 0, 0, "document version"},
    Slot {"Platform", Kind::Text, 0, 0, 0, "platform"},
    Slot {"Theme", Kind::Count, 0, 0, 1, "theme"},
    Slot {"ComputeMethod", Kind::Code, 30, 0, 0, "compute method"},
    Slot {"YearLength", Kind::Code, 31, 0, 0, "year length"},
    Slot {"CompoundingPerYear", Kind::Code, SlotKinds::kListOfComputeMethod, 0, 0, "compounding period"},
    Slot {"Panes/Pane", Kind::Count, 0, 0, 0, "pane"},
    Slot {"CompoundInterest/DayCountConvention", Kind::Code, 25, 0, 0, "daycount method"},
    Slot {"CompoundInterest/USRule", Kind::Boolean, 0, 0, 0, "US rule"},
    Slot {"Rounding/Type", Kind::Code, 24, 0, 0, "rounding method"},
    Slot {"Rounding/Percentages", Kind::Decimals, 0, 0, 5, "number of decimals of percentages"},
    Slot {"Rounding/Amounts", Kind::Decimals, 0, 0, 4, "number of decimals of amounts"},
    Slot {"Rate/Valid", Kind::Boolean, 0, 0, 0, "rate"},
    Slot {"Rate/Value", Kind::Number, 0, 0, 100, "rate"},
    Slot {"Rate/Precision", Kind::Decimals, 0, 0, 5, "decimals of the rate"},
    Slot {"Variable/Valid", Kind::Boolean, 0, 0, 0, "payment"},
    Slot {"Variable/AutoUpdate", Kind::Boolean, 0, 0, 0, "payment"},
    Slot {"Variable/Value", Kind::NumberText, 0, 0, 0, "payment"},
    Slot {"Variable/ValueReal", Kind::Number, 0, 0, 100'000'000, "payment"},
    Slot {"Variable/Precision", Kind::Decimals, 0, 0, 4, "decimals of the payment"},
    Slot {"Events/#/Type", Kind::Code, 0, 0, 0, "event type"},
    Slot {"Events/#/MainType", Kind::Code, 0, 0, 0, "event main type"},
    Slot {"Events/#/Subtype", Kind::Code, 0, 0, 0, "event subtype"},
    Slot {"Events/#/Comment", Kind::Text, 0, 0, 0, "event comment"},
    Slot {"Events/#/Details", Kind::Text, 0, 0, 0, "event details"},
    Slot {"Events/#/DateYMD", Kind::Date, 0, 0, 0, "event date"},
    Slot {"Events/#/Value", Kind::Number, 0, 0, 0, "event amount"},
    Slot {"Events/#/PeriodsPerYear", Kind::Code, 9, 0, 0, "event frequency"},
    Slot {"Events/#/Periods", Kind::Count, 0, 1, 720, "event periods"},
    Slot {"Events/#/ChangeType", Kind::Code, 0, 0, 0, "event change type"},
    Slot {"Events/#/ChangeValue", Kind::Number, 0, 0, 0, "event change"},
    Slot {"Events/#/ChangeStep", Kind::Count, 0, 1, 720, "event change step"},
};
// clang-format on

// The key of the slot at `path`, the last on its path. Made into a constant,
// a path the table lacks fails to build.
consteval std::string_view Key(std::string_view path)
{
    for (const Slot& slot : kSlots) {
        if (slot.path == path)
            return path.substr(path.rfind('/') + 1);
    }
    throw "no slot of the companion document at this path";
}

// What a message calls the slot at `path`.
consteval std::string_view Name(std::string_view path)
{
    for (const Slot& slot : kSlots) {
        if (slot.path == path)
            return slot.name;
    }
    throw "no slot of the companion document at this path";
}

// The section the slot at `path` lies in, the first key on its path.
consteval std::string_view Section(std::string_view path)
{
    return Key(path) == path ? path : path.substr(0, path.find('/'));
}

} // namespace CompanionSlots
