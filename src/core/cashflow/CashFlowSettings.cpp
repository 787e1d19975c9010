// The settings of a cash flow that are derived rather than stored, the
// settings record copied out and in, and the working copy of a cash flow.
#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

double CashFlow::ear() const
{
    const double r = rate() / 100;
    if (cpy() == 0)
        return r;
    return MCalcsFinancial::iper(r, cpy(), 1, MCalcsFinancial::kCompound);
}

std::int32_t CashFlow::compType() const
{
    return cpy() != 0 ? MCalcsFinancial::kCompound : MCalcsFinancial::kSimple;
}

double CashFlow::CarriedAmount(double amount) const
{
    if (roundingType() == MNumberFormatting::kRoundNone)
        return amount;
    return MNumberFormatting::ShownValue(amount, roundingAmt());
}

std::int32_t CashFlow::daysPerYear() const
{
    if (computeMethod() != 0)
        return yearLength();
    return MDaycount::DaycountDaysPerYear(daycount());
}

std::string CashFlow::themeDescriprion() const
{
    switch (theme()) {
    case 0:
        return "Cash Flow";
    case 1:
        return "Lease";
    case 2:
        return "Loan";
    default:
        return "";
    }
}

CashFlowGeneralRecord CashFlow::GetGeneral() const
{
    CashFlowGeneralRecord copy = general;
    copy.themedescription = themeDescriprion();
    copy.compType = compType();
    return copy;
}

void CashFlow::SetGeneral(const CashFlowGeneralRecord& settings)
{
    // The cash flow derives these two itself.
    const std::string themedescription = general.themedescription;
    const std::int32_t storedCompType = general.compType;
    general = settings;
    general.themedescription = themedescription;
    general.compType = storedCompType;
}

void CashFlow::CopySettingsTo(CashFlow& target) const
{
    CashFlowGeneralRecord& to = target.general;
    to.variableAutoUpdate = general.variableAutoUpdate;
    to.rateValid = general.rateValid;
    to.variableValid = general.variableValid;
    to.USRule = general.USRule;
    to.sortOrder = general.sortOrder;
    to.ratePrecision = general.ratePrecision;
    to.variablePrecision = general.variablePrecision;
    to.CPY = general.CPY;
    to.daycount = general.daycount;
    to.rate = general.rate;
    to.variable = general.variable;
    to.roundingType = general.roundingType;
    to.roundingPct = general.roundingPct;
    to.roundingAmt = general.roundingAmt;
    to.computeMethod = general.computeMethod;
    to.yearLength = general.yearLength;
    // The copy must date its periodic rows exactly as this cash flow does.
    to.adjustdates = general.adjustdates;
}

bool CashFlow::CopyTo(CashFlow& target) const
{
    if (&target == this)
        return true;

    CopySettingsTo(target);
    target.DeleteAllEvents();
    bool copied = true;
    for (std::int32_t i = 0; i <= GetEventCount(); ++i) {
        const CashFlowEventsRecord& e = EventAt(i);
        switch (e.maintype()) {
        case MCashFlow::kMainTypeSingle:
            target.AddEvent(i, e.type, e.comment, "", e.daynumber, e.amount);
            break;
        case MCashFlow::kMainTypePeriodic:
            if (!target.AddEvent(i, e.type, e.comment, "", e.daynumber, e.amount, e.ppy, e.periods,
                                 e.changetype, e.changevalue, e.changestep, e.anchor))
                copied = false;
            break;
        default:
            break;
        }
    }
    return copied;
}

bool CashFlow::CopyTo(CashFlow& target, const std::vector<std::int32_t>& rowEvents) const
{
    if (&target == this)
        return true;
    const auto copied = [this](std::int32_t event) {
        const std::int32_t main = EventAt(event).maintype();
        return main == MCashFlow::kMainTypeSingle || main == MCashFlow::kMainTypePeriodic;
    };
    // A mapping that names no event, or an event of another id, is not the
    // mapping of these rows.
    bool mapped = rowEvents.size() == static_cast<std::size_t>(data.Ubound() + 1);
    for (std::int32_t r = 0; mapped && r <= data.Ubound(); ++r) {
        const std::int32_t e = rowEvents[static_cast<std::size_t>(r)];
        mapped = e >= 0 && e <= GetEventCount() && EventAt(e).id == data.GetID(r);
    }
    if (!mapped)
        return CopyTo(target);

    CopySettingsTo(target);
    target.DeleteAllEvents();
    // The events renumbered by their position, as CopyTo numbers them.
    for (std::int32_t i = 0; i <= GetEventCount(); ++i) {
        if (!copied(i))
            continue;
        // The fields the two AddEvent forms fill, as CopyTo passes them.
        const CashFlowEventsRecord& e = EventAt(i);
        auto event = std::make_unique<CashFlowEventsRecord>();
        event->id = i;
        event->type = e.type;
        event->comment = e.comment;
        event->daynumber = e.daynumber;
        event->amount = e.amount;
        event->periods = 1;
        if (e.maintype() == MCashFlow::kMainTypePeriodic) {
            event->ppy = e.ppy;
            event->periods = e.periods;
            event->changetype = e.changetype;
            event->changevalue = e.changevalue;
            event->changestep = e.changestep;
            event->anchor = e.anchor;
        }
        target.items.push_back(std::move(event));
    }

    // A row of event i gets the id i. CopyTo would place the rows by day,
    // then by their new id, the rows of one event on one day in the order of
    // their occurrences, which is the order they stand in here: a stable
    // sort by (day, new id) of these rows gives the same order.
    struct Row
    {
        std::int32_t day;
        std::int32_t event;
        std::int32_t row;
    };
    std::vector<Row> rows;
    rows.reserve(rowEvents.size());
    for (std::int32_t r = 0; r <= data.Ubound(); ++r) {
        const std::int32_t e = rowEvents[static_cast<std::size_t>(r)];
        if (copied(e))
            rows.push_back({data.GetDaynumber(r), e, r});
    }
    const auto before = [](const Row& a, const Row& b) {
        return std::pair(a.day, a.event) < std::pair(b.day, b.event);
    };
    if (!std::is_sorted(rows.begin(), rows.end(), before))
        std::stable_sort(rows.begin(), rows.end(), before);

    target.data.DataRedim(static_cast<std::int32_t>(rows.size()) - 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CashFlowDataRecord source = data.Get(rows[k].row);
        CashFlowDataRecord row = target.FirstRow(EventAt(rows[k].event));
        row.id = rows[k].event;
        row.daynumber = source.daynumber;
        row.value = source.value;
        target.data.Set(static_cast<std::int32_t>(k), row);
    }
    return true;
}
