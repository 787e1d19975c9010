#include "lease/model/CFResidual.h"

#include "lease/model/OptionTexts.h"

std::string CFResidual::description(const std::string& currency) const
{
    if (!used())
        return "none";
    // A residual of neither kind has an empty first line: the text begins
    // with the line end before its timing.
    std::string text;
    if (type == kFixedAmount)
        text = OptionTexts::Decimal(amt, amtprecision) + currency;
    else if (type == kPercentOfCost)
        text = OptionTexts::PercentOfCost(pct, pctprecision);
    switch (occurs) {
    case kOnNormalEndDate:
        return text + std::string(OptionTexts::kLineEnd) + "on normal end date";
    case kOnePeriodAfterLast:
        return text + std::string(OptionTexts::kLineEnd) + "one period after last";
    case kOnLastPaymentDate:
        return text + std::string(OptionTexts::kLineEnd) + "on last payment date";
    default:
        return text;
    }
}

double CFResidual::MinimumAmt() const
{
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
    return used() && type == kPercentOfCost ? pct / 100 : 0;
}

std::int32_t CFResidual::PaymentCount() const
{
    return used() ? 1 : 0;
}
