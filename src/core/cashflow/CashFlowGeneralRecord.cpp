/*
 * Copies the snapshot's defaults over the header's initializers; compType 2 (compound) and
 * variableAutoUpdate are fixed here, and members not listed, such as rate, keep theirs.
 */
#include "core/cashflow/CashFlowGeneralRecord.h"

CashFlowGeneralRecord::CashFlowGeneralRecord(const SettingsSnapshot& settings)
    : CPY(settings.compounding),
      variableAutoUpdate(true),
      daycount(settings.dayCount),
      roundingType(settings.roundingType),
      roundingAmt(settings.amountDecimals),
      roundingPct(settings.percentageDecimals),
      compType(2),
      computeMethod(settings.computeMethod),
      yearLength(settings.yearLength),
      adjustdates(settings.adjustDates)
{}
