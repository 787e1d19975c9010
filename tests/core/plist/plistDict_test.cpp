// The node's tree, keys, types, removal, cursor and error reporting.
#include "core/plist/PlistLineReader.h"
#include "core/plist/plist.h"
#include "core/plist/plistDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reaches the node's protected checks.
class ProbeNode : public plistDict
{
public:
    using plistDict::CheckType;
    using plistDict::TypeOK;

    // A node owned by `doc`, so that its reports reach doc.error.
    explicit ProbeNode(plist& doc)
    {
        // The reader has no text to offer and the result of Load is ignored. The call serves to
        // attach the node to `doc`, since a node without an owner has nowhere to send its reports.
        PlistLineReader nothing("");
        Load(nothing, "probe", false, nullptr, &doc, false);
    }
};

// Collects the keys in cursor order. It moves the node's own cursor, so a caller's earlier
// position is lost.
std::vector<std::string> Walk(plistDict& node)
{
    std::vector<std::string> keys;
    node.MoveFirst();
    while (!node.eof()) {
        const std::string key = node.CurrentKey();
        // Asked again because reading the key can be what shows that there is no entry. Without
        // this check an empty key could be collected for an empty node.
        if (node.eof())
            break;
        keys.push_back(key);
        node.MoveNext();
    }
    return keys;
}

class PlistDictTest : public ::testing::Test
{
protected:
    plist doc;
    // Bound to the root inside `doc`, so `doc` has to stay declared above it.
    plistDict& root = doc.root();
};

} // namespace

TEST_F(PlistDictTest, ANewNodeIsEmpty)
{
    EXPECT_EQ(root.count(), 0);
    EXPECT_FALSE(root.Exists("anything"));
    EXPECT_EQ(root.name(), "root");
    root.MoveFirst();
    // An empty node answers an empty key and is at its end, so a walk over it stops without a
    // special case.
    EXPECT_EQ(root.CurrentKey(), "");
    EXPECT_TRUE(root.eof());
}

TEST_F(PlistDictTest, ChildAddsADictionaryOnce)
{
    // The first call creates the dictionary and later calls find it again, which is why a caller
    // can use child() both to add a section and to reach it.
    plistDict& a = root.child("A");
    EXPECT_EQ(root.count(), 1);
    EXPECT_EQ(root.GetType("A"), "dict");
    EXPECT_EQ(a.name(), "A");
    EXPECT_EQ(a.parent(), &root);
    EXPECT_EQ(a.rootClass(), &doc);
    EXPECT_EQ(&root.child("a"), &a); // the same node, whatever the case
    EXPECT_EQ(root.count(), 1);
}

TEST_F(PlistDictTest, ChildOfAPlainValueIsASafeNodeOutsideTheTree)
{
    root.SetString("LeaseData", "text");
    plistDict& section = root.child("LeaseData");
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "Child exists: LeaseData already exists");
    EXPECT_EQ(&section, &plistDict::Missing());
    // The caller may use it as it would a section: its reads answer their
    // defaults and its writes go nowhere...
    section.SetDouble("Rate", 7.5);
    section.child("Nested").SetString("x", "y");
    // The answer is the default 2.5 and not the 7.5 written above, which shows that the write was
    // not kept.
    EXPECT_EQ(section.GetDouble("Rate", 2.5), 2.5);
    EXPECT_EQ(section.count(), 0);
    EXPECT_EQ(root.child("LeaseData").count(), 0);
    // ...and the document keeps its own value, written as it was.
    EXPECT_EQ(root.count(), 1);
    EXPECT_EQ(root.GetString("LeaseData"), "text");
    // Looks at the written document too, since an entry that was dropped from the lookups could
    // still appear in the output.
    EXPECT_EQ(doc.XmlText().find("Rate"), std::string::npos);
}

TEST_F(PlistDictTest, KeysIgnoreCaseAndKeepTheirFirstSpelling)
{
    root.SetString("Title", "one");
    root.SetString("TITLE", "two");
    // The second setter found the first entry despite the different case, so it changed the value
    // and added nothing. The spelling "Title" stays.
    EXPECT_EQ(root.count(), 1);
    EXPECT_EQ(root.GetString("title"), "two");
    EXPECT_EQ(root.EntryAt(0).key, "Title");
}

