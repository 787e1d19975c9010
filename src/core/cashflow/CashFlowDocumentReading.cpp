#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCashFlow.h"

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
                                    e.ppy, e.periods, e.changetype, e.changevalue,
                                    e.changestep)) {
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
