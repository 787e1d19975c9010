#pragma once
// How far from zero the end balance of a schedule may lie by rounding alone.
// Each rounded interest may be off by one unit of the last decimal, each
// rounded payment by half a unit times its share of the payment, and each
// amount rounded to the decimals by what the rounding moved it; an error
// made at a row grows with the interest of every later row. The sum of
// these, grown to the last row, bounds what a settled lease leaves over; a
// lease that leaves more is not settled.
#include "core/cashflow/CashFlowData.h"

#include <cstdint>

namespace ScheduleRounding {

// What is owed after a row: the principal (the balance column shows the
// balance less the unpaid interest, so balance and escrow add up to it) and
// the unpaid interest held apart. Negative while owed.
double Owed(const CashFlowDataRecord& row);

// The bound for the rows after a schedule-mode pass, at the given amount
// decimals; 0 for a table without rows.
double SettlementTolerance(const CashFlowData& data, std::int32_t decimals);

// Whether what a schedule-mode pass left owed after the last row lies within
// that bound: the schedule then closes its last row on a zero balance, with
// the leftover in the row's payment. False for a table without rows.
bool Settled(const CashFlowData& data, std::int32_t decimals);

} // namespace ScheduleRounding
