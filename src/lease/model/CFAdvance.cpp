/*
 * Answers for the advance from paymenttype, which is a code and, for 1 to 3, also the count
 * itself.
 */
#include "lease/model/CFAdvance.h"

#include "lease/model/OptionLists.h"
#include "lease/model/OptionTexts.h"

std::string CFAdvance::description() const
{
    if (paymenttype == 0)
        return "none";
    if (paymenttype == kPercentOfCost)
        return OptionTexts::PercentOfCost(pct, pctprecision);
    return OptionTexts::Count(OptionLists::kAdvance, paymenttype);
}

double CFAdvance::MinimumPct() const
{
    return paymenttype == kPercentOfCost ? pct / 100 : 0;
}

bool CFAdvance::used() const
{
    return paymenttype != 0;
}

std::int32_t CFAdvance::payments() const
{
    // 99 is a code, not a count: the percentage form takes up one payment.
    return paymenttype == kPercentOfCost ? 1 : paymenttype;
}
