// A dictionary read from a file that holds one key twice: every entry read
// under the key, value or nested node, is kept in the file's order with its
// own spelling, lookups find the first, and what walks the tree by position,
// writes it, searches it or moves an entry sees each of them.
#include "PlistTreeText.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistMove.h"
#include "core/plist/PlistSearch.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

namespace {

using PlistTest::ReadTree;
using PlistTest::Written;

// "s" three times, a dictionary, an array (spelled "S") and an empty
// dictionary, around a value "t".
constexpr std::string_view kTwice = "<key>s</key><dict><key>x</key><integer>1</integer></dict>\n"
                                    "<key>t</key><true/>\n"
                                    "<key>S</key><array><string>elem</string></array>\n"
                                    "<key>s</key><dict/>\n"
                                    "</dict>\n";

constexpr std::string_view kTwiceWritten = "\t<key>s</key>\n\t<dict>\n"
                                           "\t\t<key>x</key>\n\t\t<integer>1</integer>\n\t</dict>\n"
                                           "\t<key>t</key>\n\t<true/>\n"
                                           "\t<key>S</key>\n\t<array>\n\t\t<string>elem</string>\n"
                                           "\t</array>\n"
                                           "\t<key>s</key>\n\t<dict/>\n";

} // namespace

TEST(PlistRepeatedKey, EveryNodeIsKeptInOrderAndLookupsFindTheFirst)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    EXPECT_EQ(root.count(), 4);
    EXPECT_EQ(root.GetType("s"), "dict");
    EXPECT_EQ(root.child("s").GetInteger("x", 0), 1);
    EXPECT_EQ(&root.child("s"), &root.ChildAt(0));
    EXPECT_EQ(root.EntryAt(2).key, "S");
    EXPECT_TRUE(root.ChildAt(2).isArray());
    EXPECT_EQ(root.ChildAt(2).GetString("0"), "elem");
    EXPECT_EQ(root.ChildAt(2).name(), "S");
    EXPECT_EQ(root.ChildAt(2).parent(), &root);
    EXPECT_EQ(root.ChildAt(3).count(), 0);
    EXPECT_EQ(&root.ChildAt(1), &plistDict::Missing()); // a value
    EXPECT_EQ(root.count(), 4);                         // the lookups added nothing

    // A save writes each node after its own key line, and reading that
    // gives the same tree again.
    EXPECT_EQ(Written(root), kTwiceWritten);
    plist again;
    ASSERT_TRUE(ReadTree(again, Written(root) + "</dict>\n"));
    EXPECT_EQ(Written(again.root()), kTwiceWritten);

    plist copy;
    copy.root().CopyFrom(root);
    EXPECT_EQ(Written(copy.root()), kTwiceWritten);
    EXPECT_EQ(copy.root().child("s").GetInteger("x", 0), 1);
}

TEST(PlistRepeatedKey, AValueReadLaterIsKeptAfterTheNodesAndTheFirstStillWins)
{
    struct Case
    {
        const char* what;
        std::string after; // what follows the repeated key in the body
        std::string written;
    };
    const Case cases[] = {
        {"a value read last", "<key>s</key><string>v</string>\n",
         std::string(kTwiceWritten) + "\t<key>s</key>\n\t<string>v</string>\n"},
        {"a value in another spelling", "<key>S</key><integer>2</integer>\n",
         std::string(kTwiceWritten) + "\t<key>S</key>\n\t<integer>2</integer>\n"},
    };
    for (const Case& c : cases) {
        plist doc;
        std::string body(kTwice);
        body.insert(body.rfind("</dict>"), c.after);
        ASSERT_TRUE(ReadTree(doc, body)) << c.what;
        EXPECT_EQ(doc.root().count(), 5) << c.what;
        EXPECT_EQ(doc.root().GetType("s"), "dict") << c.what;
        EXPECT_EQ(doc.root().child("s").GetInteger("x", 0), 1) << c.what;
        EXPECT_EQ(Written(doc.root()), c.written) << c.what;
    }
}

TEST(PlistRepeatedKey, ARemovalTakesEveryEntryUnderTheKey)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    EXPECT_TRUE(doc.root().Remove("S"));
    EXPECT_FALSE(doc.root().Exists("s"));
    EXPECT_EQ(doc.root().count(), 1);
    // The key is free again, as a caller that removes a key to write it
    // anew expects.
    EXPECT_TRUE(doc.root().AddArray("s"));
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(Written(doc.root()), "\t<key>t</key>\n\t<true/>\n\t<key>s</key>\n\t<array/>\n");
}

TEST(PlistRepeatedKey, SearchAndMoveReachEachNodeOnItsOwn)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    PlistSearch search {doc};
    ASSERT_TRUE(search.Find("elem"));
    EXPECT_EQ(doc.foundDict, &doc.root().ChildAt(2));
    EXPECT_EQ(doc.foundValue, "elem");

    // Moving the key moves the node the lookups find; the later ones stay.
    plist other;
    PlistMove::Move(doc.root(), "s", &other.root());
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(other.root().child("s").GetInteger("x", 0), 1);
    EXPECT_EQ(doc.root().count(), 3);
    EXPECT_TRUE(doc.root().child("s").isArray());
    EXPECT_EQ(doc.root().ChildAt(2).count(), 0);
}

// The binary form holds a key once in one spelling, so it cannot hold what
// was read: the write is refused, and a save says why, rather than dropping
// a node. Spellings that differ in letter case are keys of their own to it.
TEST(PlistRepeatedKey, TheBinaryFormRefusesAKeyHeldTwice)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    std::string bytes;
    std::string problem;
    EXPECT_FALSE(PlistBinary::Write(doc.root(), bytes, problem));
    EXPECT_EQ(problem, "s is held twice, which the binary form does not allow");

    doc.root().RemoveAt(3);
    ASSERT_TRUE(PlistBinary::Write(doc.root(), bytes, problem)) << problem;
    plist back;
    ASSERT_TRUE(PlistBinary::Read(bytes, back.root()));
    EXPECT_EQ(Written(back.root()),
              "\t<key>s</key>\n\t<dict>\n"
              "\t\t<key>x</key>\n\t\t<integer>1</integer>\n\t</dict>\n"
              "\t<key>t</key>\n\t<true/>\n"
              "\t<key>S</key>\n\t<array>\n\t\t<string>elem</string>\n\t</array>\n");
    EXPECT_EQ(back.root().child("S").GetInteger("x", 0), 1);
}
