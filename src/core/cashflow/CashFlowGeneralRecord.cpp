#include "core/cashflow/CashFlowGeneralRecord.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MNumberFormatting.h"

CashFlowGeneralRecord::CashFlowGeneralRecord()
    : CPY(MGlobalsAndConstants::gCPY),
      variableAutoUpdate(true),
      daycount(MGlobalsAndConstants::gDayCountConvention),
      roundingType(MGlobalsAndConstants::gRoundingType),
      roundingAmt(MNumberFormatting::gAmountsRounding),
      roundingPct(MNumberFormatting::gPercentageRounding),
      compType(2),
      computeMethod(MGlobalsAndConstants::gComputeMethod),
      yearLength(MGlobalsAndConstants::gYearLength),
      adjustdates(MGlobalsAndConstants::gAdjustDates)
{}
