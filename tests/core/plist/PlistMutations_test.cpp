// The property-list fixtures, each damaged in one place as a hand edit or a
// careless tool damages a file: a tag removed or written twice, a key's value
// removed, a stray closing tag on a line of its own. Every such file is
// either refused with its reason or read exactly as libplist reads it (but
// for the departures the reader's notes name): never read in part, or as
// another list than the one it spells.
#include "support/LibplistAgreement.h"
#include "support/PlistTestSupport.h"
#include "support/Shards.h"
#include "support/XmlFaults.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace PlistTest;

struct Mutation
{
    std::string name;
    std::string text;
};

struct Span
{
    std::size_t begin;
    std::size_t end; // past the tag's ">"
};

// The element tags of a text ("<name ...>", "</name>", "<name/>"), in order;
// declarations, comments and instructions are none.
std::vector<Span> ElementTags(std::string_view text)
{
    std::vector<Span> tags;
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos;
         lt = text.find('<', lt + 1)) {
        if (lt + 1 >= text.size())
            break;
        const char c = text[lt + 1];
        const bool element = c == '/' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const std::size_t gt = text.find('>', lt);
        if (!element || gt == std::string_view::npos)
            continue;
        tags.push_back({lt, gt + 1});
    }
    return tags;
}

std::string_view NameOf(std::string_view tag)
{
    tag.remove_prefix(tag[1] == '/' ? 2 : 1);
    return tag.substr(0, tag.find_first_of(" \t\r\n/>"));
}

// Where the element whose opening tag is tags[i] ends: past its closing tag,
// or past the tag itself when it is empty ("<true/>").
std::size_t ElementEnd(std::string_view text, const std::vector<Span>& tags, std::size_t i)
{
    const std::string_view open = text.substr(tags[i].begin, tags[i].end - tags[i].begin);
    if (open[open.size() - 2] == '/')
        return tags[i].end;
    const std::string_view name = NameOf(open);
    int depth = 0;
    for (std::size_t j = i; j < tags.size(); ++j) {
        const std::string_view tag = text.substr(tags[j].begin, tags[j].end - tags[j].begin);
        if (NameOf(tag) != name || tag[tag.size() - 2] == '/')
            continue;
        depth += tag[1] == '/' ? -1 : 1;
        if (depth == 0)
            return tags[j].end;
    }
    return text.size();
}

std::vector<Mutation> Mutations(const std::string& text)
{
    std::vector<Mutation> mutations;
    const std::vector<Span> tags = ElementTags(text);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const Span& t = tags[i];
        const std::string tag = text.substr(t.begin, t.end - t.begin);
        const std::string at = " at " + std::to_string(t.begin);
        mutations.push_back({tag + " removed" + at, text.substr(0, t.begin) + text.substr(t.end)});
        mutations.push_back({tag + " doubled" + at, text.substr(0, t.end) + tag + text.substr(t.end)});
        // A key's value removed: the element after the key's closing tag.
        if (tag == "</key>" && i + 1 < tags.size() && text[tags[i + 1].begin + 1] != '/') {
            const std::size_t end = ElementEnd(text, tags, i + 1);
            mutations.push_back({"the value after " + tag + at + " removed",
                                 text.substr(0, tags[i + 1].begin) + text.substr(end)});
        }
    }
    for (std::size_t line = text.find('\n'); line != std::string::npos;
         line = text.find('\n', line + 1)) {
        for (const char* stray : {"</dict>", "</array>", "</string>"}) {
            mutations.push_back({std::string("a stray ") + stray + " after " +
                                     std::to_string(line),
                                 text.substr(0, line + 1) + stray + "\n" + text.substr(line + 1)});
        }
    }
    return mutations;
}

// The fixtures that both readers read whole, small enough to damage at
// every tag: the property lists, and of each kind of document the one that
// holds every section.
std::vector<fs::path> Fixtures()
{
    constexpr std::uintmax_t kLargest = 16 * 1024;
    const fs::path fixtures(KESTRANE_FIXTURES_DIR);
    std::vector<fs::path> files = {fixtures / "leasedocs" / "complete-lease.qwkv",
                                   fixtures / "cashflow" / "lease.qwpd"};
    for (const fs::directory_entry& entry : fs::directory_iterator(fixtures / "plist")) {
        if (entry.is_regular_file() && entry.file_size() <= kLargest)
            files.push_back(entry.path());
    }
    std::erase_if(files, [](const fs::path& file) {
        const plist doc(file);
        return doc.error || !doc.EndsProperly() || doc.isBinary ||
            !LibplistAccepts(ReadFile(file));
    });
    std::sort(files.begin(), files.end());
    return files;
}

// The damaged fixtures run as this many tests side by side.
constexpr int kShards = 8;

