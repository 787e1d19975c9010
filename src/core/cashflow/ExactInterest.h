#pragma once
// A row's interest rounded exactly as the lease says. The interest is worked
// from the balance before the row, as the schedule shows it (a whole number
// of the last decimal), and the rate as the decimal it was typed or stored
// as; round up and round down take any real part of a unit up or down, and
// to nearest takes an exact half away from zero.
//
// The pass works the interest in double first, and PassSettings decides
// there wherever the double lies further from every rounding decision than
// its proven error (almost every row). Only a row whose interest lies within
// that error of a whole number (or of a half, to nearest) comes here, and is
// worked again: in whole numbers where the period's growth is a ratio (simple
// interest, whole compounding periods), which decides exactly, and otherwise
// in 113 bits, whose error lies some 10^-30 of the interest below it.
#include <cstdint>

struct PassSettings;

// The rate as the decimal it was typed or stored as: the shortest decimal
// that reads back as the same double, ±digits × 10^exponent percent.
struct DecimalRate
{
    std::uint64_t digits = 0;
    std::int32_t exponent = 0;
    bool negative = false;

    static DecimalRate Of(double percent);
};

// A row's period as whole numbers: under compound interest the year
// fraction as a ratio of days (MDaycount::DaycountRatio), under the other
// methods its whole periods and odd days.
struct ExactPeriod
{
    std::int64_t yearsNumerator = 0;
    std::int64_t yearsDenominator = 1;
    std::int32_t periods = 0;
    std::int32_t oddDays = 0;
};

namespace ExactInterest {

// The interest accrued on the balance over the period at the rate, rounded
// by the settings' method to their decimals. `sign` -1 rounds the interest
// as shown made positive (the pass holds an owed interest as a negative
// number), 1 as it is. A whole balance is taken as the decimal nearest to
// it at the decimals; another as its very double.
double Rounded(const PassSettings& settings, const DecimalRate& rate, const ExactPeriod& period,
               double balance, bool wholeBalance, std::int32_t sign);

} // namespace ExactInterest
