#pragma once
// The general settings of one cash flow: rate, compounding, day count,
// rounding, compute method, US rule, theme and the state of the amount to be
// solved. A new record takes its compute and rounding defaults from the
// settings it is given.
#include "core/cashflow/SettingsSnapshot.h"

#include <cstdint>
#include <string>

class CashFlowGeneralRecord
{
public:
    explicit CashFlowGeneralRecord(const SettingsSnapshot& settings = {});

    double rate = 0;            // nominal annual rate in percent
    std::int32_t CPY = 0;       // compounding periods per year
    std::int32_t sortOrder = 0; // kept for the companion documents only
    std::int32_t ratePrecision = 0;
    bool rateValid = false;
    double variable = 0; // the solved amount
    bool variableValid = false;
    std::int32_t variablePrecision = 0;
    std::int32_t theme = 0;       // 0 cash flow, 1 lease, 2 loan
    std::string themedescription; // filled only in copies made by GetGeneral
    bool variableAutoUpdate = false;
    std::int32_t daycount = 0;
    std::int32_t roundingType = 0; // 0 none, 1 to nearest, 2 up, 3 down
    std::int32_t roundingAmt = 0;  // decimals of amounts
    std::int32_t roundingPct = 0;  // decimals of percentages
    std::int32_t compType = 0;     // 1 simple, 2 compound
    bool USRule = false;
    std::int32_t computeMethod = 0; // 0 compound, 1 actuarial, 2 simple, 3 Canadian
    std::int32_t yearLength = 0;
    std::int32_t adjustdates = 0; // date adjustment of the periodic series
};