class PlistMutationsShard : public testing::TestWithParam<int>
{
};

TEST_P(PlistMutationsShard, EachDamagedFixtureIsRefusedWithItsReasonOrReadAsLibplistReadsIt)
{
    const int shard = GetParam();
    const std::vector<fs::path> fixtures = Fixtures();
    ASSERT_GE(fixtures.size(), 6u);
    const TempFolder folder;
    std::size_t refused = 0;
    std::size_t read = 0;
    std::uint64_t index = 0;
    for (const fs::path& fixture : fixtures) {
        const std::string text = ReadFile(fixture);
        for (const Mutation& mutation : Mutations(text)) {
            if (!Shards::Holds(index++, shard, kShards))
                continue;
            SCOPED_TRACE(fixture.filename().string() + ": " + mutation.name);
            WriteFile(folder / "damaged.plist", mutation.text);
            const plist doc(folder / "damaged.plist");
            if (doc.error) {
                EXPECT_FALSE(doc.errorMessage.empty());
                EXPECT_EQ(doc.root().count(), 0);
                ++refused;
                continue;
            }
            if (!doc.EndsProperly()) {
                // Cut short: every document reader refuses it so.
                ++refused;
                continue;
            }
            ++read;
            EXPECT_TRUE(LibplistAccepts(mutation.text));
            EXPECT_EQ(LibplistAgreement::Disagreement(mutation.text, doc.root()), "");
        }
    }
    // A tag removed or doubled, or a stray closing tag, leaves no document
    // well-formed XML: every one is refused, over a thousand in all.
    EXPECT_GE(static_cast<std::int64_t>(refused), Shards::ShareOf(1001, kShards)) << read;
    EXPECT_EQ(read, 0u) << refused;
}

INSTANTIATE_TEST_SUITE_P(Shards, PlistMutationsShard, testing::Range(0, kShards));

// The damage every XML reader of the program refuses or reads alike, and
// where libplist, the second reader, takes it otherwise.
TEST(PlistMutations, EachXmlFaultIsRefusedWithItsReasonOrReadWhole)
{
    const fs::path fixtures(KESTRANE_FIXTURES_DIR);
    // libplist is no conforming XML reader: it reads these, each as it makes
    // of them, where XML refuses them.
    // It agrees on the rest: it refuses the unclosed comments, the blank
    // after "<", "&#0;", the NUL and the declared entity, and does not read
    // UTF-16.
    const std::vector<std::string> libplistReads = {"a key in an array",
                                                    "bytes that are no UTF-8",
                                                    "the reference &#1;",
                                                    "the reference &#xFFFE;",
                                                    "the reference &#xD800;",
                                                    "a Latin-1 file",
                                                    "a control character in a key",
                                                    "U+FFFE in a text",
                                                    "a surrogate written in UTF-8",
                                                    "a control character in a number",
                                                    "a control character in a date",
                                                    "a control character in a text"};
    const TempFolder folder;
    for (const fs::path& fixture :
         {fixtures / "leasedocs" / "complete-lease.qwkv", fixtures / "cashflow" / "lease.qwpd",
          fixtures / "plist" / "writer-example.plist"}) {
        for (const XmlFaults::Fault& fault : XmlFaults::Faults(ReadFile(fixture))) {
            SCOPED_TRACE(fixture.filename().string() + ": " + fault.name);
            WriteFile(folder / "damaged.plist", fault.text);
            const plist doc(folder / "damaged.plist");
            const bool libplistTakes = LibplistAccepts(fault.text);
            if (!fault.reason.empty()) {
                EXPECT_TRUE(doc.malformed);
                EXPECT_EQ(doc.errorMessage, fault.reason);
                EXPECT_EQ(doc.root().count(), 0);
                EXPECT_EQ(libplistTakes, std::ranges::count(libplistReads, fault.name) == 1);
                continue;
            }
            ASSERT_FALSE(doc.error) << doc.errorMessage;
            EXPECT_EQ(doc.root().EntryAt(0).key, "Extra");
            EXPECT_EQ(doc.root().EntryAt(0).value, fault.value);
            // UTF-16 is beyond libplist; Latin-1 it reads as UTF-8.
            EXPECT_EQ(libplistTakes, std::ranges::count(libplistReads, fault.name) == 1);
            // Saved, the document is UTF-8 and says so.
            plist copy(folder / "damaged.plist");
            copy.savePath = folder / "saved.plist";
            ASSERT_TRUE(copy.Save());
            const std::string saved = ReadFile(copy.savePath);
            EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << saved;
            EXPECT_NE(saved.find("<string>" + fault.value + "</string>"), std::string::npos);
            EXPECT_TRUE(LibplistAccepts(saved));
        }
    }
}

} // namespace
