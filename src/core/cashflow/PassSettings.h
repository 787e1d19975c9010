#pragma once
// The settings of a cash flow that one calculation pass works with, read once
// when the pass starts (nothing changes them while it runs), and the interest
// arithmetic every pass shares: the accumulation factor of a row's period and
// the rounding of interest and balances.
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

    // What one unit grows to over a row's period: under compute method 0 from
    // the year fraction and the effective rate, under the other methods from
    // the whole periods and odd days at the rate in percent.
    double Factor(double ratePercent, double effective, double fraction, std::int32_t periods,
                  std::int32_t oddDays) const;

    // An amount rounded to the amount decimals by the rounding method. Round
    // up and round down take it as whole within a few units in the last place
    // of its source, the magnitude of the largest value it was computed from
    // (see MNumberFormatting::DecimalWhole); without a source, within those of
    // a value alone.
    double Round(double value) const
    {
        return MNumberFormatting::RoundValueAt(value, roundingPower, roundingType);
    }
    double Round(double value, double source) const
    {
        return MNumberFormatting::RoundValueAt(value, roundingPower, roundingType, source);
    }

    // The magnitude an interest accrued on a balance comes from: the balance
    // grown by the period, at most the balance and the interest together.
    // The interest carries the error of that product, not of its own size
    // (the period's growth less one holds only what the growth's last bits
    // leave of it).
    static double InterestSource(double balance, double interest)
    {
        return std::fabs(balance) + std::fabs(interest);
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

    // A row's interest, accrued on the balance, rounded by the method as the
    // schedule shows it: the pass holds interest on an owed balance as a
    // negative number and the schedule shows it made positive, so round up
    // gives the larger shown interest and round down the smaller, and a
    // credit (shown negative) follows the same rule on its shown value. To
    // nearest rounds halves away from zero either way, and keeps its own
    // arithmetic.
    double RoundInterest(double interest, double balance) const
    {
        if (roundingType != MNumberFormatting::kRoundUp &&
            roundingType != MNumberFormatting::kRoundDown)
            return Round(interest);
        return -Round(-interest, InterestSource(balance, interest));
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
