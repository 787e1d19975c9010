#pragma once
// The checks of what the window shows of a calculated lease, for the tests
// that run many generated leases through them: every shown balance is the
// shown balance before it less the shown principal, every row's payment is
// its interest and its principal, the totals are the schedule's own sums and
// Total paid less Total interest is the amount financed, the last row shows
// no negative interest on a balance owed at a positive rate, every row's
// interest is its period's rate on the balance (under the US rule the
// principal due) shown before it, every escrow row's payment is the interest
// and the principal it paid, every payment cell below zero is told, and the
// engine's balances under round up and round down do not lose a unit to the
// binary representation of a decimal.
#include "ResultsTestSupport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ShownLeaseChecks {

// A shown amount in units of 10^-9, the finest decimals a lease shows;
// nothing for a text that is no figure ("?", "Too big!").
std::optional<__int128> Units(const std::string& text);

// A calculated lease and what the window shows of it.
struct ShownLease
{
    explicit ShownLease(const LeaseModel& calculated)
        : model(calculated),
          schedule(calculated, kDayMonthYear),
          results(calculated, schedule, FieldValidity::FromRecord(calculated.lease))
    {
    }

    const LeaseModel& model;
    LeaseSchedule schedule;
    ResultButtons results;
};

// Whether the schedule has rows and every amount cell shows a figure.
bool HasFigures(const LeaseSchedule& schedule);

// Whether every amount a row brings is a whole number of the last decimal,
// and every balance and principal shows all its decimals: then nothing is
// rounded between the engine's figures and the shown ones.
bool AmountsAtTheirDecimals(const ShownLease& lease);

// A lease's name in a failure message, made only when one is reported.
using Name = std::function<std::string()>;

// What the checks found over all leases.
struct Findings
{
    static constexpr int kMostReported = 8;

    std::int32_t leases = 0;
    std::int32_t roundedUpOrDown = 0;
    std::int32_t balanceFaults = 0;
    std::int32_t totalFaults = 0;
    std::int32_t driftFaults = 0;
    std::int32_t rowFaults = 0;
    std::int32_t financedFaults = 0;
    std::int32_t lastInterestFaults = 0;
    std::int32_t interestFaults = 0;
    std::int32_t escrowFaults = 0;
    std::int32_t warningFaults = 0;
    std::int32_t closedWithLeftover = 0;
    std::int32_t escrowLeases = 0;
    std::int32_t heldInterestCleared = 0;
    // Escrow rows, the closed last row aside, whose payment is negative.
    std::int32_t negativeEscrowPayments = 0;
    std::int32_t negativeLastPayments = 0;
    // Leases under the US rule that a negative payment lent money in.
    std::int32_t usRuleLending = 0;
    std::string reports;

    void Report(std::int32_t& count, const std::string& what)
    {
        if (++count <= kMostReported)
            reports += what + "\n";
    }
};

// Calculates the lease and hands what the window shows of it to the checks,
// when it shows figures: a payment the model settled, and rows.
void WithFigures(const CFLeaseRecord& record, Findings& found,
                 const std::function<void(const ShownLease&)>& checks);

// Every check of what the window shows of a calculated lease.
void CheckShownLease(const ShownLease& lease, const Name& name, Findings& found);

// No check found a fault.
void ExpectNoFaults(const Findings& found);

} // namespace ShownLeaseChecks
