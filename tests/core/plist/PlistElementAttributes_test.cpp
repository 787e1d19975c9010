// Attributes inside an element's tag, which only foreign or hand-made files
// carry: the element is read by its name alone, and a save writes the name
// without them. The tag name keeps its type, so a save never turns an
// element of another name into a string, and the value is never lost.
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
