/*
 * Turns what a field reports into a stored number, and a stored number back into text, keeping no
 * state between calls. The storing functions take the decimals as arguments instead of reading the
 * lease.
 */
#include "ui/sheets/SheetNumbers.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>

namespace SheetNumbers {
namespace {

} // namespace

std::int32_t AmountDecimals(const CFLeaseRecord& lease)
{
    return LeaseDecimals::Amounts(lease);
}

std::int32_t PercentageDecimals(const CFLeaseRecord& lease)
{
    return LeaseDecimals::Percentages(lease);
}

void StorePercentage(Stored stored, bool fieldValid, double fieldValue, std::int32_t typedDecimals,
                     std::int32_t percentageDecimals)
{
    // Stored is passed by value but holds references, so this reaches the caller's number even
    // when the return below skips the rest.
    stored.valid = fieldValid;
    if (!fieldValid)
        return;
    stored.value = MNumberFormatting::RoundValue(fieldValue, percentageDecimals,
                                                 MNumberFormatting::kRoundToNearest);
    // At 2 percentage decimals, an entry typed with 1 keeps 1 and one typed with 4 keeps 2.
    stored.precision = std::min(typedDecimals, percentageDecimals);
}

void StoreAmount(Stored stored, bool fieldValid, double fieldValue, std::int32_t amountDecimals)
{
    stored.valid = fieldValid;
    if (!fieldValid)
        return;
    stored.value = MNumberFormatting::RoundValue(fieldValue, amountDecimals,
                                                 MNumberFormatting::kRoundToNearest);
    stored.precision = amountDecimals;
}

std::string ShownText(double value, bool valid, std::int32_t precision)
{
    // The flag alone decides: a valid 0 is still formatted.
    return valid ? OptionTexts::Decimal(value, precision) : std::string();
}

std::string HelpTag(double minimum, double maximum, std::int32_t decimals)
{
    return "Enter a value from " + MNumberFormatting::FormatDoubleWP(minimum, decimals) + " to " +
        MNumberFormatting::FormatDoubleWP(maximum, decimals);
}

} // namespace SheetNumbers
