#pragma once
// The advance payments of a lease: one to three regular payments on the
// lease date, or one amount given as a percentage of the lease amount.
#include <cstdint>
#include <string>

class CFAdvance
{
public:
    // paymenttype 99: one advance of pct percent of the lease amount.
    static constexpr std::int32_t kPercentOfCost = 99;

    // The summary line: "none", the count of advance payments, or the
    // percentage of equipment cost; "unknown" for a type no row shows.
    std::string description() const;
    // The share of the lease amount the advance takes, a fraction.
    double MinimumPct() const;
    bool used() const;
    // The lease's payments the advance takes up: 1 for the percentage form,
    // else paymenttype itself.
    std::int32_t payments() const;

    // 0 none; 1, 2 or 3 advance payments; 99 a percentage of cost.
    std::int32_t paymenttype = 0;
    double pct = 0;
    std::int32_t pctprecision = 0;
    bool pctvalid = false;
};
