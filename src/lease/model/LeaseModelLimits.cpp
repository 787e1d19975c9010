// The limits that keep a lease's inputs consistent with its payment options.
// Computed afresh from the lease record on every call; nothing is kept.
#include "lease/model/LeaseModel.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>

namespace {

constexpr double kMinimumAmount = 1000;

} // namespace

double LeaseModel::MinimumLeaseAmount() const
{
    const CFOptions& o = lease.options;
    const double p = o.advance.MinimumPct() + o.residual.MinimumPct();
    const OptionLimits::FixedAmounts fixed = OptionLimits::FixedAmountsOf(o);
    double a = fixed.total;
    // The magnitude of what the minimum is computed from, which sizes the
    // window of its rounding.
    double source = fixed.terms;
    // The fixed amounts grossed up by the share the percentage options take.
    // The quotient carries its terms' error grossed up, and the error of the
    // share itself (a few units in the last place of 1) magnified by
    // 1 / (1 − p) on top of that: its source is the terms grossed up twice.
    if (p < 1) {
        a = a / (1 - p);
        source = source / (1 - p) / (1 - p);
    }
    a = std::max(kMinimumAmount, a);
    // Rounded down: a total that is a whole number of the last decimal stays
    // one, however large, and any real part of a unit goes.
    return MNumberFormatting::RoundValue(a, AmountDecimals(), MNumberFormatting::kRoundDown,
                                         source);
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
    return OptionLimits::MaxPercentage(lease.options, LimitBase(),
                                       OptionLimits::SeasonalTotalOf(lease));
}

double LeaseModel::maxAmounts() const
{
    return OptionLimits::MaxAmounts(lease.options, LimitBase());
}