TEST_F(PlistDictTest, EntriesKeepTheOrderTheirKeysWereAdded)
{
    root.SetString("b", "1");
    root.child("a");
    root.SetInteger("c", 3);
    EXPECT_EQ(Walk(root), (std::vector<std::string> {"b", "a", "c"}));
    // Removing a key gives up its place. When it is set again it counts as new and goes to the
    // end, so b, a, c becomes a, c, b.
    root.Remove("b");
    root.SetString("b", "again");
    EXPECT_EQ(Walk(root), (std::vector<std::string> {"a", "c", "b"}));
    const plistDict::EntryView entry = root.EntryAt(0);
    EXPECT_EQ(entry.type, "dict");
    EXPECT_EQ(entry.node, &root.child("a"));
    EXPECT_EQ(root.EntryAt(1).value, "3");
    // Three entries have the positions 0 to 2. Position 3 is outside and answers a blank view with
    // a null node, so callers can test the view instead of checking the range first.
    EXPECT_EQ(root.EntryAt(3).node, nullptr);
    EXPECT_EQ(root.EntryAt(3).key, "");
}

TEST_F(PlistDictTest, AddChildAndAddArrayRefuseAKeyInUse)
{
    root.SetString("A", "value");
    // AddChild does not hand back an existing section as child() does: a key in use is an error,
    // and the value under it stays.
    root.AddChild("A");
    EXPECT_EQ(doc.errorMessage, "Child exists: A already exists");
    EXPECT_EQ(root.GetType("A"), "string");

    EXPECT_TRUE(root.AddArray("L"));
    EXPECT_FALSE(doc.error);
    EXPECT_TRUE(root.child("L").isArray());
    EXPECT_FALSE(root.AddArray("L"));
    EXPECT_EQ(doc.errorMessage, "Array exists: L already exists");
    // The wording follows the method called and not the entry found, so an existing array is
    // reported here as "Child exists".
    root.AddChild("L");
    EXPECT_EQ(doc.errorMessage, "Child exists: L already exists");
    EXPECT_EQ(root.count(), 2);

    root.AddChild("Fresh"); // a success clears the earlier error
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.errorMessage, "");
}

TEST_F(PlistDictTest, IndexFindsNestedElementsAndNeverAnswersNothing)
{
    root.AddArray("Strings");
    plistDict& strings = root.child("Strings");
    strings.AppendString("a");
    // index() answers nodes only. Element 0 is a plain string, so the result is the empty node,
    // and the lookup adds nothing to the array.
    EXPECT_EQ(strings.index(0).count(), 0); // a value, not a node
    EXPECT_EQ(strings.count(), 1);
    EXPECT_EQ(root.index(0).count(), 0); // nothing under "0"
    EXPECT_EQ(root.count(), 1);

    root.AddArray("Dicts");
    plistDict& dicts = root.child("Dicts");
    dicts.AppendDict();
    dicts.AppendDict();
    dicts.index(1).SetString("which", "second");
    EXPECT_EQ(dicts.index(1).GetString("which"), "second");
    EXPECT_EQ(dicts.index(1).name(), "1");
    // Only 0 and 1 exist. Asking for 7 does not fill the gap with new elements, as the count below
    // shows.
    plistDict& gap = dicts.index(7);
    gap.SetString("lost", "x"); // usable, and not part of the tree
    EXPECT_EQ(dicts.count(), 2);
    EXPECT_EQ(gap.GetString("lost", "default"), "default");
}

