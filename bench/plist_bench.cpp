// The property-list readers on hostile texts whose cost once grew faster than
// their size: a value that is a long run of bare ampersands (its time, and
// the memory a document of them takes to read), one long comment or
// processing instruction (read in time and memory of a title as long), and a
// binary file of a few hundred bytes whose shared objects spell out 2^61
// objects; and the XML reader's speed on a document of 720 rows, as a
// schedule of 60 years of monthly payments would fill one.
#include "support/BinaryPlistBuilder.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

// A document whose root holds 720 rows of a payment schedule, each a
// dictionary of a date, amounts, a count, a flag and a comment, in the
// writer's layout.
std::string DocumentOfRows(int rows)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n<dict>\n\t<key>Title</key>\n"
                       "\t<string>Smith &amp; Sons lease</string>\n\t<key>Rows</key>\n\t<array>\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        text += "\t\t<dict>\n\t\t\t<key>Date</key>\n\t\t\t<string>2024/" +
            std::to_string(1 + i % 12) + "/15</string>\n\t\t\t<key>Payment</key>\n\t\t\t<real>329.5" +
            n + "</real>\n\t\t\t<key>Interest</key>\n\t\t\t<real>12.0" + n +
            "</real>\n\t\t\t<key>Balance</key>\n\t\t\t<real>" + n +
            "00.25</real>\n\t\t\t<key>Number</key>\n\t\t\t<integer>" + n +
            "</integer>\n\t\t\t<key>Paid</key>\n\t\t\t<true/>\n\t\t\t<key>Comment</key>\n"
            "\t\t\t<string>Payment &lt;" + n + "&gt;</string>\n\t\t</dict>\n";
    }
    return text + "\t</array>\n</dict>\n</plist>\n";
}

void BM_ReadDocumentOf720Rows(benchmark::State& state)
{
    const std::string text = DocumentOfRows(720);
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("kestrane-bench-" + std::to_string(::getpid()) + ".plist");
    std::ofstream(file, std::ios::binary) << text;
    for (auto _ : state) {
        plist doc(file);
        if (doc.error || doc.root().child("Rows").count() != 720)
            state.SkipWithError("the document did not read");
        benchmark::DoNotOptimize(doc.root().count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReadDocumentOf720Rows);

void BM_DecodeRunOfAmpersands(benchmark::State& state)
{
    const std::string run(static_cast<std::size_t>(state.range(0)), '&');
    const std::string text = run + "&lt;" + run + ";";
    for (auto _ : state)
        benchmark::DoNotOptimize(PlistText::DecodeXml(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DecodeRunOfAmpersands)->Arg(1 << 16)->Arg(2'000'000);

// The most memory the process has held, in bytes: since its start, or since
// ResetPeak (Linux keeps the mark per process).
std::int64_t PeakResident()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

// Sets the mark back to the memory held now, and answers that. The heap
// first gives back what it holds free, which would otherwise hide the
// memory a smaller read takes after a larger one.
std::int64_t ResetPeak()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return PeakResident();
}

// Reads `text` as a document from a file, over and over: its time, and the
// most memory one read takes beside the file's size.
void ReadDocument(benchmark::State& state, const std::string& text)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("kestrane-bench-" + std::to_string(::getpid()) + ".plist");
    std::ofstream(file, std::ios::binary) << text;
    std::int64_t most = 0;
    for (auto _ : state) {
        const std::int64_t before = ResetPeak();
        plist doc(file);
        if (doc.error)
            state.SkipWithError("the document did not read");
        benchmark::DoNotOptimize(doc.root().count());
        most = std::max(most, PeakResident() - before);
    }
    state.counters["peak_bytes"] = static_cast<double>(most);
    state.counters["peak_per_file_byte"] =
        static_cast<double>(most) / static_cast<double>(text.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    std::filesystem::remove(file);
}

std::string DocumentAround(const std::string& entries)
{
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
        "</dict>\n</plist>\n";
}

// A document whose title is a run of the earlier writer's bare ampersands.
void BM_ReadTitleOfBareAmpersands(benchmark::State& state)
{
    ReadDocument(state,
                 DocumentAround("\t<key>Title</key>\n\t<string>" +
                                std::string(static_cast<std::size_t>(state.range(0)), '&') +
                                "</string>\n"));
}
BENCHMARK(BM_ReadTitleOfBareAmpersands)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

// One long token of plain letters in a document's root: the text of its
// title, a comment beside it, or a processing instruction beside it. The
// parser reads a comment or an instruction as one token, which it cannot
// take in part as it takes a text.
enum class LongToken { Title, Comment, Instruction };

void BM_ReadLongToken(benchmark::State& state, LongToken token)
{
    const std::string letters(static_cast<std::size_t>(state.range(0)), 'a');
    const std::string title = "\t<key>Title</key>\n\t<string>";
    switch (token) {
    case LongToken::Title:
        return ReadDocument(state, DocumentAround(title + letters + "</string>\n"));
    case LongToken::Comment:
        return ReadDocument(state,
                            DocumentAround(title + "Lease</string>\n\t<!--" + letters + "-->\n"));
    case LongToken::Instruction:
        return ReadDocument(state,
                            DocumentAround(title + "Lease</string>\n\t<?note " + letters + "?>\n"));
    }
}
BENCHMARK_CAPTURE(BM_ReadLongToken, title, LongToken::Title)
    ->Arg(5 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLongToken, comment, LongToken::Comment)
    ->Arg(5 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLongToken, instruction, LongToken::Instruction)
    ->Arg(5 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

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
