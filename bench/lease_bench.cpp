// The full calculation of a lease: its events, the solved and rounded
// payment, the row amounts, the schedule pass and the APR, for monthly
// leases of 36, 360 and 720 payments that use every payment option.
#include "BenchLease.h"
#include "lease/model/LeaseModel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateLease(benchmark::State& state)
{
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        model.CalculateLease();
        benchmark::DoNotOptimize(model.apr);
    }
    if (!model.PaymentValid() || !model.AprValid())
        state.SkipWithError("the lease did not calculate");
}

} // namespace

BENCHMARK(BM_CalculateLease)->Arg(36)->Arg(360)->Arg(720)->Unit(benchmark::kMicrosecond);
