// The full solve of a lease: the regular payment by bisection, the schedule
// pass at the lease's rate, and the rate of the solved cash flow, for leases
// of 36, 360 and 720 monthly payments in arrears under compute methods 0
// (compound interest), 1 (actuarial) and 2 (simple interest).
#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/CivilCalendar.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// In percent; BM_FullSolve hands the same value to its schedule pass, so that pass runs at the
// rate the cash flow was built with.
constexpr double kRate = 6.5;

// Day number of the first of a month, where month may run past 12 and carries into the year: month
// 14 of 2024 gives 2024 + 13 / 12 = 2025 and 13 % 12 + 1 = 2, so 1 February 2025.
std::int32_t FirstOfMonth(int year, int month)
{
    return static_cast<std::int32_t>(
        CivilCalendar::DaysFromCivil(year + (month - 1) / 12, (month - 1) % 12 + 1, 1));
}

std::unique_ptr<CashFlow> Lease(int payments, std::int32_t computeMethod)
{
    auto cf = std::make_unique<CashFlow>();
    cf->setRate(kRate);
    cf->setComputeMethod(computeMethod);
    cf->setDaycount(MDaycount::kDaycountAct365F);
    cf->setCpy(12);
    cf->setYearLength(365);
    cf->setRoundingType(MNumberFormatting::kRoundToNearest);
    cf->setRoundingAmt(2);
    cf->setRoundingPct(5);
    cf->AddEvent(1, MCashFlow::kSingleOutflow, "lease", "", FirstOfMonth(2024, 1), 250'000);
    // Payment 1 falls in month 2, one month after the outflow, which puts the payments in arrears;
    // event numbers start at 201, apart from the outflow's 1.
    for (int k = 1; k <= payments; ++k)
        cf->AddEvent(200 + k, MCashFlow::kSingleUnknown, "payment", "", FirstOfMonth(2024, 1 + k),
                     1);
    return cf;
}

// The cash flow is built once outside the timed loop, so each later iteration starts with the
// amounts the one before it set.
void BM_FullSolve(benchmark::State& state)
{
    const auto payments = static_cast<int>(state.range(0));
    const auto method = static_cast<std::int32_t>(state.range(1));
    const auto cf = Lease(payments, method);
    for (auto _ : state) {
        const double payment = cf->data.CalculateVarFV();
        // The solved payment must be in the events before the schedule pass and the rate search,
        // which work on those amounts.
        cf->data.SetAmounts(payment);
        benchmark::DoNotOptimize(cf->data.CalculateCashflow(kRate, CashFlowData::kModeSchedule));
        benchmark::DoNotOptimize(cf->data.CalculateIRR());
    }
}

// Leaves out SetAmounts, so the timed loop holds the payment search alone.
void BM_SolvePayment(benchmark::State& state)
{
    const auto cf =
        Lease(static_cast<int>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cf->data.CalculateVarFV());
}

void BM_SolveRate(benchmark::State& state)
{
    const auto cf =
        Lease(static_cast<int>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    // Solved and stored once before timing, so the loop measures only the rate search.
    cf->data.SetAmounts(cf->data.CalculateVarFV());
    for (auto _ : state)
        benchmark::DoNotOptimize(cf->data.CalculateIRR());
}

} // namespace

// Three terms by three methods make nine runs; the argument order must match range(0) and range(1)
// above.
BENCHMARK(BM_FullSolve)
    ->ArgsProduct({{36, 360, 720},
                   {ComputeMethod::kCompound, ComputeMethod::kActuarial, ComputeMethod::kSimple}})
    ->ArgNames({"payments", "method"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolvePayment)
    ->ArgsProduct({{720},
                   {ComputeMethod::kCompound, ComputeMethod::kActuarial, ComputeMethod::kSimple}})
    ->ArgNames({"payments", "method"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveRate)
    ->ArgsProduct({{720},
                   {ComputeMethod::kCompound, ComputeMethod::kActuarial, ComputeMethod::kSimple}})
    ->ArgNames({"payments", "method"})
    ->Unit(benchmark::kMicrosecond);
