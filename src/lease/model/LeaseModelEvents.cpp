// The cash-flow events of a lease: the lease amount and points on the lease
// date, the advance payments, the step-up series, the regular (and seasonal)
// payments one by one, the step-down series and the residual, each with the
// id, type code and comment by which the schedule and the APR recognise it.
//
// Payments after the lease date stand on positions counted in payment
// periods from the first payment date; every payment, a step's included, is
// dated by its position.
#include "lease/model/LeaseModel.h"

#include "core/cashflow/MCashFlow.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesStepping.h"
#include "lease/model/PaymentPlan.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr std::int32_t kLeaseId = 1;
constexpr std::int32_t kPointsId = 2;
constexpr std::int32_t kAdvancePercentId = 3;
constexpr std::int32_t kAdvanceIdBase = 3;    // payment j is 3 + j
constexpr std::int32_t kStepUpIdBase = 10;    // step i is 10 + i
constexpr std::int32_t kPaymentIdBase = 200;  // payment j is 200 + j
constexpr std::int32_t kStepDownIdBase = 800; // step i is 800 + i
constexpr std::int32_t kResidualId = 900;
// Rows of one day stand in the order of their ids, and a lookup by id finds
// the first event added with it: every payment id must stay below the
// step-down ids and the residual's. A lease of more than 600 regular
// payments would run its payment ids into them (up to 920), so it takes the
// ids that follow its payments this much higher (1801 on, 1900); a shorter
// lease keeps them as they are.
constexpr std::int32_t kLongLeaseIdShift = 1000;
static_assert(kPaymentIdBase + kMostPayments < kStepDownIdBase + kLongLeaseIdShift + 1,
              "the last payment id stays below the first step-down id");

// The ids of the events after the regular payments.
struct ClosingIds
{
    std::int32_t stepDownBase = kStepDownIdBase;
    std::int32_t residual = kResidualId;
};

ClosingIds ClosingIdsAfter(std::int32_t regularPayments)
{
    if (kPaymentIdBase + regularPayments < kStepDownIdBase + 1)
        return {};
    return {kStepDownIdBase + kLongLeaseIdShift, kResidualId + kLongLeaseIdShift};
}

// A share of the solved payment (the amount is its multiplier), a fixed
// amount, or a payment of the interest due.
struct Payment
{
    std::int32_t subtype = MCashFlow::kSubtypeUnknown;
    double amount = 1;
};

// The payment of a step or a seasonal month by its value type. A value type
// no sheet gives is taken as a full regular payment.
Payment PaymentOfType(std::int32_t valueType, double pct, double amt)
{
    switch (valueType) {
    case CFStep::kPercentage:
        return {MCashFlow::kSubtypeUnknown, pct / 100};
    case CFStep::kFixedAmount:
        return {MCashFlow::kSubtypeInflow, amt};
    case CFStep::kInterestOnly:
        // The engine pays the interest due; the amount is not used.
        return {MCashFlow::kSubtypeInterestOnly, 0};
    default:
        return {};
    }
}

} // namespace

std::int32_t LeaseModel::PositionDate(std::int32_t position) const
{
    return PaymentDate(lease, position);
}

bool LeaseModel::AddStepEvents(const CFStep& step, std::int32_t idBase, const std::string& comment,
                               std::int32_t firstPosition)
{
    bool accepted = true;
    std::int32_t position = firstPosition;
    for (std::int32_t i = 1; i <= step.StepCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t n = step.StepPayments(i);
        if (n == 0)
            continue; // a step of no payments has no event
        const Payment p = PaymentOfType(step.type[at], step.pct[at], step.amt[at]);
        // The series is stepped from the first payment date, as the regular
        // payments are: stepped from its own first date, which may be clipped
        // to a short month or moved off a weekend, it would drift off the
        // lease's payment dates. A frequency the dates cannot be stepped by
        // is refused and adds nothing.
        const SeriesAnchor anchor {SlotWhole(LeaseSlot::kFirstPaymentDate), position};
        if (!cf.AddEvent(idBase + i, MCashFlow::EventType(p.subtype, MCashFlow::kMainTypePeriodic),
                         comment, "", PositionDate(position), p.amount,
                         SlotWhole(LeaseSlot::kPaymentsPerYear), n, 0, 0, 0, anchor))
            accepted = false;
        position += n;
    }
    return accepted;
}

