#pragma once
// What one unit earns over a period (its accumulation factor less one) under
// every compute method, written once for any floating type: the pass works
// it in double, and a row's interest that lies too near a rounding decision
// works it again at a higher precision (see ExactInterest). A power is taken
// as expm1(y × log1p(x)), never as pow(1 + x, y) - 1: the base 1 + x keeps
// only what its last bits leave of a small x, and the power less one then
// carries that loss relative to one, not to the interest. Worked this way
// the error of a growth is a few units in its own last place, the more the
// larger its logarithm.
//
// Math is a type with static Expm1(x) = e^x - 1 and Power(x, y) =
// (1 + x)^y - 1 of T; T is made from an int and has +, * and /.
#include "core/dates/ActuarialDaycount.h"

#include <cmath>
#include <cstdint>

namespace InterestGrowth {

// The compounding frequencies the period split knows, by the kind of their
// periods.
inline bool IsMonthBased(std::int32_t frequency)
{
    return frequency == 1 || frequency == 2 || frequency == 4 || frequency == 6 || frequency == 12;
}

inline bool IsDayBased(std::int32_t frequency)
{
    return frequency == 26 || frequency == 52;
}

inline bool HasNoPeriods(std::int32_t frequency)
{
    return frequency == 365 || frequency == Compounding::kContinuous;
}

// x / divisor; a divisor of 0 makes the term add nothing.
template <class T> T Over(T x, std::int32_t divisor)
{
    return divisor == 0 ? T(0) : x / T(divisor);
}

// The growth of a split into whole periods and odd days under the
// actuarial (1), simple (2) and Canadian (3) methods; `rate` is a fraction
// per year, and only the Canadian method reads `flag`.
template <class Math, class T>
T OfSplit(T rate, std::int32_t periods, std::int32_t odd, std::int32_t frequency,
          std::int32_t daysPerYear, std::int32_t method, bool flag)
{
    const T r = rate;
    const T n = T(periods);
    const T d = T(odd);
    const std::int32_t f = frequency;
    const std::int32_t D = daysPerYear;
    // Whole periods compounded at r/f, odd days simple interest on the grown
    // amount: both parts have the sign of the rate, so their sum keeps the
    // error of each.
    const auto compoundThenSimple = [&] {
        const T g = f == 0 ? T(0) : Math::Power(r / T(f), n);
        return g + (g + T(1)) * (d * Over(r, D));
    };
    switch (method) {
    case ComputeMethod::kActuarial:
        if (IsMonthBased(f) || f == 24 || IsDayBased(f))
            return compoundThenSimple();
        if (f == 365)
            return D == 0 ? T(0) : Math::Power(r / T(D), d);
        if (f == Compounding::kContinuous)
            return D == 0 ? T(0) : Math::Expm1(r * d / T(D));
        return T(0);
    case ComputeMethod::kSimple:
        return (f != 365 ? Over(r * n, f) : T(0)) + Over(r * d, D);
    case ComputeMethod::kCanadian:
        if (flag)
            return compoundThenSimple();
        // The whole interval, n/f + d/D years, at the effective annual rate
        // of f compoundings a year: n + f d/D periods at r/f.
        if (f == 0)
            return T(0);
        return Math::Power(r / T(f), n + Over(T(f) * d, D));
    default:
        return T(0);
    }
}

// The growth of one year at the nominal annual rate compounded `cpy` times a
// year (the effective annual rate): the rate itself for no compounding.
template <class Math, class T> T OfYear(T rate, std::int32_t cpy)
{
    if (cpy == Compounding::kNone)
        return rate;
    if (cpy == Compounding::kContinuous)
        return Math::Expm1(rate);
    return Math::Power(rate / T(cpy), T(cpy));
}

// The growth over `years` under compound interest: the nominal annual rate
// made effective by its compounding, then grown over the year fraction by
// the compounding type (1 simple, 2 and 3 compound, 4 continuous, as
// MCalcsFinancial names them). Compounded, the year's growth is never formed
// on its own: (1 + r/c)^(c × years) keeps a whole number of periods whole.
// False for another compounding type.
template <class Math, class T>
bool OfYears(T rate, std::int32_t cpy, T years, std::int32_t compType, T& growth)
{
    switch (compType) {
    case 1:
        growth = OfYear<Math>(rate, cpy) * years;
        return true;
    case 2:
    case 3:
        if (cpy == Compounding::kNone)
            growth = Math::Power(rate, years);
        else if (cpy == Compounding::kContinuous)
            growth = Math::Expm1(rate * years);
        else
            growth = Math::Power(rate / T(cpy), T(cpy) * years);
        return true;
    case 4:
        growth = Math::Expm1(OfYear<Math>(rate, cpy) * years);
        return true;
    default:
        return false;
    }
}

// Growth in double: a power as expm1(y × log1p(x)).
struct DoubleMath
{
    static double Expm1(double x) { return std::expm1(x); }
    static double Power(double x, double y) { return std::expm1(y * std::log1p(x)); }
};

} // namespace InterestGrowth
