// What a lease window shows after a calculation, in texts: every cell of the
// schedule, the result buttons and the information list of a lease of 720
// monthly payments. The first benchmark starts from one digit typed into the
// amount (a new calculation); the second only formats an already calculated
// lease; the third what a table view formats after a calculation. The
// widgets' own drawing is not measured here.
#include "BenchLease.h"
#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"
#include "lease/results/InfoList.h"
#include "lease/results/LeaseSchedule.h"
#include "lease/results/ResultButtons.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const DisplaySettings kSettings {"[dd/mm/yyyy]"};

std::size_t FormatEverything(const LeaseModel& model)
{
    const FieldValidity fields = FieldValidity::FromRecord(model.lease);
    const LeaseSchedule schedule(model, kSettings);
    std::size_t characters = 0;
    for (std::int32_t r = 0; r < schedule.RowCount(); ++r)
        for (std::int32_t c = 0; c < schedule.ColumnCount(); ++c)
            characters += schedule.Cell(r, c).size();
    const ResultButtons results(model, schedule, fields);
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i)
        characters += results.Result(i).size();
    const InfoList info(model, fields, kSettings);
    for (std::int32_t r = 0; r < info.RowCount(); ++r)
        for (std::int32_t c = 0; c < info.ColumnCount(); ++c)
            characters += info.Cell(r, c).size();
    return characters;
}

void UseSeparators()
{
    NumberPattern::SetUserNumberFormat({".", ","});
    MNumberFormatting::SetDecSep();
}

// A digit typed into the amount (250,000 becomes 2,500,001 and back, both
// within the maximum amount), the calculation, and every text.
void BM_TypeDigitIntoAmountToTexts(benchmark::State& state)
{
    UseSeparators();
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)));
    bool typed = false;
    for (auto _ : state) {
        model.lease.value[LeaseSlot::kAmount] = typed ? 250000 : 2500001;
        typed = !typed;
        model.ClearResults();
        model.CalculateLease();
        benchmark::DoNotOptimize(FormatEverything(model));
    }
    if (!model.PaymentValid())
        state.SkipWithError("the lease did not calculate");
}

void BM_TextsOfACalculatedLease(benchmark::State& state)
{
    UseSeparators();
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)));
    model.CalculateLease();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatEverything(model));
}

// What a table view asks for after a calculation: the view, and the cells
// of one screen of rows.
void BM_ScheduleViewFirstScreen(benchmark::State& state)
{
    UseSeparators();
    LeaseModel model;
    FillLease(model.lease, static_cast<std::int32_t>(state.range(0)));
    model.CalculateLease();
    for (auto _ : state) {
        const LeaseSchedule schedule(model, kSettings);
        std::size_t characters = 0;
        for (std::int32_t r = 0; r < std::min(schedule.RowCount(), 20); ++r)
            for (std::int32_t c = 0; c < schedule.ColumnCount(); ++c)
                characters += schedule.Cell(r, c).size();
        benchmark::DoNotOptimize(characters);
    }
}

} // namespace

BENCHMARK(BM_ScheduleViewFirstScreen)->Arg(720)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeDigitIntoAmountToTexts)->Arg(720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsOfACalculatedLease)->Arg(36)->Arg(720)->Unit(benchmark::kMicrosecond);
