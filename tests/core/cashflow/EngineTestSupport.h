#pragma once
// Cash flows for the engine tests: a cash flow with chosen compute settings,
// rows added as single events on day numbers or calendar dates, the rows read
// back, and access to the row table's private net-value walks.
#include "core/cashflow/CashFlow.h"
#include "core/cashflow/CashFlowData.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "support/CashFlowTestSupport.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// Event type codes of single events.
using MCashFlow::kSingleBalanceDate;
using MCashFlow::kSingleFixedPrincipal;
using MCashFlow::kSingleInflow;
using MCashFlow::kSingleInterestOnly;
using MCashFlow::kSingleOutflow;
using MCashFlow::kSingleRateChange;
using MCashFlow::kSingleUnknown;

// Compute settings of a test cash flow; the defaults are the worked example:
// compound interest, act/365 F, yearly compounding, rounded to the cent.
struct EngineSettings
{
    double rate = 5;
    std::int32_t computeMethod = ComputeMethod::kCompound;
    std::int32_t daycount = MDaycount::kDaycountAct365F;
    std::int32_t cpy = 1;
    std::int32_t yearLength = 365;
    std::int32_t roundingType = MNumberFormatting::kRoundToNearest;
    std::int32_t roundingAmt = 2;
    std::int32_t roundingPct = 5;
    bool usRule = false;
};

inline std::unique_ptr<CashFlow> MakeCashFlow(const EngineSettings& s = {})
{
    auto cf = std::make_unique<CashFlow>();
    cf->setRate(s.rate);
    cf->setComputeMethod(s.computeMethod);
    cf->setDaycount(s.daycount);
    cf->setCpy(s.cpy);
    cf->setYearLength(s.yearLength);
    cf->setRoundingType(s.roundingType);
    cf->setRoundingAmt(s.roundingAmt);
    cf->setRoundingPct(s.roundingPct);
    cf->setUSRule(s.usRule);
    return cf;
}

// Adds a single event with the next id; outflows are given as positive
// amounts and stored negated.
inline void AddRow(CashFlow& cf, std::int32_t type, std::int32_t day, double amount)
{
    cf.AddEvent(cf.GetEventCount() + 2, type, "", "", day, amount);
}

// A day to start test cash flows on.
inline constexpr std::int32_t kDay0 = 43000;

struct TestRow
{
    std::int32_t type;
    double amount;
};

// A cash flow of rows a year (365 days) apart from kDay0, with its amounts set.
inline std::unique_ptr<CashFlow> YearlyRows(std::initializer_list<TestRow> rows,
                                            const EngineSettings& s = {})
{
    auto cf = MakeCashFlow(s);
    std::int32_t day = kDay0;
    for (const TestRow& row : rows) {
        AddRow(*cf, row.type, day, row.amount);
        day += 365;
    }
    cf->data.SetAmounts(0);
    return cf;
}

// The day `months` whole months after year/month/day (the day must exist in
// every month reached).
inline std::int32_t MonthsLater(int year, int month, int day, int months)
{
    const int m = month - 1 + months;
    return Day(year + m / 12, m % 12 + 1, day);
}

inline CashFlowDataRecord RowOf(const CashFlow& cf, std::int32_t index)
{
    return cf.data.Get(index);
}

// The private walks and counters of the row table.
struct CashFlowDataEngineAccess
{
    static double CalculateNFV(CashFlowData& d, double rate) { return d.CalculateNFV(rate); }
    static double CalculateVarNFV(CashFlowData& d, double amount)
    {
        return d.CalculateVarNFV(amount);
    }
    static double CalculateNFVirr(CashFlowData& d, double rate) { return d.CalculateNFVirr(rate); }
    static void SetVarAmounts(CashFlowData& d, double x) { d.SetVarAmounts(x); }
    static std::int32_t VarSignChanges(const CashFlowData& d) { return d.varsignchanges; }
    static std::int32_t Sign(double value) { return CashFlowData::Sign(value); }
    static bool ApplyUSRule(const CashFlowData& d) { return d.ApplyUSRule(); }
};
