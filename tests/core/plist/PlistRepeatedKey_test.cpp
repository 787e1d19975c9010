// A dictionary read from a file that holds one key twice: every entry read
// under the key, value or nested node, is kept in the file's order with its
// own spelling; the later entry answers the lookups, as other readers of the
// format take it, sections included; and what walks the tree by position,
// writes it, searches it or moves an entry sees each of them.
#include "PlistTreeText.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistMove.h"
#include "core/plist/PlistSearch.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(PlistRepeatedKey, EveryNodeIsKeptInOrderAndLookupsFindTheLater)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    EXPECT_FALSE(doc.error);
    plistDict& root = doc.root();
    EXPECT_EQ(root.count(), 4);
    EXPECT_EQ(root.GetType("s"), "dict");
    EXPECT_EQ(root.child("s").count(), 0);
    EXPECT_EQ(&root.child("s"), &root.ChildAt(3));
    EXPECT_EQ(root.ChildAt(0).GetInteger("x", 0), 1);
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
    EXPECT_EQ(copy.root().ChildAt(0).GetInteger("x", 0), 1);
    EXPECT_EQ(&copy.root().child("s"), &copy.root().ChildAt(3));
}

TEST(PlistRepeatedKey, AValueReadLaterAnswersTheKeyAndTheNodesAreKept)
{
    struct Case
    {
        const char* what;
        std::string after; // what follows the repeated key in the body
        std::string written;
        const char* type;
        const char* value;
    };
    const Case cases[] = {
        {"a value read last", "<key>s</key><string>v</string>\n",
         std::string(kTwiceWritten) + "\t<key>s</key>\n\t<string>v</string>\n", "string", "v"},
        {"a value in another spelling", "<key>S</key><integer>2</integer>\n",
         std::string(kTwiceWritten) + "\t<key>S</key>\n\t<integer>2</integer>\n", "integer", "2"},
    };
    for (const Case& c : cases) {
        plist doc;
        std::string body(kTwice);
        body.insert(body.rfind("</dict>"), c.after);
        ASSERT_TRUE(ReadTree(doc, body)) << c.what;
        EXPECT_EQ(doc.root().count(), 5) << c.what;
        EXPECT_EQ(doc.root().GetType("s"), c.type) << c.what;
        EXPECT_EQ(doc.root().GetValue("s"), c.value) << c.what;
        EXPECT_EQ(doc.root().ChildAt(0).GetInteger("x", 0), 1) << c.what;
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

    // Moving the key moves the node the lookups find; the earlier ones
    // stay, and the later of them answers then.
    plist other;
    PlistMove::Move(doc.root(), "s", &other.root());
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(other.root().child("s").count(), 0);
    EXPECT_EQ(doc.root().count(), 3);
    EXPECT_TRUE(doc.root().child("s").isArray());
    EXPECT_EQ(doc.root().ChildAt(0).GetInteger("x", 0), 1);
}

// The binary form holds a key once in one spelling: a key held twice is
// written with its later entry, the one the lookups answer (the earlier one
// was never the key's value), so that a binary file keeps its form and reads
// back the values it answered. Spellings that differ in letter case are keys
// of their own to it; two keys that are one once cleaned are refused.
TEST(PlistRepeatedKey, TheBinaryFormWritesTheEntryThatAnswersAKeyHeldTwice)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kTwice));
    std::string bytes;
    std::string problem;
    // The tree written in the binary form and read back.
    const auto readBack = [&](plist& back) {
        ASSERT_TRUE(PlistBinary::Write(doc.root(), bytes, problem)) << problem;
        ASSERT_TRUE(PlistBinary::Read(bytes, back.root()));
    };
    plist answered;
    readBack(answered);
    EXPECT_EQ(Written(answered.root()),
              "\t<key>t</key>\n\t<true/>\n"
              "\t<key>S</key>\n\t<array>\n\t\t<string>elem</string>\n\t</array>\n"
              "\t<key>s</key>\n\t<dict/>\n");
    EXPECT_EQ(&answered.root().child("s"), &answered.root().ChildAt(2));

    doc.root().RemoveAt(3);
    plist back;
    readBack(back);
    EXPECT_EQ(Written(back.root()),
              "\t<key>s</key>\n\t<dict>\n"
              "\t\t<key>x</key>\n\t\t<integer>1</integer>\n\t</dict>\n"
              "\t<key>t</key>\n\t<true/>\n"
              "\t<key>S</key>\n\t<array>\n\t\t<string>elem</string>\n\t</array>\n");
    EXPECT_EQ(back.root().ChildAt(0).GetInteger("x", 0), 1);
    EXPECT_TRUE(back.root().child("S").isArray());

    plist cleaned;
    cleaned.root().SetString("a\x01", "1");
    cleaned.root().SetString("a", "2");
    EXPECT_FALSE(PlistBinary::Write(cleaned.root(), bytes, problem));
    EXPECT_EQ(problem, "a is held twice, which the binary form does not allow");
}

