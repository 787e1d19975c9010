#pragma once
// The numbers of the input slots of a lease record. The numbers are fixed:
// the legacy binary lease document stores the slots in this order, and every
// user of the record addresses them by number. Slots 4 to 7, 9, 18, 22 and 26
// to 30 carry no meaning.
#include <cstddef>

namespace LeaseSlot {

inline constexpr std::size_t kRate = 0;            // nominal annual rate, percent
inline constexpr std::size_t kAmount = 1;          // lease amount (equipment cost)
inline constexpr std::size_t kPayments = 2;        // number of payments
inline constexpr std::size_t kPoints = 3;          // percent of the lease amount
inline constexpr std::size_t kAdjustDates = 8;     // date-adjustment code
inline constexpr std::size_t kLeaseDate = 10;      // day number
inline constexpr std::size_t kDeferment = 11;      // months, 0 to 3
inline constexpr std::size_t kResidualAmount = 12; // computed by the calculation
inline constexpr std::size_t kPaymentsPerYear = 13;
inline constexpr std::size_t kCompounding = 14; // compounding periods per year
inline constexpr std::size_t kDaycount = 15;    // day-count method code
inline constexpr std::size_t kRoundingMethod = 16;
inline constexpr std::size_t kUSRule = 17; // the flag is valid[17]
inline constexpr std::size_t kAmountDecimals = 19;
inline constexpr std::size_t kPercentageDecimals = 20;
inline constexpr std::size_t kFirstPaymentDate = 21; // day number
inline constexpr std::size_t kPrintDate = 23;        // day number
inline constexpr std::size_t kComputeMethod = 24;
inline constexpr std::size_t kYearLength = 25; // days

inline constexpr std::size_t kCount = 31;

// The slots that hold a code of a list rather than a number or a count.
constexpr bool IsCodeSlot(std::size_t slot)
{
    return slot == kAdjustDates || slot == kPaymentsPerYear || slot == kCompounding ||
        slot == kDaycount || slot == kRoundingMethod || slot == kComputeMethod ||
        slot == kYearLength;
}

} // namespace LeaseSlot

// Print items of a lease record.
namespace LeasePrintItem {

inline constexpr std::size_t kTitle = 0;
inline constexpr std::size_t kPreparedBy = 1;
inline constexpr std::size_t kPreparedFor = 2;
inline constexpr std::size_t kRate = 3;
inline constexpr std::size_t kNote = 4;
inline constexpr std::size_t kDate = 5;
inline constexpr std::size_t kAmortization = 6;
inline constexpr std::size_t kDetails = 7;

inline constexpr std::size_t kCount = 11;

} // namespace LeasePrintItem
