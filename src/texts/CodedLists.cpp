/*
 * Builds the pop-up lists once, on first use, and answers lookups of codes and labels from that
 * one constant table. A small builder chains runs of rows into a list and closes it with or
 * without a default row. The label lookups go through the search by list type, then scan that
 * list's rows. Names for codes without a row, and the step from a compute method to its
 * compounding list, are settled apart from the table, so their list numbers must agree with it.
 */
#include "texts/CodedLists.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace CodedLists {
namespace {

Row Text(std::string label, std::int32_t code)
{
    return Row {std::move(label), code, false};
}

// The code of a separator is only carried along: label lookups skip such rows, so code 99 finds
// nothing in list 23 although its separator holds it.
Row Separator(std::int32_t code = -1)
{
    return Row {std::string(), code, true};
}

// Builds a list from fixed rows, the frequency run and numeric runs.
class Builder
{
public:
    explicit Builder(std::int32_t type) { list_.type = type; }

    Builder& Add(std::initializer_list<Row> rows)
    {
        // The elements of an initializer_list are const, so the rows are copied; a named set of
        // rows can therefore serve several lists.
        list_.rows.insert(list_.rows.end(), rows.begin(), rows.end());
        return *this;
    }

    // The payment and compounding frequencies, in the order every list uses
    // ("semianually" is the system's own spelling).
    Builder& Frequencies()
    {
        return Add({Text("annually", 1), Text("semianually", 2), Text("quarterly", 4),
                    Text("bimonthly", 6), Text("monthly", 12), Text("semimonthly", 24),
                    Text("biweekly", 26), Text("weekly", 52)});
    }

    // Rows labelled with their own code: first, first + step, ... up to last.
    Builder& Numbers(std::int32_t first, std::int32_t last, std::int32_t step = 1)
    {
        // The step must be positive or the loop does not advance to its end. The last number is
        // included when the steps land on it: 12 to 120 by 6 gives 19 rows.
        for (std::int32_t n = first; n <= last; n += step)
            list_.rows.push_back(Text(std::to_string(n), n));
        return *this;
    }

    // Ends the chain. The row is a position counted from 0, separators included, not a code. The
    // list is moved out, so the builder must not be used afterwards.
    List Default(std::int32_t row)
    {
        list_.defaultRow = row;
        return std::move(list_);
    }

    List NoDefault() { return std::move(list_); }

private:
    List list_;
};

std::vector<List> BuildLists()
{
    // The chain yields a reference to a temporary builder, but the lambda returns by value, so the
    // caller gets a copy that outlives it. Lists 32 and 34 share these rows and differ in their
    // default alone.
    const auto compoundingActuarial = [](std::int32_t type) {
        return Builder(type).Frequencies().Add(
            {Text("daily", 365), Separator(), Text("continuously", Compounding::kContinuous)});
    };
    const std::initializer_list<Row> valueTypes = {Text("percentage", 0), Text("fixed amount", 1),
                                                   Text("interest only", 2)};

    std::vector<List> lists;
    // "none" and the separator take rows 0 and 1, so monthly is row 6 here, while it is row 4 in
    // the lists that begin with the frequencies. Rows put in front of a list shift its default.
    lists.push_back(Builder(8)
                        .Add({Text("none", Compounding::kNone), Separator()})
                        .Frequencies()
                        .Add({Text("daily (360)", Compounding::kDaily360), Text("daily (365)", 365),
                              Separator(), Text("continuously", Compounding::kContinuous)})
                        .Default(6));
    lists.push_back(Builder(9).Frequencies().Default(4));
    // Row 8 is 12 + 8 * 6, so the default is 60.
    lists.push_back(Builder(10).Numbers(12, 120, 6).Default(8));
    lists.push_back(Builder(11).Add({Text("none", 0)}).Numbers(1, 3).Default(0));
    lists.push_back(Builder(12).Add({Text("none", 0)}).Numbers(1, 6).Default(0));
    lists.push_back(Builder(13).Add({Text("none", 0)}).Numbers(1, 9).Default(0));
    lists.push_back(Builder(14)
                        .Add({Text("lease date", 0), Text("1 month", 1), Text("2 months", 2),
                              Text("3 months", 3)})
                        .Default(1));
    lists.push_back(Builder(15)
                        .Add({Text("none", 0)})
                        .Numbers(1, 3)
                        .Add({Text("percentage of cost", 99)})
                        .Default(0));
    // The codes differ from list 15: here 99 is "none" and 0 is "percentage of cost", there it is
    // the reverse. A code must be looked up in the list it was chosen from.
    lists.push_back(
        Builder(16)
            .Add({Text("none", 99), Text("percentage of cost", 0), Text("fixed amount", 1)})
            .Default(0));
    lists.push_back(Builder(17).Add({Text("no", 0)}).Numbers(1, 12).Default(0));
    lists.push_back(Builder(18).Add({Text("current date", 0), Text("blank", 1)}).Default(0));
    lists.push_back(Builder(19).Add(valueTypes).Default(0));
    lists.push_back(Builder(20).Numbers(0, 200, 10).Default(0));
    lists.push_back(Builder(21)
                        .Add({Text("Advance payments:", 0), Text("Step up payments:", 1),
                              Text("Seasonal payments:", 2), Text("Step down payments:", 3),
                              Text("Residual payment:", 4)})
                        .Default(0));
    lists.push_back(Builder(22).Add({Text("no", 0), Text("end of month", 1)}).Default(0));
    // The rows are grouped by direction, so their codes run 2, 4, 3, 5; a position in this list
    // cannot stand for a code.
    lists.push_back(Builder(23)
                        .Add({Text("no", 0), Text("end of month", 1), Separator(99),
                              Text("preceding weekday", 2), Text("preceding modified", 4),
                              Text("following weekday", 3), Text("following modified", 5)})
                        .Default(0));
    lists.push_back(Builder(24)
                        .Add({Text("round to nearest", MNumberFormatting::kRoundToNearest),
                              Text("round up", MNumberFormatting::kRoundUp),
                              Text("round down", MNumberFormatting::kRoundDown),
                              Text("no rounding", MNumberFormatting::kRoundNone)})
                        .Default(0));
    lists.push_back(Builder(25)
                        .Add({Text("30/360", MDaycount::kDaycount30_360),
                              Text("30E/360", MDaycount::kDaycount30E_360),
                              Text("30E+/360", MDaycount::kDaycount30EPlus_360),
                              Text("actual/360", MDaycount::kDaycountAct360),
                              Text("actual/365", MDaycount::kDaycountAct365F),
                              Text("actual/actual", MDaycount::kDaycountActAct)})
                        .Default(0));
    // No list is built for type 26, so a search for that number finds nothing.
    lists.push_back(Builder(27)
                        .Add({Text("on normal end date", 0), Text("one period after last", 1),
                              Text("on last payment date", 2)})
                        .Default(0));
    lists.push_back(Builder(28).Add(valueTypes).Default(0));
    lists.push_back(Builder(29).Numbers(1, 12).Default(0));
    lists.push_back(Builder(30)
                        .Add({Text("compound interest", ComputeMethod::kCompound),
                              Text("actuarial interest", ComputeMethod::kActuarial),
                              Text("simple interest", ComputeMethod::kSimple), Separator(),
                              Text("normal", ComputeMethod::kTValueNormal),
                              Text("US rule", ComputeMethod::kTValueUSRule)})
                        .NoDefault());
    lists.push_back(
        Builder(31).Add({Text("365", 365), Text("364", 364), Text("360", 360)}).Default(0));
    lists.push_back(compoundingActuarial(32).Default(4));
    lists.push_back(Builder(33).Frequencies().Add({Text("daily", 365)}).Default(4));
    lists.push_back(compoundingActuarial(34).NoDefault());
    lists.push_back(
        Builder(35)
            .Frequencies()
            .Add({Text("daily", 365), Separator(), Text("exact days", Compounding::kExactDays),
                  Text("continuously", Compounding::kContinuous)})
            .Default(4));
    lists.push_back(Builder(36)
                        .Frequencies()
                        .Add({Separator(), Text("exact days", Compounding::kExactDays)})
                        .Default(4));
    lists.push_back(Builder(37).Frequencies().Default(4));
    return lists;
}

} // namespace

