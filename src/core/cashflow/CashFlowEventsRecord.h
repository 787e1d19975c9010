#pragma once
// One event of a cash flow: a single amount or a periodic series, with its
// type code, first day, amount, growth rule and label. The cash flow expands
// every event into its dated rows when the event is added.
#include <cstdint>
#include <optional>
#include <string>

// Where a series is stepped from when that is not its own first day: its
// occurrence k (0 the first) falls count + k periods after day. A lease
// anchors its step series at its first payment date, so that a series that
// starts on a clipped or weekend-moved date still pays on the lease's own
// payment dates. The companion documents have no place for it: a series read
// from one is stepped from its first day.
struct SeriesAnchor
{
    std::int32_t day = 0;
    std::int32_t count = 0;
};

class CashFlowEventsRecord
{
public:
    std::int32_t id = 0;
    std::int32_t type = 0;       // event type code, see MCashFlow
    std::int32_t daynumber = 0;  // the single day, or the first occurrence
    double amount = 0;           // as the caller gave it, sign unchanged
    std::int32_t periods = 0;    // occurrences of a series; 1 for a single event
    std::int32_t ppy = 0;        // occurrences per year; 0 for a single event
    std::int32_t changetype = 0; // 0 none, 1 geometric, 2 linear growth
    double changevalue = 0;      // percent (geometric) or amount (linear) per step
    std::string comment;
    std::int32_t changestep = 0; // occurrences per growth step
    std::int32_t oldid = 0;      // the id before the last sorting of the events
    std::string details;
    // A series without an anchor is stepped from its first day.
    std::optional<SeriesAnchor> anchor;

    std::int32_t maintype() const;
    std::int32_t subtype() const;
    std::int32_t icon() const;
    // The day of occurrence k of a series (0 the first, which is daynumber
    // itself), stepped ppy times a year under the adjustment rule.
    std::int32_t OccurrenceDay(std::int32_t k, std::int32_t adjustdates) const;
    // One line on the event's timing and growth: "once", or for a series
    // e.g. "monthly, 3 times, no change".
    std::string info() const;
    // The word for the event's subtype ("outflow", "inflow", ...).
    std::string typeinfo() const;
};
