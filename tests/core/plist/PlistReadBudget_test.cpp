// The memory a read tree takes stays a small multiple of the file's size,
// whatever the file spells out.
#include "support/PlistTestSupport.h"

#include "core/plist/PlistReadBudget.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define KESTRANE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_TEST_ASAN 1
#endif
#endif

#if KESTRANE_TEST_ASAN
// AddressSanitizer's own count; its allocator bypasses mallinfo2. Its hooks
// see every allocation, the parser's too.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, std::size_t), void (*onFree)(const volatile void*));
#endif

using namespace PlistTest;

namespace {

// The bytes the heap holds now.
std::size_t HeapInUse()
{
#if KESTRANE_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

#if KESTRANE_TEST_ASAN
// The most bytes the heap held at once since Start(), by the allocator's
// hooks.
class PeakHeap
{
public:
    PeakHeap()
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        EXPECT_TRUE(installed);
        held_ = 0;
        peak_ = 0;
    }
    std::size_t Peak() const { return peak_; }

private:
    static void OnMalloc(const volatile void*, std::size_t size)
    {
        held_ += size;
        peak_ = std::max(peak_, held_);
    }
    static void OnFree(const volatile void* p)
    {
        // Blocks from before the measure began may be freed during it.
        const std::size_t size = __sanitizer_get_allocated_size(p);
        held_ = held_ > size ? held_ - size : 0;
    }
    static inline std::size_t held_ = 0;
    static inline std::size_t peak_ = 0;
};
#endif

// A property list whose root holds `open`, then `line` repeated (with %d
// for a running number) up to `size` bytes, then `close`.
std::string Repeated(const std::string& open, const char* line, const std::string& close,
                     std::size_t size)
{
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>x</key>\n" +
        open;
    char buffer[128];
    for (int n = 0; text.size() < size; ++n) {
        std::snprintf(buffer, sizeof buffer, line, n);
        text += buffer;
    }
    return text + close + "</dict>\n</plist>\n";
}

#if KESTRANE_TEST_ASAN
// A document read from a file, whose title reads `read` bytes long.
struct Reading
{
    const char* what;
    std::string text;
    std::size_t read;
};

// Reading takes no more than the file's bytes and the tree a file of its
// size may spell out, the file read into memory included.
void ExpectWithinTheBudget(const Reading& reading)
{
    TempFolder dir;
    const fs::path file = dir / "title.plist";
    WriteFile(file, reading.text);
    const PeakHeap heap;
    plist doc(file);
    const std::size_t peak = heap.Peak();
    EXPECT_FALSE(doc.error) << reading.what << ": " << doc.errorMessage;
    EXPECT_EQ(doc.root().GetString("Title").size(), reading.read) << reading.what;
    EXPECT_LE(peak, reading.text.size() + PlistReadBudget::For(reading.text.size()))
        << reading.what << ": " << peak / 1024 << " KiB for " << reading.text.size() / 1024
        << " KiB";
}

std::string Document(const std::string& entries)
{
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
        "</dict>\n</plist>\n";
}

std::string Titled(const std::string& title)
{
    return "\t<key>Title</key>\n\t<string>" + title + "</string>\n";
}

// `unit` over and over, `size` bytes at least.
std::string RepeatedTo(std::string_view unit, std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += unit;
    return text;
}
#endif

} // namespace

TEST(PlistReadBudget, NoFileCostsMoreThanASmallMultipleOfItsSize)
{
    struct Case
    {
        const char* what;
        std::string open;
        const char* line;
        std::string close;
    };
    const Case cases[] = {
        {"empty dictionaries in an array", "<array>\n", "<dict/>\n", "</array>\n"},
        {"booleans in an array", "<array>\n", "<true/>\n", "</array>\n"},
        {"elements of another name, four a line", "<array>\n", "<a/><a/><a/><a/>\n", "</array>\n"},
        {"keys of empty dictionaries", "<dict>\n", "<key>k%d</key><dict/>\n", "</dict>\n"},
        {"keys of booleans", "<dict>\n", "<key>k%d</key><true/>\n", "</dict>\n"},
        {"strings in an array", "<array>\n", "<string>abcdefghijklmnopqrstuvwxyz</string>\n",
         "</array>\n"},
    };
    constexpr std::size_t kSize = 512u << 10;
    for (const Case& c : cases) {
        TempFolder dir;
        const fs::path file = dir / "many.plist";
        const std::string text = Repeated(c.open, c.line, c.close, kSize);
        WriteFile(file, text);
        const std::size_t before = HeapInUse();
        plist doc(file);
        const std::size_t held = HeapInUse() - before;
        // Refused, or within the budget give or take the estimate's error.
        EXPECT_TRUE(doc.error || held <= PlistReadBudget::For(text.size()) * 5 / 4)
            << c.what << ": " << held / 1024 << " KiB for " << text.size() / 1024 << " KiB";
        if (doc.error) {
            EXPECT_NE(doc.errorMessage.find("More entries than a file of this size may hold"),
                      std::string::npos)
                << c.what;
            EXPECT_EQ(doc.root().count(), 0) << c.what;
        }
    }
}