// Every miss answers the one read-only empty node, so that walking an array
// by index past its end keeps nothing, however often a caller misses or
// writes through what it was given.
TEST_F(PlistDictTest, MissesShareOneEmptyNodeThatNothingChanges)
{
    root.AddArray("Rows");
    plistDict& rows = root.child("Rows");
    // Each row stores its own index, so the loop below can tell that index(i) reached the right
    // row and not just some row.
    for (int i = 0; i < 100; ++i) {
        rows.AppendDict();
        rows.index(i).SetInteger("n", i);
    }
    // Taken before the misses, so that one comparison at the end covers the whole document.
    const std::string before = doc.XmlText();

    plistDict& missing = plistDict::Missing();
    // The first 100 indexes hit real rows and the remaining 99,900 miss. The `continue` keeps the
    // writes below away from the real rows.
    for (std::int32_t i = 0; i < 100000; ++i) {
        plistDict& row = rows.index(i);
        if (i < 100) {
            EXPECT_EQ(row.GetInteger("n", -1), i);
            continue;
        }
        // An ASSERT, so that a wrong node ends the test at the first miss instead of reporting it
        // for every later index.
        ASSERT_EQ(&row, &missing) << i;
        EXPECT_EQ(row.GetInteger("n", -1), -1);
        row.SetString("kept", "x");
        row.AppendString("x");
        row.child("Nested").SetBoolean("b", true);
        ASSERT_TRUE(row.readOnly());
    }
    EXPECT_EQ(rows.count(), 100);
    EXPECT_EQ(doc.XmlText(), before);

    // The shared node is as it was made: empty, a dictionary of no tree,
    // whose every read answers the default and every change does nothing.
    EXPECT_EQ(missing.count(), 0);
    EXPECT_FALSE(missing.isArray());
    EXPECT_EQ(missing.parent(), nullptr);
    EXPECT_EQ(missing.rootClass(), nullptr);
    // The node answers itself for children and elements, so a chain of lookups of any depth stays
    // on it and needs no null checks.
    EXPECT_EQ(&missing.child("any"), &missing);
    EXPECT_EQ(&missing.index(0), &missing);
    EXPECT_FALSE(missing.AddArray("L"));
    missing.AddChild("D");
    missing.AppendDict();
    EXPECT_EQ(missing.GetString("s", "text"), "text");
    EXPECT_EQ(missing.GetValue("v", "value"), "value");
    EXPECT_DOUBLE_EQ(missing.GetReal("r", 1.25), 1.25);
    EXPECT_FALSE(missing.GetBoolean("b", false));
    // 86400 seconds is one whole day, a value that could not be mistaken for an empty date or for
    // the current moment.
    const std::optional<DateValue> date = missing.GetDate("d", DateValue(86400.0));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->TotalSeconds(), 86400.0);
    // `root` holds the 100 rows, so a copy that went through would show in the count checked
    // below.
    missing.CopyFrom(root);
    missing.MoveFirst();
    EXPECT_TRUE(missing.eof());
    EXPECT_EQ(missing.CurrentKey(), "");
    // The text is a complete dictionary body, so Load fails because the node is read-only and not
    // because of its input.
    PlistLineReader lines("<key>k</key>\n<string>v</string>\n</dict>\n");
    EXPECT_FALSE(missing.Load(lines, "loaded", false, nullptr, &doc, true));
    EXPECT_EQ(missing.count(), 0);
    EXPECT_EQ(missing.name(), "");
    // The GetString("s") above left no search mark, so lookups do not change the shared node
    // either.
    EXPECT_FALSE(missing.HasSearchMark("s"));
    // An ordinary root stays writable; read-only belongs to the shared node alone.
    EXPECT_FALSE(plist().root().readOnly());
}

TEST_F(PlistDictTest, GetValueStoresItsDefaultAsAString)
{
    EXPECT_EQ(root.GetValue("k", "d"), "d");
    EXPECT_EQ(root.GetType("k"), "string");
    root.SetInteger("n", 5);
    EXPECT_EQ(root.GetValue("n", "ignored"), "5");

    root.child("A");
    // The key is in use by a nested node, so neither is the default answered nor is the section
    // overwritten by it.
    EXPECT_EQ(root.GetValue("A", "d"), "");
    EXPECT_EQ(doc.errorMessage, "Key A does not exist");
    EXPECT_EQ(root.GetType("A"), "dict");
}

