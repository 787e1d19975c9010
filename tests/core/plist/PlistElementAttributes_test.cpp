// Attributes inside an element's tag, which only foreign or hand-made files
// carry: the element is read by its name alone, and a save writes the name
// without them. The tag name keeps its type, so a save never turns an
// element of another name into a string, and the value is never lost.
#include "PlistTreeText.h"
#include "support/PlistTestSupport.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

using namespace PlistTest;

namespace {

const std::string kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<plist version=\"1.0\">\n";

} // namespace

TEST(PlistElementAttributes, AreDroppedAndTheElementKeepsItsNameAndValue)
{
    struct Case
    {
        const char* what;
        std::string element; // the entry under the key "k", as the file has it
        const char* type;    // what it reads as
        const char* value;
        std::string written; // the line a save writes for it
    };
    const Case cases[] = {
        {"an element of another name", "<color space=\"rgb\">0.5 0.25 1</color>", "color",
         "0.5 0.25 1", "\t<color>0.5 0.25 1</color>\n"},
        {"several attributes, single quotes", "<uid a='1' b=\"two\">7</uid>", "uid", "7",
         "\t<uid>7</uid>\n"},
        {"an empty element of another name", "<note lang=\"en\"/>", "note", "",
         "\t<note></note>\n"},
        {"a known name", "<string xml:space=\"preserve\">  a  </string>", "string", "  a  ",
         "\t<string>  a  </string>\n"},
        {"a known name in capitals", "<Integer base=\"10\">12</Integer>", "integer", "12",
         "\t<integer>12</integer>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const fs::path file = dir / "attributes.plist";
        WriteFile(file,
                  kHeader + "<dict>\n\t<key>k</key>\n\t" + c.element +
                      "\n\t<key>after</key>\n\t<true/>\n</dict>\n</plist>\n");
        plist doc(file);
        EXPECT_FALSE(doc.error) << doc.errorMessage;
        EXPECT_EQ(doc.root().GetType("k"), c.type);
        EXPECT_EQ(doc.root().GetValue("k"), c.value);
        EXPECT_TRUE(doc.root().GetBoolean("after", false));

        ASSERT_TRUE(doc.Save()) << doc.errorMessage;
        const std::string saved = ReadFile(file);
        EXPECT_EQ(saved,
                  kHeader + "<dict>\n\t<key>k</key>\n" + c.written +
                      "\t<key>after</key>\n\t<true/>\n</dict>\n</plist>\n");
        // What was saved reads back to the same entry.
        plist again(file);
        EXPECT_EQ(again.root().GetType("k"), c.type);
        EXPECT_EQ(again.root().GetValue("k"), c.value);
    }
}

TEST(PlistElementAttributes, OfNestedNodesAreDroppedAndTheirEntriesKept)
{
    TempFolder dir;
    const fs::path file = dir / "nested.plist";
    WriteFile(file,
              kHeader +
                  "<dict>\n\t<key>d</key>\n\t<dict id=\"x\">\n\t\t<key>a</key>\n"
                  "\t\t<integer>1</integer>\n\t</dict>\n\t<key>l</key>\n"
                  "\t<array kind=\"list\">\n\t\t<string>e</string>\n\t</array>\n"
                  "</dict>\n</plist>\n");
    plist doc(file);
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(doc.root().GetType("d"), "dict");
    EXPECT_EQ(doc.root().child("d").GetInteger("a"), 1);
    EXPECT_EQ(doc.root().GetType("l"), "array");
    EXPECT_EQ(doc.root().child("l").GetString("0"), "e");

    ASSERT_TRUE(doc.Save()) << doc.errorMessage;
    EXPECT_EQ(ReadFile(file),
              kHeader +
                  "<dict>\n\t<key>d</key>\n\t<dict>\n\t\t<key>a</key>\n"
                  "\t\t<integer>1</integer>\n\t</dict>\n\t<key>l</key>\n"
                  "\t<array>\n\t\t<string>e</string>\n\t</array>\n"
                  "</dict>\n</plist>\n");
}

TEST(PlistElementAttributes, AQuotedValueIsSkippedWholeWhateverMarkupItHolds)
{
    struct Case
    {
        const char* what;
        std::string body; // the entries before the key "after"
        std::string tree; // what the writer writes of them
    };
    const Case cases[] = {
        {"'>' in double quotes, another name", "<key>k</key><note v=\"a>b\">x</note>",
         "\t<key>k</key>\n\t<note>x</note>\n"},
        {"'>' in single quotes, a known name", "<key>k</key><integer v='1>2'>7</integer>",
         "\t<key>k</key>\n\t<integer>7</integer>\n"},
        {"'/>' in quotes is no empty element", "<key>k</key><string v=\"a/>\">x</string>",
         "\t<key>k</key>\n\t<string>x</string>\n"},
        {"an empty element after a quoted '>'", "<key>k</key><note v='a>b'/>",
         "\t<key>k</key>\n\t<note></note>\n"},
        {"several values, blanks around '='",
         "<key>k</key><note a = \"1>\" b='2>' >x</note><key>j</key><real c='>'>1.5</real>",
         "\t<key>k</key>\n\t<note>x</note>\n\t<key>j</key>\n\t<real>1.5</real>\n"},
        {"the other quote inside a value", "<key>k</key><note v=\"it's>\" w='\"a>b\"'>x</note>",
         "\t<key>k</key>\n\t<note>x</note>\n"},
        {"a dictionary whose value holds '/>'",
         "<key>d</key>\n<dict v=\"a/>b\">\n<key>a</key><integer>1</integer>\n</dict>",
         "\t<key>d</key>\n\t<dict>\n\t\t<key>a</key>\n\t\t<integer>1</integer>\n\t</dict>\n"},
        {"an empty dictionary whose value holds '>'", "<key>d</key><dict v='a>b'/>",
         "\t<key>d</key>\n\t<dict/>\n"},
    };
    // What XML does not allow in a tag is refused with its line: a quote left
    // open, a "<" inside a quoted value, a quote outside any value.
    for (const char* body :
         {"<key>k</key><string v=\"a>x</string>", "<key>k</key><note v='a/>",
          "<key>k</key><string v='</string>'>x</string>", "<key>k</key><note v=\"<\">x</note>",
          "<key>k</key><note v='<b>'>x</note>", "<key>k</key><note it's>x</note>",
          "<key>d</key><dict v=\"a/>\n<key>a</key><integer>1</integer>\n</dict>"}) {
        SCOPED_TRACE(body);
        plist doc;
        EXPECT_FALSE(ReadTree(doc, body + std::string("\n<key>after</key><true/>\n</dict>\n")));
        EXPECT_NE(doc.errorMessage.find(" line "), std::string::npos) << doc.errorMessage;
    }
    // A quoted value is no text of the earlier writer's, a ">" in it
    // notwithstanding: a bare "&" after that ">" is refused, not read as "&".
    {
        plist doc;
        EXPECT_FALSE(ReadTree(doc, "<key>k</key><note v=\"a>&\">x</note>\n</dict>\n"));
        EXPECT_NE(doc.errorMessage.find("line 1"), std::string::npos) << doc.errorMessage;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist doc;
        ASSERT_TRUE(ReadTree(doc, c.body + "\n<key>after</key><true/>\n</dict>\n"));
        EXPECT_FALSE(doc.error);
        const std::string written = Written(doc.root());
        EXPECT_EQ(written, c.tree + "\t<key>after</key>\n\t<true/>\n");
        // What the writer wrote reads back to the same tree.
        plist again;
        ASSERT_TRUE(ReadTree(again, written + "</dict>\n"));
        EXPECT_EQ(Written(again.root()), written);
    }
}
