#pragma once
// Accumulation factors already measured, by the rate and the period they
// were measured for. The rows of a lease share a handful of periods (a month
// of 28 to 31 days, or exactly one compounding period), and while a payment
// is solved the rate stays the same from trial to trial, so most factors are
// measured once. A factor is only ever reused for the very same rate and
// period, so every result is the one a fresh measurement gives.
#include "core/cashflow/CashFlowData.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct CashFlowData::FactorMemo
{
    // The factor for the rate and period, measured by measure() unless it was
    // measured for them before. A NaN rate or fraction never matches.
    template <typename Measure>
    double Get(double rate, double fraction, std::int32_t periods, std::int32_t oddDays,
               Measure&& measure)
    {
        for (std::size_t k = 0; k < used; ++k) {
            const Entry& e = entries[k];
            if (e.rate == rate && e.fraction == fraction && e.periods == periods &&
                e.oddDays == oddDays)
                return e.factor;
        }
        Entry& e = entries[next];
        e = Entry {rate, fraction, periods, oddDays, measure()};
        next = (next + 1) % entries.size();
        if (used < entries.size())
            ++used;
        return e.factor;
    }

private:
    struct Entry
    {
        double rate;
        double fraction;
        std::int32_t periods;
        std::int32_t oddDays;
        double factor;
    };
    std::array<Entry, 8> entries {};
    std::size_t used = 0;
    std::size_t next = 0;
};