bool LeaseModel::AddLeaseEvents()
{
    eventsRefused_ = false;
    cf.DeleteAllEvents();
    rowEvents_.clear();
    eventRec.reset();

    const CFOptions& options = lease.options;
    const double amount = lease.value[LeaseSlot::kAmount];
    const std::int32_t leaseDate = SlotWhole(LeaseSlot::kLeaseDate);
    const double payments = lease.value[LeaseSlot::kPayments];
    const std::optional<PaymentPlan> plan = PaymentPlanOf(lease);
    if (!plan) {
        // No lease has these payments: none is added, and no payment is solved.
        eventsRefused_ = true;
        MapRowsToEvents();
        return false;
    }

    cf.AddEvent(kLeaseId, MCashFlow::kSingleOutflow, "lease", "", leaseDate, amount);

    const double points = PointsAmount();
    if (points > 0)
        cf.AddEvent(kPointsId, MCashFlow::kSingleOutflow, "points", "", leaseDate, points);

    // Advance payments, all on the lease date.
    const std::int32_t advancePayments = plan->advance;
    if (options.advance.paymenttype == CFAdvance::kPercentOfCost) {
        cf.AddEvent(kAdvancePercentId, MCashFlow::kSingleInflow, "advance", "", leaseDate,
                    PercentOfAmount(options.advance.pct));
    } else {
        for (std::int32_t j = 1; j <= advancePayments; ++j)
            cf.AddEvent(kAdvanceIdBase + j, MCashFlow::kSingleUnknown, "advance", "", leaseDate, 1);
    }

    const std::int32_t up = plan->stepUp;
    eventsRefused_ |= !AddStepEvents(options.stepup, kStepUpIdBase, "step up", 0);

    // Regular payments, one event each; those in a seasonal month take the
    // month's payment.
    const std::int32_t regular = plan->regular;
    std::int32_t id = kPaymentIdBase;
    for (const std::int32_t day : RegularPaymentDays(lease, *plan)) {
        const auto m = static_cast<std::size_t>(MDates::MonthNumberFromDaynumber(day));
        const CFSeasonal& seasonal = options.seasonal;
        const bool isSeasonal = seasonal.month[m] && seasonal.monthtype[m] >= CFStep::kPercentage &&
            seasonal.monthtype[m] <= CFStep::kInterestOnly;
        const Payment p = isSeasonal
            ? PaymentOfType(seasonal.monthtype[m], seasonal.monthpct[m], seasonal.monthamt[m])
            : Payment {};
        cf.AddEvent(++id, MCashFlow::EventType(p.subtype, MCashFlow::kMainTypeSingle),
                    isSeasonal ? "seasonal" : "payment", "", day, p.amount);
    }

    // The step-down schedule follows the regular payments (or the step-up
    // schedule when the payments leave no room for regular ones).
    const ClosingIds closing = ClosingIdsAfter(regular);
    eventsRefused_ |= !AddStepEvents(options.stepdown, closing.stepDownBase, "step down",
                                     up + std::max(regular, 0));

    // The residual amount is kept whether or not the residual is paid; a
    // residual of neither kind has none, and adds no event although it is
    // present.
    const CFResidual& residual = options.residual;
    double& residualAmount = lease.value[LeaseSlot::kResidualAmount];
    switch (residual.type) {
    case CFResidual::kPercentOfCost:
        residualAmount = PercentOfAmount(residual.pct);
        break;
    case CFResidual::kFixedAmount:
        residualAmount = residual.amt;
        break;
    default:
        residualAmount = 0;
        break;
    }
    if (residual.used() && residual.HasAmount()) {
        double position = payments - advancePayments - 1;
        if (residual.occurs == CFResidual::kOnNormalEndDate)
            position = payments - 1;
        else if (residual.occurs == CFResidual::kOnePeriodAfterLast)
            position = payments - advancePayments;
        cf.AddEvent(closing.residual, MCashFlow::kSingleInflow, "residual", "",
                    PositionDate(WholeNumber(position)), residualAmount);
    }

    MapRowsToEvents();
    return !eventsRefused_;
}

void LeaseModel::MapRowsToEvents()
{
    // Rows stand in (day, id) order, and rows of one day and id in the order
    // their events were added: a stable sort of every event's occurrences by
    // (day, id) gives the rows' order, each occurrence naming its event.
    struct Occurrence
    {
        std::int32_t day;
        std::int32_t id;
        std::int32_t event;
    };
    std::vector<Occurrence> occurrences;
    occurrences.reserve(static_cast<std::size_t>(cf.data.Ubound() + 1));
    for (std::int32_t e = 0; e <= cf.GetEventCount(); ++e) {
        const CashFlowEventsRecord event = cf.GetEventIndex(e);
        const bool periodic = event.maintype() == MCashFlow::kMainTypePeriodic;
        // A series of fewer than two periods has its first row alone.
        const std::int32_t count = periodic ? std::max(event.periods, 1) : 1;
        for (std::int32_t k = 0; k < count; ++k)
            occurrences.push_back({event.OccurrenceDay(k, cf.adjustDates()), event.id, e});
    }
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) {
                         return std::tie(a.day, a.id) < std::tie(b.day, b.id);
                     });

    rowEvents_.clear();
    if (occurrences.size() != static_cast<std::size_t>(cf.data.Ubound() + 1))
        return;
    for (std::int32_t r = 0; r <= cf.data.Ubound(); ++r) {
        const Occurrence& o = occurrences[static_cast<std::size_t>(r)];
        if (o.day != cf.data.GetDaynumber(r) || o.id != cf.data.GetID(r)) {
            rowEvents_.clear(); // no row is ever taken for another event
            return;
        }
        rowEvents_.push_back(o.event);
    }
}