TEST(PlistReadBudget, EveryDocumentStaysFarBelowIt)
{
    // A file of short entries, one a line, is read whole at any size.
    TempFolder dir;
    const fs::path file = dir / "entries.plist";
    WriteFile(
        file,
        Repeated("<dict>\n", "\t<key>k%d</key>\n\t<integer>1</integer>\n", "</dict>\n", 2u << 20));
    plist doc(file);
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_GT(doc.root().child("x").count(), 50000);
}

// The earlier writer's leniencies, one a test: each is read from a file of
// some megabytes, which takes a while under AddressSanitizer.
namespace {

Reading LenientReading(int which)
{
    constexpr std::size_t kSize = 2u << 20;
    switch (which) {
    case 0:
        return {"bare ampersands", Document(Titled(RepeatedTo("&", kSize))), kSize};
    case 1:
        return {"control characters", Document(Titled(RepeatedTo("\x01", kSize))), 0};
    case 2:
        return {"control characters between letters",
                Document(Titled(RepeatedTo("\x01" "a", kSize))), kSize / 2};
    default:
        return {"bare ampersands between control characters",
                Document(Titled(RepeatedTo("&\x02", kSize))), kSize / 2};
    }
}

} // namespace

// The earlier writer's leniencies are read through a pass over the bytes
// before the parser; what it hands the parser is never the whole text made
// anew (a bare "&" is five bytes to the parser), and reading takes no more
// than the file and the tree it may spell out, whatever the file holds.
class PlistReadBudgetLeniency : public testing::TestWithParam<int>
{
};

TEST_P(PlistReadBudgetLeniency, TheEarlierWritersLeniencyDoesNotMultiplyTheText)
{
#if !KESTRANE_TEST_ASAN
    GTEST_SKIP() << "the heap's peak is measured by AddressSanitizer's hooks";
#else
    ExpectWithinTheBudget(LenientReading(GetParam()));
#endif
}

INSTANTIATE_TEST_SUITE_P(EachLeniency, PlistReadBudgetLeniency, testing::Range(0, 4));

// The parser holds a token that one piece of the text leaves unfinished (a
// comment, a processing instruction) until it ends, and the pieces it is fed
// grow while that token goes on: reading still takes no more than the file
// and the tree it may spell out, in UTF-16 too, and the earlier writer's bare
// "&" after such a token is still prepared a piece at a time.
TEST(PlistReadBudget, ALongTokenIsReadWithinTheBudget)
{
#if !KESTRANE_TEST_ASAN
    GTEST_SKIP() << "the heap's peak is measured by AddressSanitizer's hooks";
#else
    constexpr std::size_t kSize = 2u << 20;
    const std::string letters(kSize, 'a');
    // The ASCII text in UTF-16, little end first, after its byte-order mark.
    const auto utf16 = [](const std::string& text) {
        std::string bytes = "\xFF\xFE";
        for (const char c : text) {
            bytes += c;
            bytes += '\0';
        }
        return bytes;
    };
    const Reading readings[] = {
        {"a comment", Document(Titled("x") + "\t<!--" + letters + "-->\n"), 1},
        {"a processing instruction", Document(Titled("x") + "\t<?note " + letters + "?>\n"), 1},
        {"a comment in UTF-16", utf16(Document(Titled("x") + "\t<!--" + letters + "-->\n")), 1},
        {"a comment, then a title of bare ampersands",
         Document("\t<!--" + letters.substr(kSize / 2) + "-->\n" +
                  Titled(RepeatedTo("&", kSize / 2))),
         kSize / 2},
        {"a comment, then a title of control characters between letters",
         Document("\t<!--" + letters.substr(kSize / 2) + "-->\n" +
                  Titled(RepeatedTo("\x01" "a", kSize / 2))),
         kSize / 4},
    };
    for (const Reading& reading : readings)
        ExpectWithinTheBudget(reading);
#endif
}
