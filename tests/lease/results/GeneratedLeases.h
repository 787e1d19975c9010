#pragma once
// Leases made from a seed: every compute method with its compounding rows,
// every day count and year length, every payment frequency, every rounding
// method, amount decimals 0 to 9 and every payment option, with figures a
// user could type; and long leases at high rates in whole units. The same
// seed gives the same lease on every machine (the generator is ours, not a
// library distribution).
#include "lease/model/CFLeaseRecord.h"
#include "support/LastPaymentLeases.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GeneratedLeases {

// A small, fixed pseudo-random sequence (splitmix64).
class Sequence
{
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A whole number from low to high, both included.
    std::int32_t Between(std::int32_t low, std::int32_t high);
    // True with the given chance in a hundred.
    bool Chance(std::int32_t percent);
    // Picks one of the codes.
    std::int32_t OneOf(const std::vector<std::int32_t>& codes);
    // A number from low to high with the given decimals.
    double Figure(double low, double high, std::int32_t decimals);

private:
    std::uint64_t state_;
};

// The lease of a seed.
CFLeaseRecord Lease(std::uint64_t seed);

// Scales the fixed seasonal months of a lease down, each rounded down at the
// amount decimals, until they fit what the other options leave of its own
// amount as its term pays them, as the seasonal sheet caps them: a lease
// whose months take more is at fault and yields no figure. Months that fit
// are left as they are. Called after the amount, the term and the options
// are set.
void FitSeasonalMonths(CFLeaseRecord& lease);

// A long lease of a seed, where the rounding's leftover and the growth of
// interest are largest: up to 720 payments, amounts in whole units, rates
// from 0 % to 30 %, every compute method, and steps that may pay less than
// the interest.
CFLeaseRecord LongLease(std::uint64_t seed);

// A lease of a seed under the US rule whose seasonal payments take most of
// the amount: the lease of Lease(seed) with simple interest under the US
// rule, by the check box or by its own compute method, at most six amount
// decimals, and two to four months of fixed seasonal payments of a quarter
// to a half of the amount each, fitted to all the lease leaves over its
// term. The regular payments that are left mostly pay less than the
// interest, which is held apart.
CFLeaseRecord LargeSeasonalLease(std::uint64_t seed);

// A lease of the table of typed leases whose last payment is closed large.
CFLeaseRecord Lease(const LastPaymentLease& typed);

// A one-line account of the settings that decide the figures, for a failure
// message.
std::string Describe(const CFLeaseRecord& lease);

} // namespace GeneratedLeases
