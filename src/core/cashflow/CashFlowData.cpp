/*
 * Reads, writes and moves the rows of the table, keeping its parallel columns in step. Operations
 * that change the number of rows go through ForEachColumn, so the columns stay equally long;
 * CheckIndex relies on that, as it measures an index against ids alone. Whole rows are exchanged,
 * copied and saved as records through Get and Set, while single cells have their own checked
 * accessors. Two sequences span several calls: Save comes before Restore, and SetNewID before
 * UpdateNewIDs.
 */
#include "core/cashflow/CashFlowData.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

CashFlowData::CashFlowData(CashFlow* owner) : owner(owner) {}

CashFlowData::CashFlowData(std::int32_t lastIndex)
{
    DataRedim(lastIndex);
}

void CashFlowData::CheckIndex(std::int32_t index) const
{
    // In an empty table Ubound() is -1, so even index 0 is refused.
    if (index < 0 || index > Ubound())
        throw std::out_of_range("cash-flow row " + std::to_string(index) + " of " +
                                std::to_string(Ubound() + 1));
}

void CashFlowData::SetIdentity(std::int32_t index, const CashFlowDataRecord& row)
{
    // No check here: the caller has either checked the index or just created the row.
    const auto i = static_cast<std::size_t>(index);
    ids[i] = row.id;
    daynumbers[i] = row.daynumber;
    values[i] = row.value;
    types[i] = row.type;
    variables[i] = row.variable;
}

void CashFlowData::DataRedim(std::int32_t lastIndex)
{
    // Tested before the cast below, where -2 would become -1 and then a huge unsigned row count.
    if (lastIndex < -1)
        throw std::out_of_range("cash-flow row table resized to " + std::to_string(lastIndex));
    const auto rows = static_cast<std::size_t>(lastIndex + 1);
    ForEachColumn([rows](auto& column) { column.resize(rows); });
}

void CashFlowData::Set(std::int32_t index, const CashFlowDataRecord& row)
{
    CheckIndex(index);
    SetIdentity(index, row);
    const auto i = static_cast<std::size_t>(index);
    amounts[i] = row.amount;
    pvs[i] = row.pv;
    npvs[i] = row.npv;
    varamounts[i] = row.varamount;
    screenbalance[i] = row.screenbalance;
    screenpayment[i] = row.screenpayment;
    screenprincipal[i] = row.screenprincipal;
    screeninterest[i] = row.screeninterest;
    screenrate[i] = row.screenrate;
    screenescrow[i] = row.screenescrow;
    fraction[i] = row.fraction;
    fractionP[i] = row.fractionP;
    fractionD[i] = row.fractionD;
}

CashFlowDataRecord CashFlowData::Get(std::int32_t index) const
{
    CheckIndex(index);
    const auto i = static_cast<std::size_t>(index);
    CashFlowDataRecord row;
    row.id = ids[i];
    row.daynumber = daynumbers[i];
    row.value = values[i];
    row.type = types[i];
    row.variable = variables[i];
    row.amount = amounts[i];
    row.pv = pvs[i];
    row.npv = npvs[i];
    row.varamount = varamounts[i];
    row.screenbalance = screenbalance[i];
    row.screenpayment = screenpayment[i];
    row.screenprincipal = screenprincipal[i];
    row.screeninterest = screeninterest[i];
    row.screenrate = screenrate[i];
    row.screenescrow = screenescrow[i];
    // The period measures are the engine's working columns, valid only until
    // the rows change: they stay out of the record (0), and a row written back
    // from it starts without them until the next calculation measures again.
    return row;
}

void CashFlowData::Insert(std::int32_t index, const CashFlowDataRecord& row)
{
    // Handled before CheckIndex, which would refuse this index. It also lets index 0 start an
    // empty table, since -1 + 1 is 0.
    if (index == Ubound() + 1) {
        Append(row);
        return;
    }
    CheckIndex(index);
    ForEachColumn([index](auto& column) {
        using Value = typename std::decay_t<decltype(column)>::value_type;
        column.insert(column.begin() + index, Value {});
    });
    // The row that stood at index is now at index + 1, so this fills only the new zero row.
    SetIdentity(index, row);
}

void CashFlowData::Append(const CashFlowDataRecord& row)
{
    ForEachColumn([](auto& column) { column.emplace_back(); });
    // The columns have already grown, so Ubound() is the new row.
    SetIdentity(Ubound(), row);
}

void CashFlowData::RemoveIndex(std::int32_t index)
{
    CheckIndex(index);
    ForEachColumn([index](auto& column) { column.erase(column.begin() + index); });
}

std::int32_t CashFlowData::Ubound() const
{
    // Cast before subtracting: an unsigned size of 0 less 1 would wrap around instead of giving
    // -1.
    return static_cast<std::int32_t>(ids.size()) - 1;
}

