/*
 * Describes a residual and gives its share in the lease's limits and payment count. The field
 * payments is asked first; type then picks amt or pct, so at most one of MinimumAmt and MinimumPct
 * is not 0.
 */
#include "lease/model/CFResidual.h"

#include "lease/model/OptionLists.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

std::string CFResidual::description(const std::string& currency) const
{
    if (!used())
        return "none";
    return AmountText(currency, amtprecision) + std::string(OptionTexts::kLineEnd) +
        OptionTexts::ResidualTiming(occurs);
}

std::string CFResidual::AmountText(const std::string& currency,
                                   std::int32_t amountDecimals) const
{
    // A count that is no whole number leaves it open whether there is one.
    if (payments == kNotACode)
        return std::string(CodedLists::kUnknownName);
    if (type == kFixedAmount)
        return OptionTexts::Decimal(amt, amountDecimals) + currency;
    if (type == kPercentOfCost)
        return OptionTexts::PercentOfCost(pct, pctprecision);
    return OptionTexts::Name(OptionLists::kResidualType, type);
}

double CFResidual::MinimumAmt() const
{
    // An unused residual may still hold an amount, which must not count.
    return used() && type == kFixedAmount ? amt : 0;
}

bool CFResidual::used() const
{
    return payments != 0;
}

bool CFResidual::HasAmount() const
{
    return type == kPercentOfCost || type == kFixedAmount;
}

double CFResidual::MinimumPct() const
{
    // pct is held in percent: 10 gives the fraction 0.1.
    return used() && type == kPercentOfCost ? pct / 100 : 0;
}

std::int32_t CFResidual::PaymentCount() const
{
    // The held count is only a flag here: 3 or -1 also answers 1.
    return used() ? 1 : 0;
}
