#pragma once
// The fixed lists of labelled codes that every coded choice pop-up shows.
// Plain C++ so that the data can move to a library without widgets.
//
// A window stores the code of a chosen row, never its position: the same code
// means the same thing in every list that offers it, so lists may order their
// rows freely and one list may replace another that carries the same codes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CodedLists {

// One row of a list: a text row with its label, or a separator row, which
// carries a code as well (-1, or 99 in the business-day adjustment list).
struct Row
{
    std::string label;
    std::int32_t code = 0;
    bool separator = false;
};

struct List
{
    std::int32_t type = 0;
    std::vector<Row> rows;
    // The row a pop-up selects when no row carries the asked code; two lists
    // (30 and 34) have none, and a pop-up selects their first row instead.
    std::optional<std::int32_t> defaultRow;
};

// The list of a list type, or nullptr when the number is no list type
// (26, and everything outside 8..37).
const List* Find(std::int32_t type);

// Every list, in ascending list type.
const std::vector<List>& All();

// What a text names a code by when no row of its list carries it, nor any
// name of its own: never a stand-in row's label, which would pass for a fact.
inline constexpr const char* kUnknownName = "unknown";

// The label of the last row, not a separator, that carries the code: the row
// a pop-up selects for it; nothing when no row carries it.
std::optional<std::string> RowLabel(std::int32_t type, std::int32_t code);

// The row's label as RowLabel gives it, else kUnknownName.
std::string NameOf(std::int32_t type, std::int32_t code);

// The name of a code the calculation knows although its list offers no row
// for it: a day count of the sixteen conventions beyond the six rows of
// list 25, and compute method 3 ("Canadian semiannual") in list 30. Nothing
// for any other code or list, and for a code a row carries.
std::optional<std::string> OwnNameOfUnlistedCode(std::int32_t type, std::int32_t code);

// The compounding list that goes with a compute method code (0 to 5);
// nullopt for any other code.
std::optional<std::int32_t> CompoundingListForComputeMethod(std::int32_t computeMethod);

} // namespace CodedLists
