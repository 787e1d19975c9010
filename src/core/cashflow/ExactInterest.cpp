/*
 * Turns a rate, a period and a balance into rounded interest by up to two routes.
 * ExactInterest::Rounded runs the growth formulas, templates over a number type, first on
 * Rational; if some step has no exact ratio, it runs them again on the 113-bit Quad. A Rational
 * that has lost exactness passes that on through its operators, so one test of the final product
 * picks the route. Each route has its own rounding function, since a ratio can be compared exactly
 * and a Quad only within a tolerance. No state is kept between calls.
 */
#include "core/cashflow/ExactInterest.h"

#include "core/cashflow/PassSettings.h"
#include "core/cashflow/WideDecimal.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/InterestGrowth.h"

#include <quadmath.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using WideDecimal::Wide;
// __extension__ keeps pedantic builds from warning about the non-standard type.
__extension__ typedef __float128 Quad;

// The most negative Wide has no positive counterpart; Rational::Of turns it away before it can get
// here.
Wide Magnitude(Wide x)
{
    return x < 0 ? -x : x;
}

// Euclid's algorithm: for 12 and 18 the pairs run (18, 12), (12, 6), (6, 0) and give 6. With one
// argument zero it gives the other's magnitude, and it is zero only when both are.
Wide Gcd(Wide a, Wide b)
{
    a = Magnitude(a);
    b = Magnitude(b);
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A ratio of whole numbers in lowest terms, its denominator positive, or
// none once a step would overflow 128 bits: the growth formulas worked in
// it give the exact growth or nothing.
class Rational
{
public:
    // Converts implicitly, so a plain whole number can be an operand beside a Rational.
    Rational(std::int32_t whole) : num_(whole), den_(1), exact_(true) {}
    // Brings the pair to the form the operators rely on: -6/-4 becomes 3/2, and zero over anything
    // becomes 0/1. The most negative Wide is refused because flipping its sign would overflow.
    static Rational Of(Wide num, Wide den)
    {
        Rational r(0);
        if (den == 0 || num < -kMaxWide || den < -kMaxWide)
            return None();
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const Wide common = Gcd(num, den);
        r.num_ = common > 1 ? num / common : num;
        r.den_ = common > 1 ? den / common : den;
        return r;
    }
    // Its Num() and Den() still read 0 and 1, so Exact() has to be asked before they are used.
    static Rational None()
    {
        Rational r(0);
        r.exact_ = false;
        return r;
    }

    bool Exact() const { return exact_; }
    Wide Num() const { return num_; }
    Wide Den() const { return den_; }
    bool Whole() const { return exact_ && den_ == 1; }

    // Cancels crosswise before multiplying, so that only a result too large in lowest terms
    // overflows. For 4/9 × 3/8, g1 is 4 and g2 is 3, leaving 1 × 1 over 3 × 2, or 1/6.
    friend Rational operator*(const Rational& a, const Rational& b)
    {
        if (!a.exact_ || !b.exact_)
            return None();
        const Wide g1 = Gcd(a.num_, b.den_);
        const Wide g2 = Gcd(b.num_, a.den_);
        Wide num = 0;
        Wide den = 0;
        if (__builtin_mul_overflow(a.num_ / (g1 ? g1 : 1), b.num_ / (g2 ? g2 : 1), &num) ||
            __builtin_mul_overflow(a.den_ / (g2 ? g2 : 1), b.den_ / (g1 ? g1 : 1), &den))
            return None();
        return Of(num, den);
    }
    // The flipped divisor goes through Of, which moves a negative sign back to the numerator; a
    // zero divisor gives none.
    friend Rational operator/(const Rational& a, const Rational& b)
    {
        if (!b.exact_ || b.num_ == 0)
            return None();
        return a * Of(b.den_, b.num_);
    }
    // Uses the least common denominator to keep the numbers small: 1/6 + 1/4 has common 2, so it
    // is (2 + 3) over 3 × 4, or 5/12.
    friend Rational operator+(const Rational& a, const Rational& b)
    {
        if (!a.exact_ || !b.exact_)
            return None();
        const Wide common = Gcd(a.den_, b.den_);
        Wide left = 0;
        Wide right = 0;
        Wide num = 0;
        Wide den = 0;
        if (__builtin_mul_overflow(a.num_, b.den_ / common, &left) ||
            __builtin_mul_overflow(b.num_, a.den_ / common, &right) ||
            __builtin_add_overflow(left, right, &num) ||
            __builtin_mul_overflow(a.den_ / common, b.den_, &den))
            return None();
        return Of(num, den);
    }

private:
    // 2^127 - 1, built up so that no step shifts into the sign bit.
    static constexpr Wide kMaxWide = (((Wide(1) << 126) - 1) << 1) + 1;
    Wide num_;
    Wide den_;
    bool exact_;
};

// Powers of a ratio are exact for a whole exponent; e^x is a ratio only at
// zero.
struct RationalMath
{
    static Rational Expm1(const Rational& x)
    {
        return x.Exact() && x.Num() == 0 ? Rational(0) : Rational::None();
    }
    // Gives (1 + x)^y - 1, the growth and not the power, as QuadMath does. For x = 1/100 and y = 2
    // the base is squared to 10201/10000, and the result is 201/10000.
    static Rational Power(const Rational& x, const Rational& y)
    {
        if (!y.Whole() || !x.Exact())
            return Rational::None();
        if (x.Num() == 0 || y.Num() == 0)
            return Rational(0);
        Rational base = x + Rational(1);
        // With x = -1 the base is zero, and the division yields none.
        if (y.Num() < 0)
            base = Rational(1) / base;
        Rational result(1);
        // Squaring, so that a long exponent costs its bits; the first
        // overflow ends it.
        for (Wide k = Magnitude(y.Num()); k != 0 && result.Exact(); k >>= 1) {
            if ((k & 1) != 0)
                result = result * base;
            if (k > 1)
                base = base * base;
        }
        return result + Rational(-1);
    }
};

// The same two operations in 113 bits; log1p and expm1 keep the digits of a small rate that
// forming 1 + x would round away.
struct QuadMath
{
    static Quad Expm1(Quad x) { return expm1q(x); }
    static Quad Power(Quad x, Quad y) { return expm1q(y * log1pq(x)); }
};

// The rate as a fraction per year: the percent over 100.
Rational RationalRate(const DecimalRate& rate)
{
    // 5.25 % arrives as 525 × 10^-2; two more places for the percent make it 525/10000, which is
    // 21/400.
    const auto digits = static_cast<Wide>(rate.digits) * (rate.negative ? -1 : 1);
    const std::int32_t exponent = rate.exponent - 2;
    if (exponent >= 0) {
        const std::optional<Wide> scale = WideDecimal::PowerOfTen(exponent);
        Wide num = 0;
        if (!scale || __builtin_mul_overflow(digits, *scale, &num))
            return Rational::None();
        return Rational::Of(num, 1);
    }
    const std::optional<Wide> scale = WideDecimal::PowerOfTen(-exponent);
    return scale ? Rational::Of(digits, *scale) : Rational::None();
}

// Powers of ten up to 10^48 are exact in 113 bits, so up to there only the final division or
// product rounds.
Quad QuadRate(const DecimalRate& rate)
{
    Quad r = static_cast<Quad>(rate.digits);
    const std::int32_t exponent = rate.exponent - 2;
    Quad scale = 1;
    for (std::int32_t k = 0; k < std::abs(exponent); ++k)
        scale *= 10;
    r = exponent < 0 ? r / scale : r * scale;
    return rate.negative ? -r : r;
}

// The growth of the period in the arithmetic T, or false for a compounding
// type the growth does not know.
template <class Math, class T>
bool GrowthOf(const PassSettings& s, T rate, T years, const ExactPeriod& period, T& growth)
{
    // Only this branch can fail; the other methods always give a growth.
    if (s.computeMethod == ComputeMethod::kCompound)
        return InterestGrowth::OfYears<Math>(rate, s.cpy, years, s.compType, growth);
    growth = InterestGrowth::OfSplit<Math>(rate, period.periods, period.oddDays, s.cpy,
                                           s.yearLength, s.computeMethod, false);
    return true;
}

// The balance scaled to its last decimal, as a ratio.
Rational RationalBalance(double balance, bool whole, double power)
{
    // Written as a negated comparison so that NaN is refused too; below 2^62 the llround result
    // fits in 64 bits.
    if (!(std::fabs(balance * power) < 0x1p62))
        return Rational::None();
    // 1234.56 at two decimals becomes the whole number 123456, free of the double's own error.
    if (whole)
        return Rational::Of(static_cast<Wide>(std::llround(balance * power)), 1);
    // The double's own value: a whole mantissa times a power of two.
    int exponent = 0;
    const double mantissa = std::frexp(balance, &exponent);
    const auto bits = static_cast<Wide>(std::ldexp(mantissa, 53));
    exponent -= 53;
    // These limits keep both the shifted power of two and bits * two, below 2^113, within 128
    // bits.
    if (exponent < -120 || exponent > 60)
        return Rational::None();
    const Wide two = Wide(1) << (exponent < 0 ? -exponent : exponent);
    const Rational value = exponent < 0 ? Rational::Of(bits, two) : Rational::Of(bits * two, 1);
    return value * Rational::Of(static_cast<Wide>(std::llround(power)), 1);
}

// The way a whole number is chosen for the exact value num/den (den > 0).
double RoundRatio(Wide num, Wide den, std::int32_t method)
{
    Wide floor = num / den;
    // Division truncates toward zero, so a negative value with a remainder needs one less: -7/2
    // gives -3, then -4 with rest 1.
    if (num % den != 0 && num < 0)
        floor -= 1;
    const Wide rest = num - floor * den; // 0 <= rest < den
    Wide whole = floor;
    switch (method) {
    case MNumberFormatting::kRoundUp:
        whole = rest != 0 ? floor + 1 : floor;
        break;
    case MNumberFormatting::kRoundDown:
        break;
    default: {
        // Halves away from zero.
        const Wide other = den - rest;
        // Comparing rest with den - rest avoids doubling rest, which could overflow. At a tie 7/2
        // goes from 3 to 4, while -7/2 stays at its floor, -4.
        if (rest > other || (rest == other && num > 0))
            whole = floor + 1;
        break;
    }
    }
    return static_cast<double>(whole);
}

// The same for a value of 113 bits, taken as whole or as a half where it
// lies within its error of one.
double RoundQuad(Quad value, std::int32_t method)
{
    // One part scales with the value and one is fixed, so that values near zero still get a
    // margin.
    const Quad tolerance = fabsq(value) * ldexpq(1, -100) + ldexpq(1, -100);
    const Quad floor = floorq(value);
    const Quad rest = value - floor;
    Quad whole = floor;
    const bool atFloor = rest <= tolerance;
    const bool atNext = 1 - rest <= tolerance;
    switch (method) {
    case MNumberFormatting::kRoundUp:
        whole = atFloor ? floor : floor + 1;
        break;
    case MNumberFormatting::kRoundDown:
        // A value a hair below a whole number has a floor one too low; it is taken as that whole
        // number.
        whole = atNext ? floor + 1 : floor;
        break;
    default: {
        const Quad half = 0.5;
        if (fabsq(rest - half) <= tolerance)
            whole = value > 0 ? floor + 1 : floor;
        else if (rest > half)
            whole = floor + 1;
        break;
    }
    }
    return static_cast<double>(whole);
}

} // namespace

