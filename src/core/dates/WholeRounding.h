#pragma once
// A double rounded to a whole number, giving the very doubles std::round,
// std::ceil and std::floor give (the sign of a zero result included) without
// a call into the maths library, which those functions are on the x86-64
// baseline. The amortization pass rounds twice per row and pass, one row
// waiting for the row before, so the time a rounding takes is what a row
// costs.
#include <cfloat>
#include <cmath>

// The rounding below relies on double arithmetic carried out in double
// precision, as SSE2 and every 64-bit target do it.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

namespace WholeRounding {

// A double of magnitude 2^52 or more is whole already; NaN and the
// infinities fail the test as well.
inline bool MayHaveFraction(double x)
{
    return std::fabs(x) < 0x1p52;
}

// The answer for a double without a fraction: itself, a signalling NaN made
// quiet as the library functions make it.
inline double AsIs(double x)
{
    return x + 0.0;
}

// The whole number nearest to x, halves to the even one, for x below 2^52
// in magnitude: adding 2^52 leaves no bits for a fraction, and subtracting
// it again is exact. Its only test, in Nearest, is on a rare tie, so a
// rounding takes a few additions and no guessed branch.
inline double NearestEven(double x)
{
    const double magnitude = (std::fabs(x) + 0x1p52) - 0x1p52;
    return std::copysign(magnitude, x);
}

// To nearest, halves away from zero, as std::round.
inline double Nearest(double x)
{
    if (!MayHaveFraction(x))
        return AsIs(x);
    const double magnitude = std::fabs(x);
    double whole = (magnitude + 0x1p52) - 0x1p52;
    // A half that went down to the even number goes up instead.
    if (magnitude - whole == 0.5)
        whole += 1;
    return std::copysign(whole, x);
}

// Toward plus infinity, as std::ceil.
inline double Up(double x)
{
    if (!MayHaveFraction(x))
        return AsIs(x);
    const double whole = NearestEven(x);
    return std::copysign(whole < x ? whole + 1 : whole, x);
}

// Toward minus infinity, as std::floor.
inline double Down(double x)
{
    if (!MayHaveFraction(x))
        return AsIs(x);
    const double whole = NearestEven(x);
    return std::copysign(whole > x ? whole - 1 : whole, x);
}

} // namespace WholeRounding
