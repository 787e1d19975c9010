#pragma once
// The settings of a cash flow that one calculation pass works with, read once
// when the pass starts (nothing changes them while it runs), and the interest
// arithmetic every pass shares: the growth of a row's period and
// the rounding of interest and balances.
#include "core/cashflow/ExactInterest.h"
#include "core/dates/MNumberFormatting.h"

#include <cmath>
#include <cstdint>

class CashFlow;

struct PassSettings
{
    double rate = 0;      // nominal annual rate in percent
    std::int32_t cpy = 0; // compounding periods per year
    std::int32_t computeMethod = 0;
    std::int32_t daycount = 0;
    std::int32_t yearLength = 0;
    std::int32_t roundingType = 0;
    std::int32_t roundingAmt = 0;
    double roundingPower = 1; // 10^roundingAmt
    std::int32_t compType = 0;
    bool usRule = false; // unpaid interest is held apart (method 2 with USRule)

    static PassSettings Of(const CashFlow& cashFlow);

    // Effective annual rate, as a fraction, of an annual rate in percent.
    double Effective(double ratePercent) const;

    // What one unit earns over a row's period (its accumulation factor less
    // one), and a bound on how far that double lies from the growth worked
    // exactly from the rate's decimal and the period's whole numbers. Under
    // compute method 0 the period is a year fraction, under the other methods
    // whole periods and odd days at the rate in percent.
    struct Growth
    {
        double value;
        double error;
    };
    Growth GrowthOf(double ratePercent, double fraction, std::int32_t periods,
                    std::int32_t oddDays) const;

    // An amount rounded to the amount decimals by the rounding method. Round
    // up and round down take it as whole within a few units in the last place
    // of its source, the magnitude of the largest value it was computed from
    // (see MNumberFormatting::DecimalWhole); without a source, within those of
    // the value itself.
    double Round(double value) const
    {
        return MNumberFormatting::RoundValueAt(value, roundingPower, roundingType);
    }
    double Round(double value, double source) const
    {
        return MNumberFormatting::RoundValueAt(value, roundingPower, roundingType, source);
    }

    // The magnitude a row's balance comes from: the balance before it plus a
    // principal that the row's amount, the interest held apart and this
    // period's interest make up, every one a whole number of the last
    // decimal. Sized by those terms, round up and round down leave what the
    // decimals leave where a principal clears nearly all of a balance or a
    // payment barely exceeds its interest, not a unit more or less from the
    // binary error of two large terms.
    static double BalanceSource(double before, double amount, double unpaid, double interest)
    {
        return std::fabs(before) + std::fabs(amount) + std::fabs(unpaid) + std::fabs(interest);
    }

    // A row's interest, accrued on the balance (its growth times the
    // balance), rounded by the method to the decimals as the exact interest
    // rounds (see ExactInterest). `sign` -1 rounds it as the schedule shows
    // it: the pass holds interest on an owed balance as a negative number
    // and the schedule shows it made positive, so round up gives the larger
    // shown interest and round down the smaller, and a credit (shown
    // negative) follows the same rule on its shown value; 1 rounds it as it
    // is. Where the double lies further than its error from every whole
    // number (and half, to nearest) it decides; otherwise the exact interest
    // does, from the period periodOf() gives and the rate's decimal.
    template <class PeriodOf>
    double RoundInterest(double accrued, double balance, const Growth& growth, bool wholeBalance,
                         const DecimalRate& rate, std::int32_t sign, PeriodOf&& periodOf) const
    {
        if (roundingType != MNumberFormatting::kRoundToNearest &&
            roundingType != MNumberFormatting::kRoundUp &&
            roundingType != MNumberFormatting::kRoundDown)
            return accrued;
        // The sign goes with the power, so that the scaling and the scaling
        // back are one product and one quotient each: a row waits for them.
        const double signedPower = sign < 0 ? -roundingPower : roundingPower;
        const double scaled = accrued * signedPower;
        if (!std::isfinite(scaled))
            return accrued; // too large to carry decimals, or no number
        if (balance == 0)
            return 0.0;
        // The growth's error carried by the balance, and a unit in the last
        // place for each of the balance's own decimal, the product and the
        // scaling, with as much again to spare.
        const double error = std::fabs(balance * roundingPower) * growth.error +
            std::fabs(scaled) * (8 * 0x1p-53);
        // The whole number nearest the double, and how far the double lies
        // from it (exactly: both are below 2^52). Where the nearest whole
        // number, and to nearest the nearest half too, lie further than the
        // error, the exact interest is on the same side of them: the double
        // decides. No error at all (no growth over a period of no length)
        // leaves the double exact.
        if (WholeRounding::MayHaveFraction(scaled)) {
            const double whole = WholeRounding::NearestEven(scaled);
            const double rest = scaled - whole;
            const double distance = std::fabs(rest);
            const bool nearest = roundingType == MNumberFormatting::kRoundToNearest;
            if (error == 0 || (distance > error && (!nearest || 0.5 - distance > error))) {
                double rounded = whole;
                if (roundingType == MNumberFormatting::kRoundUp && rest > 0)
                    rounded = whole + 1;
                else if (roundingType == MNumberFormatting::kRoundDown && rest < 0)
                    rounded = whole - 1;
                // The sign of a zero as std::ceil, std::floor and std::round
                // give it.
                return std::copysign(rounded, scaled) / signedPower;
            }
        }
        const double exact =
            ExactInterest::Rounded(*this, rate, periodOf(), balance, wholeBalance, sign);
        // A zero keeps the sign the double's rounding gives it.
        return exact == 0 ? std::copysign(0.0, scaled) / signedPower : exact;
    }

    // How a paying row settles the interest due (the interest held apart
    // and this period's; negative while the lessee owes it): the principal
    // that moves the balance, and the interest held apart after the row.
    // A row that covers the interest due pays it all and the rest is
    // principal, and so does every row without the US rule (a shortfall is
    // principal owed) and the first row. Under the US rule only unpaid
    // interest is held apart, bearing none: a payment short of the interest
    // due pays what it can of it, and a negative payment pays none of it and
    // lends its money as principal, which bears interest from the row on.
    // Interest owed to the lessee (a balance in credit) is paid first, by a
    // negative payment too.
    struct Settlement
    {
        double principal;
        double unpaid;
    };
    Settlement Settle(double amount, double due, bool later) const
    {
        if (!usRule || !later || due >= 0 || amount + due >= 0)
            return {amount + due, 0};
        if (amount < 0)
            return {amount, due};
        return {0, amount + due};
    }
};
