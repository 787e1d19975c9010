/*
 * Times turning a day number into a calendar date and back, stepping through day numbers 0 to
 * 108,477 cyclically.
 */
#include "core/dates/CivilCalendar.h"

#include <benchmark/benchmark.h>

static void BM_DayNumberRoundTrip(benchmark::State& state)
{
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto ymd = CivilCalendar::CivilFromDays(n);
        benchmark::DoNotOptimize(CivilCalendar::DaysFromCivil(ymd.year, ymd.month, ymd.day));
        n = (n + 1) % 108478;
    }
}
BENCHMARK(BM_DayNumberRoundTrip);
