/*
 * Takes a snapshot of the global settings by value, so a later change to a global does not reach a
 * result already returned.
 */
#include "lease/documents/LeaseDocumentDefaults.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MNumberFormatting.h"

LeaseDocumentDefaults LeaseDocumentDefaults::FromSettings(std::int32_t paymentsPerYear)
{
    // Each member is assigned below, so the header's initial values, such as 365 for the year
    // length, never survive this call.
    LeaseDocumentDefaults d;
    d.computeMethod = MGlobalsAndConstants::gComputeMethod;
    d.dayCount = MGlobalsAndConstants::gDayCountConvention;
    d.yearLength = MGlobalsAndConstants::gYearLength;
    d.roundingType = MGlobalsAndConstants::gRoundingType;
    d.adjustDates = MGlobalsAndConstants::gAdjustDates;
    d.compounding = MGlobalsAndConstants::gCPY;
    d.paymentsPerYear = paymentsPerYear;
    d.percentageDecimals = MNumberFormatting::gPercentageRounding;
    d.amountDecimals = MNumberFormatting::gAmountsRounding;
    return d;
}
