#pragma once
// Where a lease's payments stand: the advance payments on the lease date,
// then, counted in payment periods from the first payment date, the step-up
// schedule, the regular payments and the step-down schedule. The cash flow
// is built from it, and the seasonal months' fixed amounts are judged by it
// as the lease pays them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CFLeaseRecord;

// The most payments a lease has. A document may hold a larger number of
// payments or advance payments, which are kept as stored; calculated, they
// would only add events until memory runs out.
inline constexpr double kMostPayments = 720;

struct PaymentPlan
{
    // Payments on the lease date (an advance of a percentage of the cost is
    // one).
    std::int32_t advance = 0;
    std::int32_t stepUp = 0;
    // The payments left between the schedules; below 0 when the schedules
    // and the advance take more than the lease's payments.
    std::int32_t regular = 0;
    std::int32_t stepDown = 0;
};

// The lease's plan, or nothing when no lease has its payments: a number of
// payments or advance payments beyond the most a lease has, which are kept
// as stored but never calculated.
std::optional<PaymentPlan> PaymentPlanOf(const CFLeaseRecord& lease);

// The date of the payment `position` periods after the first payment date.
std::int32_t PaymentDate(const CFLeaseRecord& lease, std::int32_t position);

// The dates of the regular payments, in order; these are the payments a
// seasonal month takes.
std::vector<std::int32_t> RegularPaymentDays(const CFLeaseRecord& lease, const PaymentPlan& plan);

// How many regular payments fall in each calendar month (entry m for month
// m, 1 to 12) over the lease's term: how often each seasonal month is paid.
// While the lease's number of payments or first payment date is not valid
// its term is not known, and each month counts once: the months are judged
// as a year's payments until the term is given.
std::array<std::int32_t, 13> SeasonalPaymentCounts(const CFLeaseRecord& lease);
