// Sorting the events of a cash flow into date order, renumbering them and
// carrying the new ids over to their rows.
#include "core/cashflow/CashFlow.h"

#include <utility>

namespace {

// Shell sort with halving gaps over positions 0..last: exchanges positions k
// and j whenever comesAfter(k, j).
template <typename ComesAfter, typename Exchange>
void ShellSort(std::int32_t last, ComesAfter comesAfter, Exchange exchange)
{
    for (std::int32_t gap = (last + 1) / 2; gap > 0; gap /= 2) {
        for (std::int32_t i = gap; i <= last; ++i) {
            for (std::int32_t j = i, k = i - gap; k >= 0 && comesAfter(k, j); j = k, k -= gap)
                exchange(k, j);
        }
    }
}

} // namespace

CashFlowEventsRecord CashFlow::GetEventIndex(std::int32_t index) const
{
    return EventAt(index);
}

void CashFlow::SetEventIndex(std::int32_t index, const CashFlowEventsRecord& event)
{
    EventAt(index) = event;
}

bool CashFlow::CompareEvent(const CashFlowEventsRecord* a, const CashFlowEventsRecord* b) const
{
    if (!a || !b)
        return false;
    return std::pair(a->daynumber, a->subtype()) > std::pair(b->daynumber, b->subtype());
}

void CashFlow::ShellSortEvents()
{
    ShellSort(
        GetEventCount(),
        [this](std::int32_t k, std::int32_t j) { return CompareEvent(&EventAt(k), &EventAt(j)); },
        [this](std::int32_t k, std::int32_t j) { std::swap(EventAt(k), EventAt(j)); });
    for (std::int32_t p = 0; p <= GetEventCount(); ++p)
        EventAt(p).id = p + 1;
}

void CashFlow::ShellSortData()
{
    ShellSort(
        data.Ubound(), [this](std::int32_t k, std::int32_t j) { return data.Compare(k, j); },
        [this](std::int32_t k, std::int32_t j) { data.Swap(k, j); });
}

void CashFlow::SortEvents()
{
    for (auto& event : items)
        event->oldid = event->id;
    ShellSortEvents();
    // A row keeps its id unless an event had it before the sort.
    for (std::int32_t row = 0; row <= data.Ubound(); ++row)
        data.SetNewID(row, data.GetID(row));
    for (const auto& event : items) {
        for (std::int32_t row = 0; row <= data.Ubound(); ++row) {
            if (data.GetID(row) == event->oldid)
                data.SetNewID(row, event->id);
        }
    }
    data.UpdateNewIDs();
    ShellSortData();
}
