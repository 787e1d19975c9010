// The value search of a property-list file and its find-next.
#include "core/plist/PlistSearch.h"

#include "PlistTreeText.h"

#include <gtest/gtest.h>

namespace {

// Every match is the node's name, the key and the value.
struct Hit
{
    std::string node, key, value;
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit)
{
    return out << hit.node << "/" << hit.key << "=" << hit.value;
}

class PlistSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlistTest::ReadTree(doc, R"(
<key>Title</key><string>Office lease</string>
<key>LeaseData</key>
<dict>
    <key>Empty</key><dict/>
    <key>Lessee</key><string>ACME Lease Co</string>
    <key>Note</key><string>no match here</string>
    <key>Nothing</key><array/>
</dict>
<key>lease key</key><string>unrelated words</string>
<key>Lines</key>
<array>
    <string>first LEASE line</string>
    <dict><key>Deep</key><string>deep lease</string></dict>
</array>
<key>Rate</key><real>5.25</real>
</dict>)");
    }

    Hit Found() const
    {
        return {doc.foundDict ? doc.foundDict->name() : "", doc.foundKey, doc.foundValue};
    }

    // Find, then FindNext until nothing more is found.
    std::vector<Hit> AllMatches(const std::string& text)
    {
        std::vector<Hit> hits;
        for (bool found = search.Find(text); found; found = search.FindNext(text))
            hits.push_back(Found());
        return hits;
    }

    plist doc;
    PlistSearch search {doc};
};

TEST_F(PlistSearchTest, ReportsEveryMatchingValueOnceInWalkOrder)
{
    const std::vector<Hit> expected = {
        {"root", "Title", "Office lease"},
        {"LeaseData", "Lessee", "ACME Lease Co"},
        {"Lines", "0", "first LEASE line"},
        {"1", "Deep", "deep lease"},
    };
    EXPECT_EQ(AllMatches("lease"), expected);
    EXPECT_EQ(doc.foundType, "string");
    // After the last match nothing more is found, and the last hit stays.
    EXPECT_FALSE(search.FindNext("LEASE"));
    EXPECT_EQ(Found(), expected.back());
    EXPECT_EQ(doc.foundDict, &doc.root().child("Lines").index(1));

    EXPECT_EQ(AllMatches("5.2"), (std::vector<Hit> {{"root", "Rate", "5.25"}}));
    EXPECT_EQ(doc.foundType, "real");
}

TEST_F(PlistSearchTest, NeverReportsKeysOrNestedNodes)
{
    EXPECT_TRUE(AllMatches("key").empty());
    EXPECT_EQ(AllMatches("WORDS"), (std::vector<Hit> {{"root", "lease key", "unrelated words"}}));
    EXPECT_TRUE(AllMatches("LeaseData").empty());
    EXPECT_TRUE(AllMatches("Lines").empty());
    EXPECT_TRUE(AllMatches("Empty").empty());
}

TEST_F(PlistSearchTest, AFindWithoutMatchEmptiesTheFoundProperties)
{
    ASSERT_TRUE(search.Find("acme"));
    EXPECT_FALSE(search.Find("zebra"));
    EXPECT_EQ(doc.foundDict, nullptr);
    EXPECT_EQ(Found(), (Hit {"", "", ""}));
    EXPECT_EQ(doc.foundType, "");
    // An empty text matches nothing.
    EXPECT_FALSE(search.Find(""));
    EXPECT_FALSE(search.FindNext(""));
}

TEST_F(PlistSearchTest, FindNextWithAnotherTextStartsAgain)
{
    // Before any Find, find-next finds the first match.
    ASSERT_TRUE(search.FindNext("words"));
    EXPECT_EQ(Found(), (Hit {"root", "lease key", "unrelated words"}));
    ASSERT_TRUE(search.FindNext("LEASE"));
    EXPECT_EQ(Found(), (Hit {"root", "Title", "Office lease"}));
    EXPECT_EQ(search.lastSearch(), "LEASE");
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(Found(), (Hit {"LeaseData", "Lessee", "ACME Lease Co"}));
    // A new text that finds nothing keeps the last hit.
    EXPECT_FALSE(search.FindNext("zebra"));
    EXPECT_EQ(Found(), (Hit {"LeaseData", "Lessee", "ACME Lease Co"}));
}

TEST_F(PlistSearchTest, FindNextContinuesTheFilesLastSearchWhateverObjectAsks)
{
    // The search text belongs to the file: a new search object on it goes on
    // where the last one stopped instead of starting over.
    ASSERT_TRUE(search.Find("lease"));
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(doc.lastSearch(), "lease");
    PlistSearch other {doc};
    EXPECT_EQ(other.lastSearch(), "lease");
    ASSERT_TRUE(other.FindNext("LEASE"));
    EXPECT_EQ(Found(), (Hit {"Lines", "0", "first LEASE line"}));
    // And the first object sees the text the second one searched for.
    ASSERT_TRUE(other.FindNext("acme"));
    EXPECT_EQ(search.lastSearch(), "acme");
    EXPECT_FALSE(search.FindNext("acme"));
}

TEST_F(PlistSearchTest, ClearingANodeMakesOnlyItsMatchesReportableAgain)
{
    EXPECT_EQ(AllMatches("lease").size(), 4u);
    search.ClearSearch(doc.root().child("Lines"));
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(Found(), (Hit {"Lines", "0", "first LEASE line"}));
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(Found(), (Hit {"1", "Deep", "deep lease"}));
    EXPECT_FALSE(search.FindNext("lease"));
}

TEST_F(PlistSearchTest, SeesTheTreeAsItIsAtEachCall)
{
    ASSERT_TRUE(search.Find("lease"));
    ASSERT_TRUE(search.FindNext("lease"));
    // A new value before the last hit is reported next; a removed one is gone.
    doc.root().child("LeaseData").child("Empty").SetString("New", "a new lease");
    doc.root().child("Lines").Remove(0);
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(Found(), (Hit {"Empty", "New", "a new lease"}));
    ASSERT_TRUE(search.FindNext("lease"));
    EXPECT_EQ(Found(), (Hit {"0", "Deep", "deep lease"}));
    EXPECT_FALSE(search.FindNext("lease"));
}

} // namespace