// Reads the digits back from the shortest text: "5.25" gives 525 and exponent -2, "1.5e-07" gives
// 15 and -1 - 7 = -8.
DecimalRate DecimalRate::Of(double percent)
{
    DecimalRate rate;
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, percent);
    if (error != std::errc())
        return rate;
    std::string_view written(text, static_cast<std::size_t>(end - text));
    if (!written.empty() && written.front() == '-') {
        rate.negative = true;
        written.remove_prefix(1);
    }
    bool afterPoint = false;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const char c = written[k];
        if (c == '.') {
            afterPoint = true;
        } else if (c == 'e') {
            // The shortest text of 1e8 is "1e+08": from_chars takes no '+'.
            const std::size_t from =
                k + 1 < written.size() && written[k + 1] == '+' ? k + 2 : k + 1;
            std::int32_t power = 0;
            std::from_chars(written.data() + from, written.data() + written.size(), power);
            rate.exponent += power;
            break;
        } else if (c >= '0' && c <= '9') {
            rate.digits = rate.digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (afterPoint)
                --rate.exponent;
        }
    }
    return rate;
}

double ExactInterest::Rounded(const PassSettings& settings, const DecimalRate& rate,
                              const ExactPeriod& period, double balance, bool wholeBalance,
                              std::int32_t sign)
{
    const double power = settings.roundingPower;
    const std::int32_t method = settings.roundingType;
    const Rational years = Rational::Of(period.yearsNumerator, period.yearsDenominator);
    Rational growth(0);
    if (!GrowthOf<RationalMath>(settings, RationalRate(rate), years, period, growth))
        return std::numeric_limits<double>::quiet_NaN();
    // The sign goes in before rounding and comes out after it, so it must be 1 or -1. An interest
    // of -12.301 with sign -1, rounded up at two decimals, becomes 1230.1, then 1231, then -12.31.
    const Rational scaled =
        growth * RationalBalance(balance, wholeBalance, power) * Rational(sign);
    if (scaled.Exact())
        return sign * (RoundRatio(scaled.Num(), scaled.Den(), method) / power);

    // The result of GrowthOf can be ignored here: an unknown compounding type has already returned
    // above.
    Quad quadGrowth = 0;
    GrowthOf<QuadMath>(settings, QuadRate(rate),
                       static_cast<Quad>(period.yearsNumerator) /
                           static_cast<Quad>(period.yearsDenominator),
                       period, quadGrowth);
    const Quad quadBalance = wholeBalance ? static_cast<Quad>(std::nearbyint(balance * power))
                                          : static_cast<Quad>(balance) * static_cast<Quad>(power);
    return sign * (RoundQuad(quadGrowth * quadBalance * sign, method) / power);
}