TEST(PlistRepeatedKey, OfTwoEntriesTheLaterAnswers)
{
    struct Case
    {
        const char* what;
        const char* body;
        const char* type;  // what the key answers
        const char* value; // its value, or the value of "x" in the node
    };
    const Case cases[] = {
        {"a real twice", "<key>Rate</key><real>5</real>\n<key>Rate</key><real>10</real>\n", "real",
         "10"},
        {"in two spellings", "<key>rate</key><real>5</real>\n<key>Rate</key><real>10</real>\n",
         "real", "10"},
        {"three times", "<key>n</key><integer>1</integer>\n<key>n</key><integer>2</integer>\n"
                        "<key>n</key><integer>3</integer>\n",
         "integer", "3"},
        {"of two types", "<key>n</key><string>a</string>\n<key>n</key><integer>2</integer>\n",
         "integer", "2"},
        {"a value, then a dictionary",
         "<key>n</key><string>a</string>\n<key>n</key><dict><key>x</key><string>d</string></dict>\n",
         "dict", "d"},
        {"a dictionary, then a value",
         "<key>n</key><dict><key>x</key><string>d</string></dict>\n<key>n</key><string>a</string>\n",
         "string", "a"},
        {"two dictionaries around a value",
         "<key>n</key><dict><key>x</key><string>d</string></dict>\n<key>n</key><string>a</string>\n"
         "<key>n</key><dict><key>x</key><string>e</string></dict>\n",
         "dict", "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist doc;
        const std::string body = std::string(c.body) + "</dict>\n";
        ASSERT_TRUE(ReadTree(doc, body));
        plistDict& root = doc.root();
        const std::string key(root.EntryAt(0).key);
        EXPECT_EQ(root.GetType(key), c.type);
        if (plistDict::IsNodeType(c.type))
            EXPECT_EQ(root.child(key).GetString("x"), c.value);
        else
            EXPECT_EQ(root.GetValue(key), c.value);
        EXPECT_EQ(root.EntryAt(root.PositionOf(key)).type, c.type);

        // Every entry is written back, and reads back alike.
        plist again;
        ASSERT_TRUE(ReadTree(again, Written(root) + "</dict>\n"));
        EXPECT_EQ(Written(again.root()), Written(root));
        EXPECT_EQ(again.root().GetType(key), c.type);
        // A copy answers alike.
        plist copy;
        copy.root().CopyFrom(root);
        EXPECT_EQ(copy.root().GetType(key), c.type);
        EXPECT_EQ(Written(copy.root()), Written(root));
    }
}

TEST(PlistRepeatedKey, ASetterKeepsBothEntriesWhileItStoresTheValueAsReadAndLeavesOneOtherwise)
{
    constexpr std::string_view kBody = "<key>Rate</key><real>5</real>\n"
                                       "<key>t</key><true/>\n"
                                       "<key>Rate</key><real>10</real>\n</dict>\n";
    plist doc;
    ASSERT_TRUE(ReadTree(doc, kBody));
    const std::string read = Written(doc.root());
    doc.root().SetReal("Rate", 10);
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(Written(doc.root()), read);
    EXPECT_EQ(doc.root().count(), 3);

    // Another value, or the same text in another type, is the key's one value.
    doc.root().SetReal("Rate", 7);
    EXPECT_EQ(Written(doc.root()), "\t<key>t</key>\n\t<true/>\n\t<key>Rate</key>\n\t<real>7</real>\n");
    plist other;
    ASSERT_TRUE(ReadTree(other, kBody));
    other.root().SetString("Rate", "10");
    EXPECT_EQ(other.root().count(), 2);
    EXPECT_EQ(other.root().GetType("Rate"), "string");
}

TEST(PlistRepeatedKey, TheSearchReportsEveryEntryOfAKeyHeldTwiceOnce)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, "<key>Note</key><string>first match</string>\n"
                              "<key>Other</key><string>no</string>\n"
                              "<key>note</key><string>second match</string>\n"
                              "<key>Note</key><string>third match</string>\n"
                              "<key>Notes</key><array><string>match in an array</string></array>\n"
                              "</dict>\n"));
    PlistSearch search {doc};
    std::vector<std::string> found;
    for (bool hit = search.Find("match"); hit; hit = search.FindNext("match"))
        found.push_back(doc.foundKey + "=" + doc.foundValue);
    EXPECT_EQ(found, (std::vector<std::string> {"Note=first match", "note=second match",
                                                "Note=third match", "0=match in an array"}));
    EXPECT_FALSE(search.FindNext("match"));
    EXPECT_EQ(doc.foundValue, "match in an array");

    // Clearing makes every one of them reportable again; so does a new text.
    search.ClearSearch(doc.root());
    EXPECT_TRUE(search.FindNext("match"));
    EXPECT_EQ(doc.foundValue, "first match");
    EXPECT_TRUE(search.FindNext("third"));
    EXPECT_EQ(doc.foundValue, "third match");
    EXPECT_FALSE(search.FindNext("third"));
    // A setter that replaces the key's entries makes its one value new,
    // under each of the key's spellings.
    doc.root().SetString("Note", "match once more");
    EXPECT_TRUE(search.Find("match"));
    std::vector<std::string> again {doc.foundKey + "=" + doc.foundValue};
    while (search.FindNext("match"))
        again.push_back(doc.foundKey + "=" + doc.foundValue);
    EXPECT_EQ(again, (std::vector<std::string> {"note=match once more", "Note=match once more",
                                                "0=match in an array"}));
}

TEST(PlistRepeatedKey, AMoveTakesTheEntryThatAnswersAndTheOtherAnswersThen)
{
    plist doc;
    ASSERT_TRUE(ReadTree(doc, "<key>Rate</key><real>5</real>\n"
                              "<key>Rate</key><real>10</real>\n</dict>\n"));
    plist other;
    PlistMove::Move(doc.root(), "Rate", &other.root());
    EXPECT_EQ(other.root().GetValue("Rate"), "10");
    EXPECT_EQ(doc.root().count(), 1);
    EXPECT_EQ(doc.root().GetValue("Rate"), "5");
}
