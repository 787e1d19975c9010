// Window and list-control records.
#include "core/plist/ControlStateRecords.h"

#include "PlistTreeText.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceState;
using Rows = std::vector<std::vector<std::string>>;

TEST(WindowRecords, StoreAndReadTitleAndBounds)
{
    plist doc;
    plistDict& root = doc.root();
    const WindowState window {"Lease 1", 40, 50, 600, 400};
    StoreWindowRecord(root, "Main", window);
    // This reference is used again after the second store, so that store has to fill the existing
    // node. List records behave otherwise: they are replaced whole.
    plistDict& record = root.child("Main");
    EXPECT_EQ(record.GetValue("windowName"), "Lease 1");
    EXPECT_EQ(record.child("WindowPos").GetType("height"), "integer");
    // The empty window passed in differs from the stored one, so an equal result can only come
    // from the record.
    EXPECT_EQ(ReadWindowRecord(root, "Main", WindowState {}), window);

    // Storing again keeps the record's other entries.
    record.SetString("Extra", "kept");
    StoreWindowRecord(root, "Main", WindowState {"Other", 1, 2, 3, 4});
    EXPECT_EQ(record.GetValue("Extra"), "kept");
    EXPECT_EQ(ReadWindowRecord(root, "Main", window), (WindowState {"Other", 1, 2, 3, 4}));
}

TEST(WindowRecords, AMissingRecordIsStoredFromTheWindow)
{
    plist doc;
    const WindowState current {"Now", 10, 20, 300, 200};
    // Reading also writes: where the key is missing, the window passed in is returned and stored
    // under it, as the next line checks. The third number of a window is its width, here 300.
    EXPECT_EQ(ReadWindowRecord(doc.root(), "Prefs", current), current);
    EXPECT_EQ(doc.root().child("Prefs").child("WindowPos").GetValue("width"), "300");
}

TEST(WindowRecords, MissingEntriesReadAsZeroAndAreStored)
{
    plist doc;
    PlistTest::ReadTree(
        doc, "<key>W</key><dict><key>windowName</key><string>T</string></dict>\n</dict>");
    // The window passed in stands in for a missing record, not for single missing entries: the
    // bounds come back as 0 and not as its 1s, while the title "T" is the record's own.
    EXPECT_EQ(ReadWindowRecord(doc.root(), "W", WindowState {"x", 1, 1, 1, 1}),
              (WindowState {"T", 0, 0, 0, 0}));
    // The read itself added the bounds node with its four zeros, so the document changes although
    // nothing was stored explicitly.
    plistDict& bounds = doc.root().child("W").child("WindowPos");
    EXPECT_EQ(bounds.count(), 4);
    EXPECT_EQ(bounds.GetValue("top"), "0");
}

TEST(WindowRecords, APlainValueIsNoRecord)
{
    plist doc;
    plistDict& root = doc.root();
    root.SetString("W", "not a window");
    // A value of the wrong type gives no window, not the one passed in, and is left untouched. The
    // caller learns the cause from the document's error message. A missing key, by contrast, is
    // filled in.
    EXPECT_FALSE(ReadWindowRecord(root, "W", WindowState {"x", 1, 1, 1, 1}));
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: W is a string");
    EXPECT_EQ(root.GetValue("W"), "not a window");

    // Storing replaces it, as a setter replaces a value.
    StoreWindowRecord(root, "W", WindowState {"x", 1, 2, 3, 4});
    EXPECT_EQ(ReadWindowRecord(root, "W", WindowState {}), (WindowState {"x", 1, 2, 3, 4}));
}

TEST(WindowRecords, AppendToTheNextElement)
{
    plist doc;
    plistDict& root = doc.root();
    root.AddArray("Windows");
    plistDict& windows = root.child("Windows");
    AppendWindowRecord(windows, WindowState {"A", 1, 2, 3, 4});
    AppendWindowRecord(windows, WindowState {"B", 5, 6, 7, 8});
    EXPECT_EQ(windows.index(1).GetValue("windowName"), "B");
    EXPECT_EQ(windows.index(1).child("WindowPos").GetInteger("left"), 5);

    // The root is a dict, so the append is refused with an error and adds nothing: the count stays
    // at 1, the "Windows" array.
    AppendWindowRecord(root, WindowState {});
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    EXPECT_EQ(root.count(), 1);
}

