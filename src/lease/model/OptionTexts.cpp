#include "lease/model/OptionTexts.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseDecimals.h"

namespace OptionTexts {

std::string Decimal(double value, std::int32_t decimals)
{
    return MNumberFormatting::FormatDoubleWP(value, LeaseDecimals::Held(decimals));
}

std::string PercentOfCost(double pct, std::int32_t decimals)
{
    return Decimal(pct, decimals) + " %\u00A0of equipment cost";
}

std::string_view PaymentWord(std::int32_t count)
{
    return count == 1 ? " payment" : " payments";
}

} // namespace OptionTexts
