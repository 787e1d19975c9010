// The limits that keep a lease's inputs consistent with its payment options.
// Computed afresh from the lease record on every call; nothing is kept.
#include "lease/model/LeaseModel.h"

#include "lease/model/OptionLimits.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinimumAmount = 1000;

// A rounded down at d decimals. The product A × 10^d is first rounded to six
// decimals, so that an amount whose double lies just below its decimal
// value (1,024.09 is 1,024.0899999…) keeps its last digit.
double FloorAtDecimals(double a, std::int32_t decimals)
{
    const double f = std::pow(10.0, decimals);
    double scaled = a * f;
    const double fine = std::round(scaled * 1e6) / 1e6;
    if (std::isfinite(fine))
        scaled = fine;
    return std::floor(scaled) / f;
}

} // namespace

double LeaseModel::MinimumLeaseAmount() const
{
    const CFOptions& o = lease.options;
    const double p = o.advance.MinimumPct() + o.residual.MinimumPct();
    double a = (o.stepup.CalculatedMinimumAmt() + o.stepdown.CalculatedMinimumAmt()) +
        o.residual.MinimumAmt();
    // The fixed amounts grossed up by the share the percentage options take.
    if (p < 1)
        a = a / (1 - p);
    a = std::max(kMinimumAmount, a);
    return FloorAtDecimals(a, AmountDecimals());
}

std::int32_t LeaseModel::MinimumNumberOfPayments() const
{
    // In the order of the payment stream; the 1 is the regular payment.
    // Summed wide: a document may hold any count of advance payments.
    const CFOptions& o = lease.options;
    const std::int64_t total = std::int64_t {o.advance.payments()} +
        o.stepup.CalculatedPayments() + 1 + o.stepdown.CalculatedPayments() +
        o.residual.PaymentCount();
    return WholeNumber(static_cast<double>(total));
}

double LeaseModel::maxPercentage() const
{
    return OptionLimits::MaxPercentage(lease.options, LimitBase());
}

double LeaseModel::maxAmounts() const
{
    return OptionLimits::MaxAmounts(lease.options, LimitBase());
}
