/*
 * Builds description texts in two ways: numbers are formatted through Decimal, while codes are
 * looked up in the coded lists. KeepPercentOfCostBlank works on finished text and finds only the
 * exact wording PercentOfCost writes, so the two must share kOfEquipmentCost.
 */
#include "lease/model/OptionTexts.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionLists.h"
#include "texts/CodedLists.h"

namespace OptionTexts {

std::string Decimal(double value, std::int32_t decimals)
{
    return MNumberFormatting::FormatDoubleWP(value, LeaseDecimals::Held(decimals));
}

std::string PercentOfCost(double pct, std::int32_t decimals)
{
    return Decimal(pct, decimals) + " %" + std::string(kOfEquipmentCost);
}

std::string KeepPercentOfCostBlank(std::string text)
{
    const std::string plain = "%" + std::string(kOfEquipmentCost);
    // substr(1) drops the plain blank that kOfEquipmentCost begins with, since the no-break space
    // takes its place.
    const std::string kept = "%\u00A0" + std::string(kOfEquipmentCost.substr(1));
    // The search resumes after the replacement by its own length, which can differ from that of
    // the text replaced.
    for (std::size_t at = text.find(plain); at != std::string::npos;
         at = text.find(plain, at + kept.size()))
        text.replace(at, plain.size(), kept);
    return text;
}

std::string_view PaymentWord(std::int32_t count)
{
    return count == 1 ? " payment" : " payments";
}

std::string Count(std::int32_t list, std::int32_t count)
{
    return LeaseCodes::ListOffers(list, count) ? std::to_string(count)
                                               : std::string(CodedLists::kUnknownName);
}

std::string Name(std::int32_t list, std::int32_t code)
{
    return CodedLists::NameOf(list, code);
}

std::string ResidualTiming(std::int32_t occurs)
{
    return Name(OptionLists::kResidualTiming, occurs);
}

} // namespace OptionTexts
