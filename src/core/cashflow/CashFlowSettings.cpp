// The settings of a cash flow that are derived rather than stored, the
// settings record copied out and in, and the working copy of a cash flow.
#include "core/cashflow/CashFlow.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"

double CashFlow::ear() const
{
    const double r = rate() / 100;
    if (cpy() == Compounding::kNone)
        return r;
    return MCalcsFinancial::iper(r, cpy(), 1, MCalcsFinancial::kCompound);
}

std::int32_t CashFlow::compType() const
{
    return cpy() != Compounding::kNone ? MCalcsFinancial::kCompound : MCalcsFinancial::kSimple;
}

std::int32_t CashFlow::daysPerYear() const
{
    if (computeMethod() != ComputeMethod::kCompound)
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

bool CashFlow::CopyTo(CashFlow& target) const
{
    if (&target == this)
        return true;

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
