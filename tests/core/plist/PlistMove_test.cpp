// Moving, copying and renaming entries between nodes.
#include "core/plist/PlistMove.h"
#include "core/plist/PlistSearch.h"

#include "PlistTreeText.h"

#include <gtest/gtest.h>

namespace {

using PlistMove::Copy;
using PlistMove::Move;
using PlistMove::Rename;

// Runs each move, copy and rename against one small tree and checks both ends of it: what the
// destination now stores, and what the source still holds. SetUp reads the tree anew for every
// test, so a test may change it freely. The operations return nothing that the tests look at;
// success or refusal is read from the error flag and message in the document. Stored and Keys show
// a node's entries as they are kept, so that a value rewritten on the way, or entries put in
// another order, would be noticed.
class PlistMoveTest : public ::testing::Test
{
protected:
    // The text starts inside the root dictionary and closes it itself. Several values are written
    // in a form that a conversion would lose: 0042 would become 42, and 1.50 would become 1.5.
    void SetUp() override
    {
        PlistTest::ReadTree(doc, R"(
<key>Count</key><integer>0042</integer>
<key>Rate</key><real>1.50</real>
<key>Start</key><date>2010-03-05T00:00:00Z</date>
<key>Flag</key><boolean>TRUE</boolean>
<key>Blob</key><data>PD4=</data>
<key>Tint</key><colour>0A0B0C</colour>
<key>Text</key><string>a &lt; b</string>
<key>Terms</key>
<dict>
    <key>Names</key><array><string>x</string><string>y</string></array>
    <key>Inner</key><dict><key>Deep</key><string>deep</string></dict>
</dict>
<key>List</key><array><string>zero</string><string>one</string><string>two</string></array>
<key>Target</key><dict/>
</dict>)");
        // Taken only after the tree is read, since the node does not exist before. It points into
        // the tree, so a test that removed or renamed Target could not go on using it.
        target_ = &root.child("Target");
    }

    // The stored type name and text of a value.
    static std::pair<std::string, std::string> Stored(const plistDict& node, std::string_view key)
    {
        // Compares keys exactly, while the tree's own look-up takes "TERMS" for Terms. A key that
        // is not there gives two empty strings, so two absent entries compare equal; a caller
        // comparing two nodes must also know that the entry exists.
        for (std::int32_t i = 0; i < node.count(); ++i) {
            const plistDict::EntryView entry = node.EntryAt(i);
            if (entry.key == key)
                return {std::string(entry.type), std::string(entry.value)};
        }
        return {};
    }

    // Keys in stored order, which the tests compare as well as the names. The elements of an array
    // answer their positions as keys: "0", "1" and so on.
    static std::vector<std::string> Keys(const plistDict& node)
    {
        std::vector<std::string> keys;
        for (std::int32_t i = 0; i < node.count(); ++i)
            keys.emplace_back(node.EntryAt(i).key);
        return keys;
    }

