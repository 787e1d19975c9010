#pragma once
// The limits an option sheet puts on its values, from what the lease's other
// payment options already take. Each sheet computes its limits once, when it
// opens, from the lease window's two shares (maxPercentage, a fraction of the
// base left by the fixed amounts, and maxAmounts, the amount left by the
// percentage options) and the option records. The lease's own judgement of
// a payment option read from a document (LeaseCodes) asks the same limits.
#include <array>
#include <cstdint>

class CFLeaseRecord;
class CFOptions;
class CFResidual;
class CFSeasonal;

namespace OptionLimits {

// The lease amount a lease's limits are taken of: its own when it is valid
// and above 0, else the largest the window takes.
double LimitBaseOf(const CFLeaseRecord& lease);

// The fixed amounts of both step schedules and the residual together, as the
// calculation counts them, and the magnitude of the terms they were added
// from: the source that a rounding of the total, or of what is computed from
// it, sizes its window by (see MNumberFormatting::DecimalWhole).
struct FixedAmounts
{
    double total = 0;
    double terms = 0;
};
FixedAmounts FixedAmountsOf(const CFOptions& options);

// The two shares every limit starts from, for a lease amount of `base`:
// the share of the base the fixed-amount options leave, a fraction, and the
// part of the base the percentage options leave, an amount. The fixed
// amounts are both step schedules', the residual's and `seasonal`, the
// seasonal months' as the lease's term pays them (SeasonalTotalOf).
double MaxPercentage(const CFOptions& options, double base, double seasonal);
double MaxAmounts(const CFOptions& options, double base);

// The largest advance, in percent of the equipment cost: what the fixed
// amounts and a residual percentage leave, at most 25, rounded down at the
// percentage decimals, the difference taken as whole within the error of its
// terms (the whole cost and the fixed amounts' share of it). Rounded to
// nearest, 12.3456 % left offered 12.35 %, and the lease amount then fell a
// part of a unit below the smallest the options allow. Not held at 0: when
// the other options take more than the whole cost the limit is negative and
// no percentage fits.
double MaxAdvancePct(double maxPercentage, const CFResidual& residual,
                     std::int32_t percentageDecimals);

// The cap on the total of one step schedule's fixed amounts (amount times
// payments): what the percentage options leave of a lease amount of `base`
// (MaxAmounts) less the other schedule's and the residual's fixed amounts
// and `seasonal`, the seasonal months' as the term pays them; direction 0 is
// the step-up schedule, 1 the step-down one. Not held at 0.
//
// This cap and the next are rounded down at the amount decimals, the
// difference taken as whole within the error of its terms (the base, the
// share left of it and the fixed amounts taken): unrounded, 23.92 % of
// 100,000,000 leaves 76,079,999.99999999 in doubles, and fixed amounts of
// exactly the 76,080,000 left would not fit. A real part of a unit goes
// down. The lease's judgement of its options and the sheets' fields take
// their limits from here, so what a sheet takes the lease accepts.
double StepsMaxAmounts(const CFOptions& options, double base, std::int32_t direction,
                       double seasonal, std::int32_t amountDecimals);

// The most the seasonal months' fixed amounts may total over the lease's
// term: what the percentage options leave of a lease amount of `base` less
// the fixed amounts of both step schedules and of the residual, rounded down
// as StepsMaxAmounts is. Each month's amount is paid every year of the term,
// and six months that each took all that is left passed the lease within a
// year and solved at a negative payment. Not held at 0.
double SeasonalMaxAmounts(const CFOptions& options, double base, std::int32_t amountDecimals);

// The fixed amounts of the seasonal months (the selected fixed-amount months
// whose amount is valid) as a lease pays them: each month's amount times
// `paid`, the lease's regular payments in its month over the term
// (SeasonalPaymentCounts), summed at the decimal value they stand for: rounded up at the amount
// decimals within the error of their sum, so that amounts that add up to
// exactly a cap fit and a real part of a unit over is still over. Months
// that share one year's room on a lease of four years pass it four times.
double SeasonalFixedTotal(const CFSeasonal& seasonal, const std::array<std::int32_t, 13>& paid,
                          std::int32_t amountDecimals);

// The lease's own seasonal months' fixed amounts as its term pays them
// (SeasonalPaymentCounts), at its amount decimals: what every other cap
// leaves room for. A July of 6,000 on a lease of 10,000 leaves a step-up
// 4,000, an advance or residual 40 % of the cost.
double SeasonalTotalOf(const CFLeaseRecord& lease);

// The room one fixed-amount month (1 to 12) has, as a sheet tells it: what
// `most` (SeasonalMaxAmounts) leaves after the other months' fixed amounts
// as the term pays them, shared by the payments that fall in the month,
// rounded down at the amount decimals, never below 0; `most` for a month the
// term never pays. An amount fits its room exactly when the months together
// fit `most`.
double SeasonalMonthRoom(const CFSeasonal& seasonal, const std::array<std::int32_t, 13>& paid,
                         std::int32_t month, double most, std::int32_t amountDecimals);

// The largest fixed residual on a lease amount of `base`: the base less the
// advance's share, the step schedules' fixed amounts and `seasonal`, the
// seasonal months' fixed amounts it shares what is left with, rounded down at
// the amount decimals. Not held at 0. The difference is taken as whole within
// the error of its terms, which may be a hundred million beside a few units
// left. The sheet takes it of the lease's own amount, so that it offers no
// residual the lease amount cannot hold.
double ResidualMaxAmounts(const CFOptions& options, double base, double seasonal,
                          std::int32_t amountDecimals);

// The largest residual in percent of the cost: maxPercentage less the
// advance's share, rounded down at the percentage decimals as MaxAdvancePct
// is. Not held at 0.
double ResidualMaxPercentage(double maxPercentage, const CFOptions& options,
                             std::int32_t percentageDecimals);

} // namespace OptionLimits
