/*
 * Keeps the events of a cash flow together with the dated rows they expand into. The events are
 * owned by items in the order they were added; the rows lie in data, sorted by day and then by id,
 * and the id ties a row to its event. Adding expands an event into rows before storing it,
 * deleting takes away both, and editing is a delete followed by an add. AddData keeps the row
 * order on which the binary searches at the end depend.
 */
#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/MDatesStepping.h"
#include "core/plist/plist.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

// -1 for outflows, whose rows carry the amount negated; +1 for every other subtype.
double SignFactor(std::int32_t type)
{
    return MCashFlow::EventSubType(type) == MCashFlow::kSubtypeOutflow ? -1.0 : 1.0;
}

// The occurrences after the first are dated by stepping the frequency, so a
// series that has any, and a frequency the dates cannot be stepped by, is
// refused. A series of fewer than two periods has its first row alone, dated
// on its own day, and needs no stepping whatever its frequency.
bool PeriodicEventAccepted(std::int32_t type, std::int32_t ppy, std::int32_t periods)
{
    return !MCashFlow::IsPeriodic(type) || periods < 2 || MDates::IsKnownPaymentFrequency(ppy);
}

// Fills only what one-off and periodic events share; the two AddEvent methods set the series
// fields themselves.
std::unique_ptr<CashFlowEventsRecord> NewEvent(std::int32_t id, std::int32_t type,
                                               const std::string& comment,
                                               const std::string& details, std::int32_t daynumber,
                                               double amount)
{
    auto event = std::make_unique<CashFlowEventsRecord>();
    event->id = id;
    event->type = type;
    event->comment = comment;
    event->details = details;
    event->daynumber = daynumber;
    event->amount = amount;
    return event;
}

} // namespace

// A null tree is replaced by an empty one, so docplist points to a tree once construction is done.
CashFlow::CashFlow(const SettingsSnapshot& settings, std::unique_ptr<plist> documentTree)
    : data(this),
      docplist(documentTree ? std::move(documentTree) : std::make_unique<plist>()),
      general(settings)
{}

CashFlow::~CashFlow() = default;

// Makes the row for the event's own day, which also serves as the template for later occurrences.
// The event keeps its amount as entered; only the row carries the sign, so an outflow of 100 gives
// a row of -100.
CashFlowDataRecord CashFlow::FirstRow(const CashFlowEventsRecord& event) const
{
    CashFlowDataRecord row;
    row.id = event.id;
    row.type = event.type;
    row.daynumber = event.daynumber;
    row.variable = event.subtype() == MCashFlow::kSubtypeUnknown ? general.variable : 1.0;
    row.value = event.amount * SignFactor(event.type);
    return row;
}

void CashFlow::AddEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                        const std::string& details, std::int32_t daynumber, double amount)
{
    auto event = NewEvent(id, type, comment, details, daynumber, amount);
    event->periods = 1;
    // The row is made before the event is moved into items, since the local pointer is empty after
    // that.
    AddData(FirstRow(*event));
    items.push_back(std::move(event));
}