TEST(PlistDictChecks, CheckTypeAndTypeOK)
{
    plist doc;
    ProbeNode node(doc);
    // Set beforehand to show that checking an absent key also clears an earlier error.
    doc.error = true;
    // CheckType has three answers: 2 for an absent key, 1 for a key of the wanted type, whatever
    // the case of the type name, and 0 for another type, which is also reported.
    EXPECT_EQ(node.CheckType("k", "string"), 2);
    EXPECT_FALSE(doc.error);
    node.SetString("k", "x");
    EXPECT_EQ(node.CheckType("k", "STRING"), 1);
    node.SetInteger("k", 4);
    EXPECT_EQ(node.CheckType("k", "string"), 0);
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: k is a integer");

    EXPECT_TRUE(node.TypeOK("k"));
    node.AddArray("L");
    // TypeOK accepts plain values. Nested nodes are refused with a message, and an absent key is
    // refused as well.
    EXPECT_FALSE(node.TypeOK("L"));
    EXPECT_EQ(doc.errorMessage, "Illegal Type: L is a array");
    EXPECT_FALSE(node.TypeOK("absent"));
}

TEST_F(PlistDictTest, RemoveByKeyTakesValuesAndNodes)
{
    root.SetString("A", "x");
    root.child("B").SetString("inner", "y");
    // On a dictionary a text of digits is a key like any other. Only on an array is it read as a
    // subscript.
    root.SetString("2", "a key that reads as a number");
    EXPECT_TRUE(root.Remove("a"));
    EXPECT_TRUE(root.Remove("B"));
    EXPECT_TRUE(root.Remove("2"));
    EXPECT_EQ(root.count(), 0);
    EXPECT_FALSE(root.Exists("A"));
    EXPECT_TRUE(root.HasSearchMark("A")); // the search mark outlives the entry
    EXPECT_FALSE(root.Remove("A"));
    // child() creates the section anew, so the "inner" value of the removed one must not come
    // back.
    EXPECT_EQ(root.child("B").count(), 0); // a new, empty section
}

TEST_F(PlistDictTest, RemoveByIndexMovesLaterElementsDown)
{
    // Rebuilds a three-element array under the given name. The return type has to be spelled out:
    // without it the lambda would return by value, and the test would not work on the node in the
    // tree.
    const auto strings = [&](const char* name) -> plistDict& {
        root.Remove(name);
        root.AddArray(name);
        plistDict& list = root.child(name);
        for (const char* s : {"a", "b", "c"})
            list.AppendString(s);
        return list;
    };
    plistDict& middle = strings("middle");
    // Removing "b" closes the gap at once: "c" moves from key "1" to key "0" plus one, so the keys
    // stay a run from 0 without holes.
    EXPECT_TRUE(middle.Remove(1));
    EXPECT_EQ(middle.count(), 2);
    EXPECT_EQ(middle.GetString("0"), "a");
    EXPECT_EQ(middle.GetString("1"), "c");

    plistDict& last = strings("last");
    EXPECT_TRUE(last.Remove(2));
    EXPECT_EQ(last.count(), 2);
    EXPECT_FALSE(last.Exists("2"));

    plistDict& outside = strings("outside");
    // 3 is the first subscript past the end and -1 the first below the start. Both are refused and
    // leave the array as it was.
    for (const int i : {3, -1}) {
        EXPECT_FALSE(outside.Remove(i));
        EXPECT_EQ(doc.errorMessage, "Subscript out of range");
        EXPECT_EQ(outside.count(), 3);
    }

    root.AddArray("dicts");
    plistDict& dicts = root.child("dicts");
    for (const char* tag : {"d0", "d1", "d2"}) {
        dicts.AppendDict();
        // The element just appended is the last one, at count() - 1.
        dicts.index(dicts.count() - 1).SetString("tag", tag);
    }
    // Kept to compare addresses: after the removal the same node object must be found at index 0,
    // moved down and renamed instead of copied.
    const plistDict* d1 = &dicts.index(1);
    EXPECT_TRUE(dicts.Remove(0));
    EXPECT_EQ(&dicts.index(0), d1);
    EXPECT_EQ(dicts.index(0).name(), "0");
    EXPECT_EQ(dicts.index(1).GetString("tag"), "d2");
    EXPECT_EQ(dicts.index(1).name(), "1");
    EXPECT_EQ(dicts.count(), 2);
    dicts.AppendString("next"); // the next element takes the next number
    EXPECT_EQ(dicts.EntryAt(2).key, "2");
}