TEST(ListRecords, ControlKeys)
{
    // The key is the name, a dot and the number as it stands. Neither a negative number nor an
    // empty name is refused; a key with -1 is used for a record further down.
    EXPECT_EQ(ControlKey("Rates", 2), "Rates.2");
    EXPECT_EQ(ControlKey("Rates", -1), "Rates.-1");
    EXPECT_EQ(ControlKey("", 0), ".0");
}

TEST(ListRecords, StoreRowsAsTextsOrAsArraysOfCells)
{
    plist doc;
    plistDict& root = doc.root();
    // The number in the state is the count of columns. With one column, each row is stored as a
    // plain text under "elements"; with more, as below, each row becomes an array of its cells.
    StoreListRecord(root, "Freq.0", ListState {"Monthly", 1, {{"Annual"}, {"Monthly"}}});
    plistDict& single = root.child("Freq.0");
    EXPECT_EQ(single.GetValue("default"), "Monthly");
    EXPECT_EQ(single.child("elements").GetValue("1"), "Monthly");

    StoreListRecord(root, "Table.1", ListState {"r1", 3, {{"r0", "a", "b"}, {"r1", "c"}}});
    plistDict& elements = root.child("Table.1").child("elements");
    // Ends the test here if rows are missing, before the lines below index into them.
    ASSERT_EQ(elements.count(), 2);
    EXPECT_EQ(elements.GetType("0"), "array");
    EXPECT_EQ(elements.index(0).count(), 3);
    EXPECT_EQ(elements.index(1).GetValue("1"), "c");
    // The second row has two cells for three columns; the cell it lacks reads as an empty text.
    EXPECT_EQ(elements.index(1).GetValue("2"), "");

    // A new record replaces the old one whole.
    root.child("Table.1").SetString("Stale", "gone");
    // The checks after this look the record up from the root again, because the elements taken
    // above belonged to the record now replaced. A list without rows still stores an array, even
    // with three columns.
    StoreListRecord(root, "Table.1", ListState {"", 3, {}});
    EXPECT_FALSE(root.child("Table.1").Exists("Stale"));
    EXPECT_EQ(root.child("Table.1").GetValue("default"), "");
    EXPECT_EQ(root.child("Table.1").GetType("elements"), "array");
    EXPECT_EQ(root.child("Table.1").child("elements").count(), 0);
}

TEST(ListRecords, ReadTheRowsForTheColumnsAtHand)
{
    plist doc;
    plistDict& root = doc.root();
    // One record of three columns is read at three widths. The width asked for decides the shape
    // of the rows: 2 drops the last cell, 4 adds an empty one.
    StoreListRecord(root, "T.0", ListState {"r1", 3, {{"r0", "a", "b"}, {"r1", "c", "d"}}});
    struct Case
    {
        std::int32_t columns;
        Rows rows;
    };
    const Case cases[] = {
        {3, {{"r0", "a", "b"}, {"r1", "c", "d"}}},
        {2, {{"r0", "a"}, {"r1", "c"}}},
        {4, {{"r0", "a", "b", ""}, {"r1", "c", "d", ""}}},
    };
    for (const Case& c : cases) {
        const StoredList stored = ReadListRecord(root, "T.0", ListState {}, c.columns);
        EXPECT_EQ(stored.rows, c.rows) << c.columns;
        // The chosen row is found by its first cell, "r1", so the width does not change it.
        EXPECT_EQ(stored.chosenRow, 1) << c.columns;
        EXPECT_EQ(stored.text, "r1");
    }
}