bool CashFlow::AddEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                        const std::string& details, std::int32_t daynumber, double amount,
                        std::int32_t ppy, std::int32_t periods, std::int32_t changetype,
                        double changevalue, std::int32_t changestep,
                        const std::optional<SeriesAnchor>& anchor)
{
    // Refused before anything is stored, so a false answer leaves events and rows unchanged.
    if (!PeriodicEventAccepted(type, ppy, periods))
        return false;

    auto event = NewEvent(id, type, comment, details, daynumber, amount);
    event->ppy = ppy;
    event->periods = periods;
    event->changetype = changetype;
    event->changevalue = changevalue;
    event->changestep = changestep;
    event->anchor = anchor;

    const CashFlowDataRecord first = FirstRow(*event);
    AddData(first);
    if (MCashFlow::IsPeriodic(type)) {
        const double sign = SignFactor(type);
        // Widened first: the size of the most negative step does not fit 32 bits.
        const std::int64_t step = std::abs(static_cast<std::int64_t>(changestep));
        // With a changestep of 3 and 7 periods, k becomes 2 at occurrence 4 (count 3) and 3 at
        // occurrence 7 (count 6). A changestep of 0 leaves k at 1 for the whole series.
        std::int32_t k = 1; // growth steps so far, counting the first occurrence's
        // Occurrence i (counting from 1) is dated i - 1 steps from the first
        // day, or from the anchor.
        for (std::int64_t i = 2; i <= periods; ++i) {
            // Fits 32 bits, because i is at most periods.
            const auto count = static_cast<std::int32_t>(i - 1);
            if (step != 0 && count % step == 0)
                ++k;
            // Each row starts from the first one, not from the row before, so both its day and its
            // value are worked out from the start of the series.
            CashFlowDataRecord row = first;
            row.daynumber = event->OccurrenceDay(count, general.adjustdates);
            switch (changetype) {
            case 1:
                // The change is a percentage here: 5 is passed on as 0.05. The first value already
                // has its sign, so none is applied to the rate.
                row.value = MCalcsFinancial::nthPaymentGeometricProgression(first.value,
                                                                            changevalue / 100, k);
                break;
            case 2:
                // The change is an amount here and needs the row's sign: for an outflow of 100
                // that grows by 5, the first value is -100 and the gradient -5.
                row.value =
                    MCalcsFinancial::nthPaymentLinearGradient(first.value, changevalue * sign, k);
                break;
            default:
                break;
            }
            AddData(row);
        }
    }
    items.push_back(std::move(event));
    return true;
}

// The edited event moves to the end of items. An id that no event has is simply added, since the
// answer of DeleteEvent is not looked at.
void CashFlow::EditEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                         const std::string& details, std::int32_t daynumber, double amount)
{
    DeleteEvent(id);
    AddEvent(id, type, comment, details, daynumber, amount);
}

bool CashFlow::EditEvent(std::int32_t id, std::int32_t type, const std::string& comment,
                         const std::string& details, std::int32_t daynumber, double amount,
                         std::int32_t ppy, std::int32_t periods, std::int32_t changetype,
                         double changevalue, std::int32_t changestep)
{
    // Checked before the delete as well as in AddEvent, so that a refused edit does not lose the
    // event it was to replace.
    if (!PeriodicEventAccepted(type, ppy, periods))
        return false;
    DeleteEvent(id);
    return AddEvent(id, type, comment, details, daynumber, amount, ppy, periods, changetype,
                    changevalue, changestep);
}

bool CashFlow::DeleteEvent(std::int32_t id)
{
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const auto& event) { return event->id == id; });
    if (it == items.end())
        return false;
    // Rows are found by id alone, so this one call covers a series as well as a single event.
    data.Remove(id);
    items.erase(it);
    return true;
}

bool CashFlow::DeleteAllEvents()
{
    items.clear();
    // The argument is an upper bound, not a size: -1 means no rows.
    data.DataRedim(-1);
    return true;
}

// Answers the last valid index, not the number of events: 2 for three events and -1 for none.
// Loops over events must include it.
std::int32_t CashFlow::GetEventCount() const
{
    return static_cast<std::int32_t>(items.size()) - 1;
}

CashFlowEventsRecord& CashFlow::EventAt(std::int32_t index)
{
    // The const version does the range check and the lookup; the cast only takes off the const
    // added here.
    return const_cast<CashFlowEventsRecord&>(std::as_const(*this).EventAt(index));
}

const CashFlowEventsRecord& CashFlow::EventAt(std::int32_t index) const
{
    if (index < 0 || index > GetEventCount())
        throw std::out_of_range("cash-flow event " + std::to_string(index) + " of " +
                                std::to_string(items.size()));
    return *items[static_cast<std::size_t>(index)];
}

