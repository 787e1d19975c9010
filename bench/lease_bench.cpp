// The full calculation of a lease: its events, the solved and rounded
// payment, the row amounts, the schedule pass and the APR, for monthly
// leases of 36, 360 and 720 payments that use every payment option, under
// each compute method. Beside it, one amortization pass of the same lease,
// and for every calculation the counter "per_pass": how many such passes
// its time would buy. The two solvers run about 75 passes between them, so
// a ratio near that says the calculation costs its passes and little else.
// The pass is also measured with the rounding method "none": a row waits for
// the rounded balance of the row before, and the difference is what the two
// roundings of a row (a division each) add to that wait.
#include "BenchLease.h"
#include "lease/model/LeaseModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace {

// One rate-search pass over the calculated lease's rows, in seconds.
double OnePassSeconds(LeaseModel& model)
{
    constexpr int kPasses = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kPasses; ++k)
        benchmark::DoNotOptimize(
            model.cf.data.CalculateCashflow(model.cf.rate(), CashFlowData::kModeRate));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kPasses;
}

void BM_CalculateLease(benchmark::State& state)
{
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)),
              static_cast<std::int32_t>(state.range(1)));
    model.CalculateLease();
    const double pass = OnePassSeconds(model);
    for (auto _ : state) {
        model.CalculateLease();
        // Read only: GCC's code for the read-write form on a double member
        // stores a stale stack slot back into it after every call, which
        // leaves a garbage APR behind (and a lease that "did not calculate").
        benchmark::DoNotOptimize(std::as_const(model.apr));
    }
    if (!model.PaymentValid() || !model.AprValid())
        state.SkipWithError("the lease did not calculate");
    // The time of one calculation over the time of one pass.
    state.counters["per_pass"] = benchmark::Counter(
        pass, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OnePass(benchmark::State& state)
{
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)),
              static_cast<std::int32_t>(state.range(1)));
    model.lease.value[LeaseSlot::kRoundingMethod] = static_cast<double>(state.range(2));
    model.CalculateLease();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            model.cf.data.CalculateCashflow(model.cf.rate(), CashFlowData::kModeRate));
    state.counters["ns_per_row"] = benchmark::Counter(
        static_cast<double>(model.datacount) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_CalculateLease)
    ->ArgsProduct({{36, 360, 720}, {0, 1, 2, 3, 4, 5}})
    ->ArgNames({"payments", "method"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePass)
    ->ArgsProduct({{36, 360, 720}, {0, 1, 2}, {1}})
    ->ArgsProduct({{720}, {0, 1, 2}, {0}})
    ->ArgNames({"payments", "method", "rounding"})
    ->Unit(benchmark::kMicrosecond);
