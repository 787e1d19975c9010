#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCashFlow.h"
#include "core/dates/CivilCalendar.h"

#include <algorithm>
#include <utility>

// What the companion document readers share: the file they are given, and
// the events of a document, which replace the cash flow's only once every
// one of them was accepted.

bool CashFlow::Fail(std::string reason)
{
    errorString_ = std::move(reason);
    return false;
}

bool CashFlow::DocFileToRead(const DocFile& file)
{
    errorString_.clear();
    if (!file || file->empty())
        return Fail("no document file was given");
    std::error_code ec;
    if (std::filesystem::exists(*file, ec))
        return true;
    // The file becomes the document file all the same, so that a later
    // write creates it.
    SetDocFile(file);
    return Fail(file->string() + " does not exist");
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
    // Bounded before anything is expanded, so that a damaged count can
    // neither exhaust memory nor keep the reader busy.
    std::int64_t rows = 0;
    for (const CashFlowEventsRecord& event : events) {
        const bool periodic = MCashFlow::IsPeriodic(event.type);
        if (!IsDocumentDay(event.daynumber))
            return Fail("an event is dated outside the years 1 to 9999");
        if (periodic && event.periods > kMaxDocumentCount)
            return Fail("a series has more periods than a document may hold");
        rows += periodic ? std::max(event.periods, 1) : 1;
    }
    if (rows > kMaxDocumentCount)
        return Fail("the events have more rows than a document may hold");

    CashFlow staged;
    staged.general = rowSettings;
    for (const CashFlowEventsRecord& e : events) {
        if (!MCashFlow::IsPeriodic(e.type)) {
            staged.AddEvent(e.id, e.type, e.comment, e.details, e.daynumber, e.amount);
        } else if (!staged.AddEvent(e.id, e.type, e.comment, e.details, e.daynumber, e.amount,
                                    e.ppy, e.periods, e.changetype, e.changevalue, e.changestep)) {
            return Fail("a series has a frequency or a number of periods no cash flow takes");
        }
    }

    items = std::move(staged.items);
    data.DataRedim(-1);
    data.DataRedim(staged.data.Ubound());
    for (std::int32_t i = 0; i <= staged.data.Ubound(); ++i)
        data.Set(i, staged.data.Get(i));
    return true;
}
