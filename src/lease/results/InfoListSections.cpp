/*
 * Maps each section of the information list to the cells it writes. Sections with fixed places
 * have hand-written tables; the set-up's cells are derived as what those tables leave over in rows
 * 0 to 14, and the payment options take every cell from row 15 on. CellsOf returns views into
 * static storage, so callers own nothing.
 */
#include "lease/results/InfoListSections.h"

#include "lease/results/InfoList.h"

#include <array>
#include <vector>

namespace InfoListSections {
namespace {

constexpr Cell kGeneralOptions[] = {{1, 1}, {2, 0}, {2, 1}, {3, 1}, {4, 1}};
constexpr Cell kDates[] = {{1, 3}, {2, 3}, {3, 3}};
constexpr Cell kRates[] = {{8, 0}, {8, 1}, {7, 1}, {9, 1}, {10, 1}, {11, 1}};
constexpr Cell kPoints[] = {{6, 3}};
constexpr Cell kAPR[] = {{7, 3}};
constexpr Cell kResidual[] = {{10, 3}, {11, 3}};

// A new section table must join this list too, or the set-up would claim its cells as well.
bool IsValueCell(Cell cell)
{
    for (std::span<const Cell> section :
         {std::span<const Cell>(kGeneralOptions), std::span<const Cell>(kDates),
          std::span<const Cell>(kRates), std::span<const Cell>(kPoints),
          std::span<const Cell>(kAPR), std::span<const Cell>(kResidual)})
        for (Cell value : section)
            if (value.row == cell.row && value.column == cell.column)
                return true;
    return false;
}

// The captions of the day count and of the compounding are written by their
// sections too, but a list that has just been set up shows them already.
bool IsSetupCell(Cell cell)
{
    // These two stand in a section's table and still count as set-up: 60 cells less 18 in the
    // tables plus these 2 gives 44.
    const bool caption = cell.column == 0 && (cell.row == 2 || cell.row == 8);
    return caption || !IsValueCell(cell);
}

template <class Keep> std::vector<Cell> Grid(std::int32_t firstRow, std::int32_t endRow, Keep keep)
{
    std::vector<Cell> cells;
    for (std::int32_t row = firstRow; row < endRow; ++row)
        for (std::int32_t column = 0; column < InfoList::kColumnCount; ++column)
            if (keep(Cell {row, column}))
                cells.push_back({row, column});
    return cells;
}

} // namespace

std::span<const Cell> CellsOf(Section section)
{
    // Built on the first call and kept, because the returned spans point into them.
    static const std::vector<Cell> setup = Grid(0, InfoList::kFirstSummaryRow, IsSetupCell);
    static const std::vector<Cell> summaries =
        Grid(InfoList::kFirstSummaryRow, InfoList::kMaxRowCount, [](Cell) { return true; });
    switch (section) {
    case Section::kSetup:
        return setup;
    case Section::kGeneralOptions:
        return kGeneralOptions;
    case Section::kDates:
        return kDates;
    case Section::kRates:
        return kRates;
    case Section::kPoints:
        return kPoints;
    case Section::kAPR:
        return kAPR;
    case Section::kResidual:
        return kResidual;
    case Section::kPaymentOptions:
        return summaries;
    }
    // Reached only by a value that names no section, which gets no cells.
    return {};
}

} // namespace InfoListSections