const std::vector<List>& All()
{
    // A function-local static is built on the first call, even when several threads arrive
    // together, and is not changed afterwards, so pointers into it stay valid while the program
    // runs.
    static const std::vector<List> lists = BuildLists();
    return lists;
}

const List* Find(std::int32_t type)
{
    const auto& lists = All();
    const auto it = std::find_if(lists.begin(), lists.end(),
                                 [type](const List& list) { return list.type == type; });
    // The pointer leads into the shared table; the caller does not own it.
    return it == lists.end() ? nullptr : &*it;
}

std::optional<std::string> RowLabel(std::int32_t type, std::int32_t code)
{
    const List* list = Find(type);
    if (list == nullptr)
        return std::nullopt;
    // Searching from the end makes the last row win when several carry the same code. For list 8
    // and code 12 this stops at "monthly".
    const auto found =
        std::find_if(list->rows.rbegin(), list->rows.rend(),
                     [code](const Row& row) { return !row.separator && row.code == code; });
    if (found == list->rows.rend())
        return std::nullopt;
    return found->label;
}

std::string NameOf(std::int32_t type, std::int32_t code)
{
    // An unknown list and an unlisted code give the same text. The names of unlisted codes are not
    // tried here: the Canadian method in list 30 comes out as "unknown", so a caller who wants its
    // name must ask for that separately.
    return RowLabel(type, code).value_or(kUnknownName);
}

std::optional<std::string> OwnNameOfUnlistedCode(std::int32_t type, std::int32_t code)
{
    // These numbers must stay equal to the types under which the day count and compute method
    // lists are built.
    constexpr std::int32_t kDayCountList = 25;
    constexpr std::int32_t kComputeMethodList = 30;
    // A row's label takes precedence, so a code that later gains a row in its list stops being
    // answered here.
    if (RowLabel(type, code))
        return std::nullopt;
    if (type == kDayCountList && MDaycount::IsKnownDaycountMethod(code))
        return MDaycount::DaycountDescription(code);
    if (type == kComputeMethodList && code == ComputeMethod::kCanadian)
        return "Canadian semiannual";
    return std::nullopt;
}

std::optional<std::int32_t> CompoundingListForComputeMethod(std::int32_t computeMethod)
{
    // Each number returned must be the type of a list that is built above, or the search for it
    // gives a null pointer. The default rows differ too: list 8 falls back to monthly at row 6,
    // lists 32, 33, 35 and 36 to monthly at row 4, and list 34 has no default.
    switch (computeMethod) {
    case ComputeMethod::kCompound:
        return 8;
    case ComputeMethod::kActuarial:
        return 32;
    case ComputeMethod::kSimple:
        return 33;
    case ComputeMethod::kCanadian:
        // Offered by no compute-method row, yet read from documents and
        // preference files and calculated: a list of its own, holding exactly
        // the frequencies its period split knows, keeps the pop-up from
        // showing another method's rows for a code it calculates otherwise.
        return 34;
    case ComputeMethod::kTValueNormal:
        return 35;
    case ComputeMethod::kTValueUSRule:
        return 36;
    default:
        // A code outside the known methods gets no substitute list, so the caller must test the
        // result before using it.
        return std::nullopt;
    }
}

} // namespace CodedLists