    plist doc;
    // Bound while the fixture is constructed, so doc must stay declared above it. It is used after
    // SetUp has filled the document, and so relies on the root being the same object before and
    // after reading.
    plistDict& root = doc.root();
    plistDict* target_ = nullptr;
};

TEST_F(PlistMoveTest, CopiesValuesExactlyWithTheirTypeNames)
{
    for (const char* key : {"Count", "Rate", "Start", "Flag", "Blob", "Tint", "Text"}) {
        Copy(root, key, target_);
        EXPECT_FALSE(doc.error) << key << ": " << doc.errorMessage;
        EXPECT_EQ(Stored(*target_, key), Stored(root, key)) << key;
        EXPECT_TRUE(root.Exists(key)) << key;
    }
    // The leading zeros show that the text itself was copied, not a number read from it and
    // written again.
    EXPECT_EQ(Stored(*target_, "Count"), (std::pair<std::string, std::string> {"integer", "0042"}));
    // An element of a name the system does not store keeps that name.
    EXPECT_EQ(Stored(*target_, "Tint"), (std::pair<std::string, std::string> {"colour", "0A0B0C"}));
    // The stored text is unescaped: the file's "&lt;" is one character here.
    EXPECT_EQ(Stored(*target_, "Text").second, "a < b");
    // A value replaces a value of another type under the target name.
    target_->SetString("Other", "old");
    // With false as the fourth argument Move leaves the source in place, as Copy does; the fifth
    // is the name to store under.
    Move(root, "Rate", target_, false, "Other");
    EXPECT_EQ(Stored(*target_, "Other"), (std::pair<std::string, std::string> {"real", "1.50"}));
}

TEST_F(PlistMoveTest, MoveRemovesTheSourceAndCopyKeepsIt)
{
    Move(root, "Count", target_);
    EXPECT_FALSE(root.Exists("Count"));
    // Read as decimal: 0042 taken as octal would give 34.
    EXPECT_EQ(target_->GetInteger("Count"), 42);

    // The copy leaves Terms in the root for the move that follows, and the new name keeps that
    // move from meeting the copy already in Target.
    Copy(root, "Terms", target_);
    Move(root, "Terms", target_, true, "Renamed");
    EXPECT_FALSE(root.Exists("Terms"));
    EXPECT_EQ(Keys(*target_), (std::vector<std::string> {"Count", "Terms", "Renamed"}));
    EXPECT_EQ(target_->child("Renamed").name(), "Renamed");
    EXPECT_EQ(target_->child("Renamed").child("Inner").GetString("Deep"), "deep");
}

TEST_F(PlistMoveTest, ACopyIsDeepAndIndependent)
{
    Copy(root, "Terms", target_);
    plistDict& copy = target_->child("Terms");
    plistDict& names = copy.child("Names");
    EXPECT_TRUE(names.isArray());
    EXPECT_EQ(copy.GetType("Names"), "array");
    EXPECT_EQ(names.count(), 2);
    EXPECT_EQ(names.GetString("1"), "y");
    // Parent links must lead to the new nodes; a link still naming the source would tie the copy
    // to a tree it is not in.
    EXPECT_EQ(names.parent(), &copy);
    EXPECT_EQ(copy.parent(), target_);

    // Changes at two depths, in an array and in a dictionary, would show in the source if either
    // were shared.
    names.AppendString("z");
    copy.child("Inner").SetString("Deep", "changed");
    EXPECT_EQ(root.child("Terms").child("Names").count(), 2);
    EXPECT_EQ(root.child("Terms").child("Inner").GetString("Deep"), "deep");
    EXPECT_NE(&root.child("Terms").child("Names"), &names);
}

// Into an array as into a dictionary, a value keeps its text and type name
// exactly: it was once appended by reading it as XML, which left out a
// control character ("ctl\x01x" became "ctlx").
TEST_F(PlistMoveTest, IntoAnArrayAValueKeepsItsTextAndType)
{
    // Set directly, because reading it from XML would drop the control character. The letter after
    // \x01 must not be a hexadecimal digit, or it would become part of the escape.
    root.SetString("Ctl", "ctl\x01x");
    plistDict& list = root.child("List");
    for (const char* key : {"Ctl", "Count", "Tint", "Flag"}) {
        Copy(root, key, &list);
        EXPECT_FALSE(doc.error) << key << ": " << doc.errorMessage;
        // An appended value is found at the last position: the list starts with three elements, so
        // the first copy is "3" and the fourth "6".
        EXPECT_EQ(Stored(list, std::to_string(list.count() - 1)), Stored(root, key)) << key;
    }
    EXPECT_EQ(Stored(list, "3"), (std::pair<std::string, std::string> {"string", "ctl\x01x"}));
}

TEST_F(PlistMoveTest, IntoAnArrayAppendsWhateverTheName)
{
    plistDict& list = root.child("List");
    Move(root, "Text", &list, true, "ignored");
    Copy(root, "Terms", &list);
    EXPECT_EQ(Keys(list), (std::vector<std::string> {"0", "1", "2", "3", "4"}));
    EXPECT_EQ(list.GetString("3"), "a < b");
    EXPECT_EQ(list.GetType("4"), "dict");
    EXPECT_EQ(list.index(4).name(), "4");
    EXPECT_EQ(list.index(4).child("Names").count(), 2);
    EXPECT_FALSE(root.Exists("Text"));

    // An array element moved out leaves the later elements renumbered.
    Move(list, "1", target_, true, "was one");
    EXPECT_EQ(target_->GetString("was one"), "one");
    // The list was zero, one, two, "a < b", Terms. With "one" gone, "two" moves from 2 to 1 and
    // the Terms node from 4 to 3, and the node's own name has to follow its position.
    EXPECT_EQ(Keys(list), (std::vector<std::string> {"0", "1", "2", "3"}));
    EXPECT_EQ(list.GetString("1"), "two");
    EXPECT_EQ(list.index(3).name(), "3");
}

TEST_F(PlistMoveTest, RefusedMovesChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<void()> move;
        std::string message;
    };
    plistDict& terms = root.child("Terms");
    // B:C:C holds x. Merged into B, C would meet itself under its own key,
    // take x, and then be removed with it.
    root.AddChild("B");
    plistDict& nodeB = root.child("B");
    nodeB.AddChild("C");
    plistDict& nodeC = nodeB.child("C");
    nodeC.AddChild("C");
    nodeC.child("C").SetString("x", "precious");
    // All cases run in order on one tree, so each relies on the refusals before it having changed
    // nothing. The lambdas hold references and do their look-ups only when called. Keys match
    // without regard to case, so "TERMS" is the same place as Terms and "count" is already in use.
    // In the case of a value into its parent, the target name C under B:C is the very node that
    // holds x, so replacing it would destroy the value being moved.
    const Case cases[] = {
        {"no destination", [&] { Move(root, "Text", nullptr); }, "Destination is nil"},
        {"a missing key", [&] { Move(root, "Missing", target_); }, "Source does not exist."},
        {"into its own node", [&] { Move(root, "Terms", &terms); },
         "Cannot move Terms into itself."},
        {"into its own subtree", [&] { Copy(root, "Terms", &terms.child("Inner")); },
         "Cannot copy Terms into itself."},
        {"to the same place", [&] { Move(root, "Text", &root); }, "Cannot move Text onto itself."},
        {"a copy to the same place", [&] { Move(root, "Terms", &root, false, "TERMS"); },
         "Cannot copy Terms onto itself."},
        {"a node onto a value", [&] { Move(root, "Terms", &root, true, "Text"); },
         "Child exists: Text already exists"},
        {"an array onto a value", [&] { Move(root, "List", &root, true, "Count"); },
         "Array exists: Count already exists"},
        {"a value onto a node", [&] { Move(root, "Text", &root, true, "Target"); },
         "Type Mismatch: Target is a dict"},
        {"a dictionary onto an array", [&] { Move(root, "Terms", &root, true, "List"); },
         "Child exists: List already exists"},
        {"a rename to a key in use", [&] { Rename(root, "Text", "count"); },
         "Key count already exists."},
        {"a rename to itself", [&] { Rename(root, "Text", "Text"); }, "Key Text already exists."},
        {"a node into its parent", [&] { Move(nodeB, "C", &root, true, "B"); },
         "Cannot move C into B, which holds it."},
        {"a copy into its parent", [&] { Move(nodeB, "C", &root, false, "B"); },
         "Cannot copy C into B, which holds it."},
        {"a node into its grandparent", [&] { Move(nodeC, "C", &root, true, "B"); },
         "Cannot move C into B, which holds it."},
        {"a value into its parent", [&] { Move(nodeC.child("C"), "x", &nodeC, true, "C"); },
         "Cannot move x into C, which holds it."},
        // child() and index() answer a read-only stand-in where no node is:
        // a move into it once removed the entry, and a copy said it stored it.
        {"a move into a value's stand-in", [&] { Move(root, "Text", &root.child("Count")); },
         "Destination is no node of the tree"},
        {"a copy into a value's stand-in", [&] { Copy(root, "Terms", &root.child("Rate")); },
         "Destination is no node of the tree"},
        {"a move into a missing element's stand-in",
         [&] { Move(root, "Text", &root.child("List").index(7)); },
         "Destination is no node of the tree"},
    };
    for (const Case& c : cases) {
        // The whole document is compared as text, so a half-done change anywhere in it is noticed,
        // not just one at the source or destination.
        const std::string before = doc.XmlText();
        c.move();
        EXPECT_TRUE(doc.error) << c.what;
        EXPECT_EQ(doc.errorMessage, c.message) << c.what;
        EXPECT_EQ(doc.XmlText(), before) << c.what;
    }
}

