#pragma once
// The cells of the information list that each of its sections writes. The
// window refreshes one section at a time (the rates and dates when an input
// changes, the general and payment options when it is activated, all of them
// but the APR when the "Details" page is shown), and a section writes its own
// cells and no other, so that each keeps its text until its section runs
// again. The set-up writes the description texts and titles once.
#include <cstdint>
#include <span>

namespace InfoListSections {

struct Cell
{
    std::int32_t row;
    std::int32_t column;
};

enum class Section : std::uint8_t {
    kSetup,          // the descriptions and section titles of rows 0 to 14
    kGeneralOptions, // compute method, day count (caption and text), date adjustment, rounding
    kDates,          // start day, end day, duration
    kRates,          // compounding (caption and choice), nominal, effective, periodic, daily rate
    kPoints,         // the points as an amount
    kAPR,            // the annual percentage rate
    kResidual,       // the residual amount and when it falls due
    kPaymentOptions, // the summaries of rows 15 to 27, and the row count
};

std::span<const Cell> CellsOf(Section section);

} // namespace InfoListSections
