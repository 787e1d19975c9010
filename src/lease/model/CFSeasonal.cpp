/*
 * Lists the selected months, one line each, and tells whether there are any. The month flags alone
 * decide that; a month's type then picks which of its value arrays is read.
 */
#include "lease/model/CFSeasonal.h"

#include "core/dates/MDatesDocument.h"
#include "lease/model/CFStep.h"
#include "lease/model/OptionTexts.h"
#include "texts/CodedLists.h"

#include <algorithm>

std::string CFSeasonal::description(const std::string& currency) const
{
    std::string text;
    for (std::size_t m = 1; m <= 12; ++m) {
        if (!month[m])
            continue;
        const std::string name = MDates::MonthName(static_cast<std::int32_t>(m));
        std::string line;
        switch (monthtype[m]) {
        case CFStep::kInterestOnly:
            line = name + ": interest only";
            break;
        case CFStep::kFixedAmount:
            line = name + ": " + OptionTexts::Decimal(monthamt[m], monthamtprecision[m]) + currency;
            break;
        case CFStep::kPercentage:
            line = name + ": " + OptionTexts::Decimal(monthpct[m], monthpctprecision[m]) + " %";
            break;
        default:
            line = name + ": " + CodedLists::kUnknownName;
            break;
        }
        // The line end goes before every line but the first, so the text never ends in one.
        if (!text.empty())
            text += OptionTexts::kLineEnd;
        text += line;
    }
    return text.empty() ? "none" : text;
}

bool CFSeasonal::used() const
{
    // Starts at entry 1, as description does, so that a flag in entry 0 cannot make an option with
    // no months look used.
    return std::any_of(month.begin() + 1, month.end(), [](bool selected) { return selected; });
}