TEST(ListRecords, ChooseTheLastRowThatMatchesTheDefault)
{
    plist doc;
    plistDict& root = doc.root();
    struct Case
    {
        const char* text;
        std::int32_t chosen;
    };
    // The rows are "a", "b", "A" and an empty one. Letter case is disregarded and a later match
    // wins, so "a" chooses row 2 and not row 0, and "B" chooses row 1. An empty default chooses
    // nothing, although row 3 is empty too; -1 means no row.
    const Case cases[] = {{"a", 2}, {"B", 1}, {"none", -1}, {"", -1}};
    for (const Case& c : cases) {
        StoreListRecord(root, "P.-1", ListState {c.text, 1, {{"a"}, {"b"}, {"A"}, {""}}});
        EXPECT_EQ(ReadListRecord(root, "P.-1", ListState {}, 1).chosenRow, c.chosen) << c.text;
    }
}

TEST(ListRecords, AMissingRecordIsStoredFromTheControl)
{
    plist doc;
    const ListState current {"b", 1, {{"a"}, {"b"}}};
    // As with windows, reading a missing record stores the state passed in. The rows and the
    // chosen row returned are that state's: "b" is row 1.
    const StoredList stored = ReadListRecord(doc.root(), "P.0", current, 1);
    EXPECT_EQ(stored.rows, (Rows {{"a"}, {"b"}}));
    EXPECT_EQ(stored.chosenRow, 1);
    EXPECT_EQ(doc.root().child("P.0").child("elements").count(), 2);
}

TEST(ListRecords, RowsOfTheOtherShape)
{
    plist doc;
    PlistTest::ReadTree(doc, R"(
<key>Cells.0</key><dict><key>default</key><string>x</string>
  <key>elements</key><array><array><string>x</string><string>y</string></array><array/></array></dict>
<key>Texts.0</key><dict><key>default</key><string>q</string>
  <key>elements</key><array><string>p</string><string>q</string></array></dict>
<key>NoRows.0</key><dict><key>default</key><string>p</string></dict>
<key>Plain.0</key><string>not a record</string>
</dict>)");
    plistDict& root = doc.root();
    // Rows of cells in a list of one column: empty rows, reported.
    const StoredList cells = ReadListRecord(root, "Cells.0", ListState {}, 1);
    // The rows keep their number although their cells are lost, so row positions still hold. The
    // message names key 1 because the later row's error replaces the earlier one's.
    EXPECT_EQ(cells.rows, (Rows {{""}, {""}}));
    EXPECT_EQ(doc.errorMessage, "Key 1 does not exist");
    // Rows of texts in a list of two columns: the text in the first cell.
    const StoredList texts = ReadListRecord(root, "Texts.0", ListState {}, 2);
    EXPECT_EQ(texts.rows, (Rows {{"p", ""}, {"q", ""}}));
    // Putting the text in the first cell also keeps the match with the default working: "q" is
    // still found in row 1.
    EXPECT_EQ(texts.chosenRow, 1);
    // A record without "elements" gives no rows, and the read adds the missing entry. It is added
    // as a dict, not as the array that storing makes.
    EXPECT_TRUE(ReadListRecord(root, "NoRows.0", ListState {}, 1).rows.empty());
    EXPECT_EQ(root.child("NoRows.0").GetType("elements"), "dict");
    // The state passed in has a row "p", but it is not used: a plain value under the key gives an
    // empty list and an error, and no fallback.
    EXPECT_TRUE(ReadListRecord(root, "Plain.0", ListState {"p", 1, {{"p"}}}, 1).rows.empty());
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: Plain.0 is a string");
}

TEST(ListRecords, AppendToTheNextElement)
{
    plist doc;
    plistDict& root = doc.root();
    root.AddArray("Lists");
    plistDict& lists = root.child("Lists");
    lists.AppendString("zero");
    lists.AppendString("one");
    // The array already holds two texts, so the record goes to index 2, and the text appended
    // after it to index 3. Records and plain values can share an array.
    AppendListRecord(lists, ListState {"b", 1, {{"a"}, {"b"}}});
    lists.AppendString("three");
    EXPECT_EQ(lists.GetType("2"), "dict");
    EXPECT_EQ(lists.index(2).GetValue("default"), "b");
    EXPECT_EQ(lists.GetValue("3"), "three");

    // The refusal leaves the root with its one entry, "Lists".
    AppendListRecord(root, ListState {});
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    EXPECT_EQ(root.count(), 1);
}

} // namespace
