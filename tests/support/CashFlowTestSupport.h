#pragma once
// Helpers shared by the cash-flow tests: day numbers of calendar dates, the
// rows of a cash flow as records, and a guard for the number separators.
#include "core/cashflow/CashFlow.h"
#include "core/dates/CivilCalendar.h"
#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"
#include "support/SettingsGuard.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::int32_t Day(int year, int month, int day)
{
    return static_cast<std::int32_t>(CivilCalendar::DaysFromCivil(year, month, day));
}

inline std::vector<CashFlowDataRecord> RowsOf(const CashFlow& cashFlow)
{
    std::vector<CashFlowDataRecord> rows;
    for (std::int32_t i = 0; i <= cashFlow.data.Ubound(); ++i)
        rows.push_back(cashFlow.data.Get(i));
    return rows;
}

inline std::vector<std::int32_t> RowIds(const CashFlow& cashFlow)
{
    std::vector<std::int32_t> ids;
    for (const auto& row : RowsOf(cashFlow))
        ids.push_back(row.id);
    return ids;
}

inline std::vector<std::int32_t> RowDays(const CashFlow& cashFlow)
{
    std::vector<std::int32_t> days;
    for (const auto& row : RowsOf(cashFlow))
        days.push_back(row.daynumber);
    return days;
}

inline std::vector<double> RowValues(const CashFlow& cashFlow)
{
    std::vector<double> values;
    for (const auto& row : RowsOf(cashFlow))
        values.push_back(row.value);
    return values;
}

inline std::vector<std::int32_t> EventIds(const CashFlow& cashFlow)
{
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i <= cashFlow.GetEventCount(); ++i)
        ids.push_back(cashFlow.GetEventID(i));
    return ids;
}

// Gives the number formatting the user's separators for as long as it lives,
// and the previous ones back afterwards.
class NumberSeparatorsGuard
{
public:
    NumberSeparatorsGuard(const std::string& decimal, const std::string& thousands)
        : previous_(NumberPattern::UserNumberFormat())
    {
        Use({decimal, thousands});
    }
    ~NumberSeparatorsGuard() { Use(previous_); }
    NumberSeparatorsGuard(const NumberSeparatorsGuard&) = delete;
    NumberSeparatorsGuard& operator=(const NumberSeparatorsGuard&) = delete;

private:
    static void Use(const NumberPattern::NumberFormat& format)
    {
        NumberPattern::SetUserNumberFormat(format);
        MNumberFormatting::SetDecSep();
    }

    NumberPattern::NumberFormat previous_;
};