TEST_F(PlistMoveTest, ANodeMeetingANodeOfItsKindIsMerged)
{
    target_->SetString("Kept", "kept");
    target_->AddChild("Inner");
    target_->child("Inner").SetString("Other", "other");
    Move(root.child("Terms"), "Inner", target_);
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    // Entries already in the destination keep their place and the incoming ones follow, so Other
    // comes before Deep.
    EXPECT_EQ(Keys(target_->child("Inner")), (std::vector<std::string> {"Other", "Deep"}));
    EXPECT_FALSE(root.child("Terms").Exists("Inner"));
}

TEST_F(PlistMoveTest, AMergeThatMeetsAClashChangesNothing)
{
    target_->AddChild("Inner");
    target_->child("Inner").SetString("Other", "other");
    // Deep is a dictionary here and a string in the source, so the clash lies one level below the
    // two nodes being merged. The message names that inner key, and neither node may be left
    // partly merged.
    target_->child("Inner").AddChild("Deep");
    const std::string before = doc.XmlText();
    Move(root.child("Terms"), "Inner", target_);
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: Deep is a dict");
    EXPECT_EQ(doc.XmlText(), before);
}

TEST_F(PlistMoveTest, RenamesInPlace)
{
    Rename(root, "Text", "Words");
    EXPECT_FALSE(doc.error);
    EXPECT_FALSE(root.Exists("Text"));
    EXPECT_EQ(Stored(root, "Words"), (std::pair<std::string, std::string> {"string", "a < b"}));

    const plistDict* old = &root.child("Terms");
    Rename(root, "Terms", "Conditions");
    EXPECT_FALSE(root.Exists("Terms"));
    plistDict& renamed = root.child("Conditions");
    // A renamed node is a different object, so a pointer or reference taken before the rename must
    // be fetched again.
    EXPECT_NE(&renamed, old);
    EXPECT_EQ(renamed.name(), "Conditions");
    EXPECT_EQ(Keys(renamed), (std::vector<std::string> {"Names", "Inner"}));

    // In an array the element goes to the end.
    Rename(root.child("List"), "0", "9");
    // Zero, one, two becomes one, two, zero: the requested name "9" is not used, and the count
    // stays at three.
    EXPECT_EQ(root.child("List").GetString("0"), "one");
    EXPECT_EQ(root.child("List").GetString("2"), "zero");
    EXPECT_EQ(root.child("List").count(), 3);
}

TEST_F(PlistMoveTest, ASearchHitInARemovedNodeIsForgotten)
{
    PlistSearch search(doc);
    ASSERT_TRUE(search.Find("deep"));
    // The hit is kept in the document as a pointer to the node, which is why removing that node
    // has to clear it.
    ASSERT_EQ(doc.foundDict, &root.child("Terms").child("Inner"));
    Move(root, "Terms", target_);
    EXPECT_EQ(doc.foundDict, nullptr);
    EXPECT_EQ(doc.foundKey, "");
    // With the hit forgotten, the search still goes on and finds the same text where it now lives,
    // under Target.
    EXPECT_TRUE(search.FindNext("deep"));
    EXPECT_EQ(doc.foundDict, &target_->child("Terms").child("Inner"));
}

} // namespace