std::int32_t CashFlow::GetEventID(std::int32_t index) const
{
    return EventAt(index).id;
}

CashFlowEventsRecord* CashFlow::GetEvent(std::int32_t id)
{
    return const_cast<CashFlowEventsRecord*>(std::as_const(*this).GetEvent(id));
}

// Searches from the oldest event and answers the first with this id, or null. The pointer belongs
// to items and is dead once that event is deleted or edited.
const CashFlowEventsRecord* CashFlow::GetEvent(std::int32_t id) const
{
    for (const auto& event : items) {
        if (event->id == id)
            return event.get();
    }
    return nullptr;
}

bool CashFlow::AnyEventOfSubtype(std::int32_t subtype) const
{
    return std::any_of(items.begin(), items.end(),
                       [subtype](const auto& event) { return event->subtype() == subtype; });
}

std::int32_t CashFlow::GetUnknownCount() const
{
    return static_cast<std::int32_t>(
        std::count_if(items.begin(), items.end(), [](const auto& event) {
            return event->subtype() == MCashFlow::kSubtypeUnknown;
        }));
}

bool CashFlow::HasInterestOnlyEvents() const
{
    return AnyEventOfSubtype(MCashFlow::kSubtypeInterestOnly);
}

bool CashFlow::HasRateChangeEvents() const
{
    return AnyEventOfSubtype(MCashFlow::kSubtypeRateChange);
}

void CashFlow::AddData(const CashFlowDataRecord& row)
{
    const std::int32_t index = FindDayID(row.daynumber, row.id).index;
    // An index past the last row means append. With no rows the upper bound is -1 and the index 0,
    // so the first row comes this way too.
    if (index > data.Ubound())
        data.Append(row);
    else
        data.Insert(index, row);
}

// Binary search by day that answers a matching row or, without one, a row next to where the day
// belongs, on either side. With rows on days 10, 20 and 30, both 25 and 35 answer index 2. Where
// several rows share the day, it may be any of them. No rows, or a day before the first of
// several, can give -1.
std::int32_t CashFlow::FindDayIndex(std::int32_t day) const
{
    std::int32_t lo = 0;
    std::int32_t hi = data.Ubound();
    if (hi < 0)
        return -1;
    for (;;) {
        const std::int32_t mid = (lo + hi) / 2;
        const std::int32_t midDay = data.GetDaynumber(mid);
        if (midDay == day)
            return mid;
        if (hi <= lo)
            return hi;
        if (day < midDay)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

CashFlowDataIdxFound CashFlow::FindDay(std::int32_t day) const
{
    // Handled first, so that the search below cannot answer -1, which would not be a row to read.
    if (data.Ubound() < 0 || day < data.GetDaynumber(0))
        return {0, false};
    const std::int32_t k = FindDayIndex(day);
    const std::int32_t kDay = data.GetDaynumber(k);
    // Settles which side the neighbour is on. With days 10, 20 and 30, day 25 gives index 2,
    // before the 30, and day 35 gives index 3, past the end.
    return {kDay < day ? k + 1 : k, kDay == day};
}

// The found flag is false in both answers; only the index, the place to insert at, has meaning.
CashFlowDataIdxFound CashFlow::FindDayID(std::int32_t day, std::int32_t id) const
{
    // The first row that comes after (day, id): rows of the same day and id
    // stay in the order they were added. Rows mostly arrive in that order,
    // so the end is tried first.
    const std::int32_t last = data.Ubound();
    if (last < 0 || std::pair(data.GetDaynumber(last), data.GetID(last)) <= std::pair(day, id))
        return {last + 1, false};
    // Rows before lo are not after (day, id), and the row at hi is, as the test above showed for
    // the last one. The loop closes in until both meet at the first later row.
    std::int32_t lo = 0;
    std::int32_t hi = last;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (std::pair(data.GetDaynumber(mid), data.GetID(mid)) <= std::pair(day, id))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {lo, false};
}