void CashFlowData::Remove(std::int32_t id)
{
    // The survivors are listed before anything moves, because ids is itself one of the columns
    // compacted below. With ids 5, 7, 5, 9 and id 5 removed, kept is 1, 3.
    std::vector<std::size_t> kept;
    kept.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != id)
            kept.push_back(i);
    }
    if (kept.size() == ids.size())
        return;
    // Every kept row moves down to its place among the kept rows.
    ForEachColumn([&kept](auto& column) {
        // kept[k] is never below k, so going upwards no cell is overwritten before it is read.
        for (std::size_t k = 0; k < kept.size(); ++k)
            column[k] = column[kept[k]];
        column.resize(kept.size());
    });
}

void CashFlowData::Swap(std::int32_t a, std::int32_t b)
{
    // Through records, as every other row move: the rows exchange what a
    // record carries, the period measures of both become 0, and the new ids
    // stay with their positions.
    const CashFlowDataRecord first = Get(a);
    // Both rows are read before either is written, so a bad a or b throws with the table
    // unchanged.
    const CashFlowDataRecord second = Get(b);
    Set(a, second);
    Set(b, first);
}

void CashFlowData::SetDays()
{
    if (Ubound() < 0)
        return;
    // Taken by position, not by searching for the smallest and largest day, so the rows must
    // already be in day order.
    firstday = daynumbers.front();
    lastday = daynumbers.back();
}

bool CashFlowData::Compare(std::int32_t a, std::int32_t b) const
{
    CheckIndex(a);
    CheckIndex(b);
    const auto i = static_cast<std::size_t>(a);
    const auto j = static_cast<std::size_t>(b);
    // The id decides only between equal days: (100, 3) comes after (100, 2), but (99, 9) does not
    // come after (100, 1). A row never comes after itself.
    return std::pair(daynumbers[i], ids[i]) > std::pair(daynumbers[j], ids[j]);
}

void CashFlowData::Copy(std::int32_t source, std::int32_t target)
{
    CheckIndex(target);
    Set(target, Get(source));
}

void CashFlowData::Save(std::int32_t index)
{
    // There is one slot, so a later Save replaces the earlier row.
    temp = Get(index);
}

void CashFlowData::Restore(std::int32_t index)
{
    CheckIndex(index);
    if (!temp)
        throw std::logic_error("no cash-flow row was saved to restore");
    // The saved row stays in temp and can be restored again.
    Set(index, *temp);
}

CashFlowData::MeasuredPeriod CashFlowData::PeriodAt(std::int32_t index) const
{
    CheckIndex(index);
    const auto i = static_cast<std::size_t>(index);
    // SetFractions fills either the fraction or the periods and odd days, depending on the compute
    // method, and skips row 0; the rest keep what they held.
    return {fraction[i], fractionP[i], fractionD[i]};
}

std::int32_t CashFlowData::GetDaynumber(std::int32_t index) const
{
    CheckIndex(index);
    return daynumbers[static_cast<std::size_t>(index)];
}

std::int32_t CashFlowData::GetID(std::int32_t index) const
{
    CheckIndex(index);
    return ids[static_cast<std::size_t>(index)];
}

void CashFlowData::SetNewID(std::int32_t index, std::int32_t id)
{
    CheckIndex(index);
    newids[static_cast<std::size_t>(index)] = id;
}

void CashFlowData::SetID(std::int32_t index, std::int32_t id)
{
    CheckIndex(index);
    ids[static_cast<std::size_t>(index)] = id;
}

void CashFlowData::UpdateNewIDs()
{
    // Copies the whole column, so a row that never got a new id takes whatever newids holds, 0 for
    // a freshly inserted one.
    ids = newids;
}

double CashFlowData::GetAmountAtIndex(std::int32_t index, std::int32_t mode) const
{
    // The index is checked inside the cases, so an unknown mode gives 0 even for a bad index.
    switch (mode) {
    case kModeSchedule:
    case kModeRate:
        CheckIndex(index);
        return amounts[static_cast<std::size_t>(index)];
    case kModeUnknown:
        CheckIndex(index);
        return varamounts[static_cast<std::size_t>(index)];
    default:
        return 0;
    }
}

void CashFlowData::SetAmountAtIndex(std::int32_t index, double amount, std::int32_t mode)
{
    switch (mode) {
    case kModeSchedule:
    case kModeRate:
        CheckIndex(index);
        amounts[static_cast<std::size_t>(index)] = amount;
        break;
    // Trial amounts go to their own column, leaving the schedule's amounts untouched.
    case kModeUnknown:
        CheckIndex(index);
        varamounts[static_cast<std::size_t>(index)] = amount;
        break;
    default:
        break;
    }
}
