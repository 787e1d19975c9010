#pragma once
// The seasonal payments of a lease: the calendar months (1 January to 12
// December, entry m of every array; entry 0 is never read) whose regular
// payments are a percentage of the payment, a fixed amount or interest only.
#include <array>
#include <cstdint>
#include <string>

class CFSeasonal
{
public:
    // One line per selected month in calendar order, or "none". currency
    // follows every fixed amount. A month of a value type no row shows
    // reads "March: unknown".
    std::string description(const std::string& currency) const;
    bool used() const;

    std::array<bool, 13> month {};
    // Whether a document's "Selected" of the month was no boolean; the month
    // is then not selected, and the lease gives no figure until the user
    // ticks or clears the month.
    std::array<bool, 13> monthunreadable {};
    std::array<double, 13> monthpct {};
    std::array<double, 13> monthamt {};
    std::array<bool, 13> monthamtvalid {};
    std::array<bool, 13> monthpctvalid {};
    std::array<std::int32_t, 13> monthamtprecision {};
    std::array<std::int32_t, 13> monthpctprecision {};
    // The value types of CFStep: 0 percentage, 1 fixed amount, 2 interest only.
    std::array<std::int32_t, 13> monthtype {};
};
