// Colour and string-list records.
#include "core/plist/InterfaceStateRecords.h"

#include "PlistTreeText.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceState;
using Texts = std::vector<std::string>;

TEST(InterfaceStateColors, WritesAndReadsSixHexDigits)
{
    struct Case
    {
        RGBColor color;
        const char* text;
    };
    // Each part takes two upper-case digits with a leading zero where needed: 5 becomes "05" and
    // 171, which is 10 * 16 + 11, becomes "AB". The loop checks both directions.
    const Case cases[] = {
        {{5, 171, 0}, "05AB00"}, {{255, 0, 0}, "FF0000"},     {{0, 0, 127}, "00007F"},
        {{0, 0, 0}, "000000"},   {{255, 255, 255}, "FFFFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorText(c.color), c.text);
        EXPECT_EQ(ColorFromText(c.text), c.color) << c.text;
    }
}

TEST(InterfaceStateColors, ReadsEachPairOfOtherTextsOnItsOwn)
{
    struct Case
    {
        const char* text;
        RGBColor color;
    };
    // Red is read from the first two characters, green from the next two and blue from the last
    // two, whatever the length. So "FF" gives red and blue 255 with no green, and "12345678" skips
    // "56". A pair that is cut short or no hex number gives 0: in "#FF0000" red is "#F", hence 0,
    // and green is "F0", hence 240. Lower-case digits are read too.
    const Case cases[] = {
        {"ff8000", {255, 128, 0}},
        {"", {0, 0, 0}},
        {"F", {0, 0, 0}},
        {"FF", {255, 0, 255}},
        {"#FF0000", {0, 240, 0}},
        {"GG0080", {0, 0, 128}},
        {"12345678", {0x12, 0x34, 0x78}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorFromText(c.text), c.color) << c.text;
}

TEST(InterfaceStateColors, KeepsColorsInANode)
{
    plist doc;
    plistDict& root = doc.root();
    // A missing key returns the given colour and stores it as text. The later read without a
    // default gives the same colour, which shows that it was stored.
    EXPECT_EQ(GetColor(root, "Back", {5, 171, 0}), (RGBColor {5, 171, 0}));
    EXPECT_EQ(root.GetType("Back"), "string");
    EXPECT_EQ(root.GetValue("Back"), "05AB00");
    EXPECT_EQ(GetColor(root, "Back"), (RGBColor {5, 171, 0}));
    // Without a default the colour is black, and that is stored for the missing key as well.
    EXPECT_EQ(GetColor(root, "Absent"), (RGBColor {}));
    EXPECT_EQ(root.GetValue("Absent"), "000000");

    root.SetInteger("Count", 3);
    // The default is for missing keys. A value of another type gives black, not {1, 2, 3}, and an
    // error, and the integer stays as it was.
    EXPECT_EQ(GetColor(root, "Count", {1, 2, 3}), (RGBColor {}));
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: Count is a integer");
    EXPECT_EQ(root.GetValue("Count"), "3");
    root.AddChild("Node");
    EXPECT_EQ(GetColor(root, "Node"), (RGBColor {}));
    EXPECT_EQ(doc.errorMessage, "Type Mismatch: Node is a dict");

    // Storing follows the setters: a value of another type is replaced, a
    // nested node is not.
    SetColor(root, "Count", {0, 0, 127});
    EXPECT_EQ(root.GetType("Count"), "string");
    EXPECT_EQ(GetColor(root, "Count"), (RGBColor {0, 0, 127}));
    // Unlike the integer above, a nested node is kept: the call sets the document's error and
    // writes no colour.
    SetColor(root, "Node", {1, 1, 1});
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(root.GetType("Node"), "dict");
}

TEST(InterfaceStateColors, AppendsToArraysOnly)
{
    plist doc;
    plistDict& root = doc.root();
    root.AddArray("Colors");
    plistDict& colors = root.child("Colors");
    colors.AppendString("000000");
    colors.AppendString("FFFFFF");
    AppendColor(colors, {255, 0, 0});
    EXPECT_EQ(colors.GetValue("2"), "FF0000");

    // Appending needs an array; on the root dict it reports an error and leaves the single entry
    // "Colors".
    AppendColor(root, {255, 0, 0});
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    EXPECT_EQ(root.count(), 1);
}

TEST(InterfaceStateLists, TakesTheRangeAsTheRecordsDo)
{
    const Texts five = {"a", "b", "c", "d", "e"};
    struct Case
    {
        std::int32_t first, last;
        Texts taken;
    };
    // Both ends are inclusive, and a last index beyond the end stops at the last element. A first
    // index that is negative or beyond the end becomes 0, so 7..2 takes elements 0 to 2. The ends
    // are not swapped: 3..1 is empty, as is 0..-1.
    const Case cases[] = {
        {0, 4, five}, {1, 10, {"b", "c", "d", "e"}}, {7, 2, {"a", "b", "c"}},
        {3, 1, {}},   {-2, 1, {"a", "b"}},           {4, 4, {"e"}},
        {0, -1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListRange(five, c.first, c.last), c.taken) << c.first << ".." << c.last;
    EXPECT_EQ(ListRange({}, 0, 10), Texts {});
}

TEST(InterfaceStateLists, StoresAndReadsStringLists)
{
    plist doc;
    plistDict& root = doc.root();
    root.SetString("Names", "a plain value first");
    // The array replaces the plain text under the key. The range 0..2 takes three of the four
    // texts, leaving out "w".
    SetList(root, "Names", {"x", "y", "z", "w"}, 0, 2);
    EXPECT_EQ(root.GetType("Names"), "array");
    EXPECT_EQ(root.child("Names").count(), 3);

    Texts list = {"left over"};
    // The last argument is the index the first element gets in the list. The old contents go
    // first; with 1, slot 0 is filled with an empty text and "x" lands at index 1.
    GetList(root, "Names", list, 0);
    EXPECT_EQ(list, (Texts {"x", "y", "z"}));
    GetList(root, "Names", list, 1);
    EXPECT_EQ(list, (Texts {"", "x", "y", "z"}));

    SetList(root, "Empty", {}, 0, 10);
    EXPECT_EQ(root.GetType("Empty"), "array");
    EXPECT_EQ(root.child("Empty").count(), 0);

    // Reading a missing key empties the list and leaves a node behind, a dict and not an array.
    // The second read therefore meets an existing empty node; starting at 1, it still gives the
    // empty slot 0.
    GetList(root, "Absent", list, 0);
    EXPECT_EQ(list, Texts {});
    EXPECT_EQ(root.GetType("Absent"), "dict");
    GetList(root, "Absent", list, 1);
    EXPECT_EQ(list, Texts {""});
}

TEST(InterfaceStateLists, ElementsThatAreNodesReadAsEmptyTexts)
{
    plist doc;
    PlistTest::ReadTree(doc,
                        "<key>L</key><array><dict/><string>s</string><array/></array>\n</dict>");
    Texts list;
    GetList(doc.root(), "L", list, 0);
    // Nested nodes keep their places as empty texts, so "s" stays at index 1. The error left over
    // is that of the last node, at index 2.
    EXPECT_EQ(list, (Texts {"", "s", ""}));
    EXPECT_EQ(doc.errorMessage, "Key 2 does not exist");
}

TEST(InterfaceStateLists, AppendsOneArrayPerList)
{
    plist doc;
    plistDict& root = doc.root();
    root.AddArray("Rows");
    plistDict& rows = root.child("Rows");
    // The range 1..2 picks "b" and "c", so "c" is at index 1 of the new row.
    AppendList(rows, {"a", "b", "c"}, 1, 2);
    // The first index lies beyond the end and becomes 0, and 0..-1 takes nothing. An empty array
    // is appended all the same, so the rows keep one entry per call.
    AppendList(rows, {"a"}, 3, -1);
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.index(0).count(), 2);
    EXPECT_EQ(rows.index(0).GetValue("1"), "c");
    EXPECT_EQ(rows.GetType("1"), "array");
    EXPECT_EQ(rows.index(1).count(), 0);

    // The range is valid here; the append fails because the root is a dict, and the root keeps its
    // single entry.
    AppendList(root, {"a"}, 0, 0);
    EXPECT_EQ(doc.errorMessage, "root is not an array");
    EXPECT_EQ(root.count(), 1);
}

} // namespace