TEST_F(PlistDictTest, RemoveOfANumberTextOnAnArrayRemovesThatElement)
{
    struct Case
    {
        const char* argument;
        bool removed;
        std::vector<std::string> left; // the texts under "0", "1", ... afterwards
        const char* message;
    };
    // A text that is a whole number is treated as a subscript, even with a leading zero or beyond
    // the 32-bit range, where it is out of range and does not wrap round to a valid element. Any
    // other text, such as "1a" or the empty one, is looked up as a name and fails without a
    // message.
    const Case cases[] = {
        {"0", true, {"b", "c"}, ""},
        {"1", true, {"a", "c"}, ""},
        {"2", true, {"a", "b"}, ""},
        {"01", true, {"a", "c"}, ""}, // reads as 1
        {"3", false, {"a", "b", "c"}, "Subscript out of range"},
        {"-1", false, {"a", "b", "c"}, "Subscript out of range"},
        {"99999999999", false, {"a", "b", "c"}, "Subscript out of range"},
        {"x", false, {"a", "b", "c"}, ""}, // a name no element has
        {"1a", false, {"a", "b", "c"}, ""},
        {"", false, {"a", "b", "c"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Remove(\"") + c.argument + "\")");
        root.Remove("list");
        root.AddArray("list");
        plistDict& list = root.child("list");
        for (const char* text : {"a", "b", "c"})
            list.AppendString(text);
        // Clears what building the list may have reported, so the message compared below comes
        // from the Remove under test.
        doc.error = false;
        doc.errorMessage.clear();

        // Passed as text to select the overload for keys, not the one for subscripts.
        EXPECT_EQ(list.Remove(std::string_view(c.argument)), c.removed);
        EXPECT_EQ(doc.errorMessage, c.message);
        ASSERT_EQ(list.count(), static_cast<std::int32_t>(c.left.size()));
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(list.EntryAt(static_cast<std::int32_t>(i)).key, std::to_string(i));
            EXPECT_EQ(list.GetString(std::to_string(i)), c.left[i]);
        }
    }
}

TEST_F(PlistDictTest, RemoveOfANumberTextKeepsTheElementsOfAnArrayOfDictionariesFindable)
{
    root.AddArray("rows");
    plistDict& rows = root.child("rows");
    for (const char* tag : {"d0", "d1"}) {
        rows.AppendDict();
        rows.index(rows.count() - 1).SetString("tag", tag);
    }
    EXPECT_TRUE(rows.Remove("0"));
    EXPECT_EQ(rows.count(), 1);
    // Nested elements are found by their number, so the remaining row has to be renumbered in the
    // lookup as well as in the entry order.
    EXPECT_EQ(rows.index(0).GetString("tag"), "d1");
    EXPECT_EQ(rows.index(0).name(), "0");
    // Index 1 is now past the end and answers the shared read-only node.
    EXPECT_TRUE(rows.index(1).readOnly());
}

TEST_F(PlistDictTest, RemoveByIndexOnADictionaryChangesNothing)
{
    root.SetString("0", "kept");
    // The integer overload needs an array. It does not fall back to the key "0", although that key
    // exists.
    EXPECT_FALSE(root.Remove(0));
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    EXPECT_TRUE(root.Exists("0"));
}

