#pragma once
// Monthly leases from 15 January 2024, compound interest on 30/360 with
// monthly compounding, rounded to nearest: the regular payment's rounding
// leaves a leftover by the last row that the closed last row takes in its
// payment. In the first five it is larger than the payment and the last
// row shows a negative payment, every payment before it positive; at 30 %
// the large last payment is the true figure the rounding needs. Each with
// the texts a user types and the texts the lease shows.
#include <array>
#include <cstdint>

struct LastPaymentLease
{
    const char* amount;
    const char* rate;
    const char* payments;
    std::int32_t decimals;
    const char* payment;     // the periodic payment
    const char* lastPayment; // the last row's payment
    bool negative;
};

inline constexpr std::array<LastPaymentLease, 6> kLastPaymentLeases = {{
    {"10000", "0", "180", 0, "56", "-24", true},
    {"1000", "0", "600", 0, "2", "-198", true},
    {"1000", "0", "600", 2, "1.67", "-0.33", true},
    // Each month's interest is exactly a twelfth of 10 % of a whole balance:
    // the halves among them go away from zero (worked in Python's fractions).
    {"100000", "10", "360", 0, "878", "-99", true},
    {"100000", "12", "360", 0, "1,029", "-320", true},
    {"100000", "30", "600", 2, "2,500.00", "102,500.00", false},
}};
