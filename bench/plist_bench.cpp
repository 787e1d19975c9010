// The property-list readers on hostile texts whose cost once grew faster than
// their size: a value that is a long run of bare ampersands, and a binary
// file of a few hundred bytes whose shared objects spell out 2^61 objects.
#include "support/BinaryPlistBuilder.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_DecodeRunOfAmpersands(benchmark::State& state)
{
    const std::string run(static_cast<std::size_t>(state.range(0)), '&');
    const std::string text = run + "&lt;" + run + ";";
    for (auto _ : state)
        benchmark::DoNotOptimize(PlistText::DecodeXml(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DecodeRunOfAmpersands)->Arg(1 << 16)->Arg(2'000'000);

void BM_RefuseSharedObjects(benchmark::State& state)
{
    const std::string bytes =
        BinaryPlistBuilder::Doubling(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        plist doc;
        benchmark::DoNotOptimize(PlistBinary::Read(bytes, doc.root()));
    }
}
BENCHMARK(BM_RefuseSharedObjects)->Arg(20)->Arg(60);

} // namespace