TEST_F(PlistDictTest, TheCursorWalksTheEntryOrder)
{
    root.SetString("k1", "1");
    root.SetString("k2", "2");
    root.MoveFirst();
    EXPECT_EQ(root.CurrentKey(), "k1");
    root.MoveNext();
    EXPECT_EQ(root.CurrentKey(), "k2");
    EXPECT_FALSE(root.eof());
    // Stepping past the last entry sets eof and returns the position to 0, so CurrentKey answers
    // "k1" again. A loop therefore has to test eof; waiting for an empty key would never end it.
    root.MoveNext();
    EXPECT_TRUE(root.eof());
    EXPECT_EQ(root.currentIndex(), 0);
    EXPECT_EQ(root.CurrentKey(), "k1");

    root.MoveFirst();
    root.MoveLast();
    EXPECT_EQ(root.CurrentKey(), "k2");
    EXPECT_FALSE(root.eof());

    plistDict& empty = root.child("empty");
    empty.MoveLast();
    EXPECT_EQ(empty.CurrentKey(), "");
    EXPECT_TRUE(empty.eof());
}

TEST(PlistDictErrors, SetErrorReachesTheOwningFileOnly)
{
    plist doc;
    std::vector<std::string> shown;
    doc.debugMessage = [&](const std::string& m) { shown.push_back(m); };
    doc.root().SetError(true, "first");
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "first");
    // The error is recorded in the document either way, but the callback is not called while
    // `debug` is off.
    EXPECT_TRUE(shown.empty());

    doc.debug = true;
    doc.root().SetError(true, "second");
    // Clearing drops the given text, empties the message and does not reach the callback, so
    // `shown` holds "second" alone.
    doc.root().SetError(false, "ignored when clearing");
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.errorMessage, "");
    EXPECT_EQ(shown, std::vector<std::string> {"second"});

    plistDict loose; // belongs to no file: reports go nowhere
    loose.SetError(true, "nobody hears");
    loose.SetInteger("n", 1);
    // Changing the type of an entry must work without an owner too, since the setter has no
    // document to report to.
    loose.SetString("n", "now a string");
    EXPECT_EQ(loose.GetString("n"), "now a string");
    EXPECT_FALSE(loose.Remove(0));
}

TEST(PlistDictCopy, CopyHoldsTheSameTreeOfItsOwn)
{
    plist source;
    // The text starts inside the root dictionary, so there is no opening tag to match the last
    // closing one. It mixes an escaped character, a nested dictionary and an array holding both a
    // value and a node, so the copy has to handle each kind.
    PlistLineReader reader("\t<key>Name</key>\n\t<string>a &amp; b</string>\n"
                           "\t<key>Nested</key>\n\t<dict>\n\t\t<key>n</key>\n"
                           "\t\t<integer>7</integer>\n\t</dict>\n"
                           "\t<key>List</key>\n\t<array>\n\t\t<real>1.5</real>\n"
                           "\t\t<dict>\n\t\t\t<key>x</key>\n\t\t\t<true/>\n\t\t</dict>\n"
                           "\t</array>\n</dict>\n");
    ASSERT_TRUE(source.root().Load(reader, "root", false, nullptr, &source, true));

    plist copy;
    copy.root().CopyFrom(source.root());
    EXPECT_EQ(copy.XmlText(), source.XmlText());
    EXPECT_EQ(copy.root().name(), "root");
    EXPECT_EQ(copy.root().child("list").index(1).GetBoolean("X"), true); // keys fold case

    // The copy's nodes belong to the copy: changes and reports stay there.
    plistDict& nested = copy.root().child("Nested");
    // The parent and owner must point into the copy. Were they carried over from the source, the
    // error set below would be reported there.
    EXPECT_EQ(nested.parent(), &copy.root());
    EXPECT_EQ(nested.rootClass(), &copy);
    nested.SetInteger("n", 8);
    copy.root().child("List").AppendString("more");
    nested.SetError(true, "in the copy");
    EXPECT_TRUE(copy.error);
    EXPECT_FALSE(source.error);
    // The source still has 7 after the copy was set to 8, and its list still has two elements, so
    // no nodes are shared.
    EXPECT_EQ(source.root().child("Nested").GetInteger("n"), 7);
    EXPECT_EQ(source.root().child("List").count(), 2);

    // Copying over a node replaces what it held.
    copy.root().CopyFrom(source.root());
    // The copy had n as 8 and a third list element. Equal texts mean that both are gone and that
    // nothing was merged or added twice.
    EXPECT_EQ(copy.XmlText(), source.XmlText());
}
