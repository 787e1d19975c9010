#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCashFlow.h"
#include "core/dates/CivilCalendar.h"

#include <algorithm>
#include <utility>

// What the companion document readers share: the file they are given, and
// the events of a document, which replace the cash flow's only once every
// one of them was accepted.

bool CashFlow::DocFileToRead(const DocFile& file)
{
    if (!file || file->empty())
        return false;
    std::error_code ec;
    if (std::filesystem::exists(*file, ec))
        return true;
    // The file becomes the document file all the same, so that a later
    // write creates it.
    SetDocFile(file);
    return false;
}

namespace {

// The days a document's event may start on: the years 1 to 9999 of the
// document dates. Every series dated from them stays far inside the range
// of a day number, however many periods it has within the limit.
bool IsDocumentDay(std::int32_t daynumber)
{
    static const std::int64_t first = CivilCalendar::DaysFromCivil(1, 1, 1);
    static const std::int64_t last = CivilCalendar::DaysFromCivil(9999, 12, 31);
    return daynumber >= first && daynumber <= last;
}

} // namespace

bool CashFlow::ReplaceEvents(const std::vector<CashFlowEventsRecord>& events,
                             const CashFlowGeneralRecord& rowSettings)
{
    const auto isPeriodic = [](const CashFlowEventsRecord& event) {
        return MCashFlow::EventMainType(event.type) == MCashFlow::kMainTypePeriodic;
    };

    // Bounded before anything is expanded, so that a damaged count can
    // neither exhaust memory nor keep the reader busy.
    std::int64_t rows = 0;
    for (const CashFlowEventsRecord& event : events) {
        if (!IsDocumentDay(event.daynumber))
            return false;
        if (isPeriodic(event) && event.periods > kMaxDocumentCount)
            return false;
        rows += isPeriodic(event) ? std::max(event.periods, 1) : 1;
    }
    if (rows > kMaxDocumentCount)
        return false;

    CashFlow staged;
    staged.general = rowSettings;
    for (const CashFlowEventsRecord& e : events) {
        if (!isPeriodic(e)) {
            staged.AddEvent(e.id, e.type, e.comment, e.details, e.daynumber, e.amount);
        } else if (!staged.AddEvent(e.id, e.type, e.comment, e.details, e.daynumber, e.amount,
                                    e.ppy, e.periods, e.changetype, e.changevalue, e.changestep)) {
            return false;
        }
    }

    items = std::move(staged.items);
    data.DataRedim(-1);
    data.DataRedim(staged.data.Ubound());
    for (std::int32_t i = 0; i <= staged.data.Ubound(); ++i)
        data.Set(i, staged.data.Get(i));
    return true;
}
