// Booleans as every reader takes them: <true/> and <false/> are booleans; a
// boolean written with blanks before its word is read as a boolean element
// that holds none, and is written back as it stood.
#include "support/PlistTestSupport.h"

#include "core/plist/PlistBooleans.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A file whose "Flag" holds the element as written, and "After" the number 3.
std::string Document(const std::string& element)
{
    plist doc;
    doc.root().SetBoolean("Flag", true);
    doc.root().SetInteger("After", 3);
    std::string text = doc.XmlText();
    const std::size_t at = text.find("<true/>");
    return text.replace(at, 7, element);
}

TEST(PlistBooleans, OnlyTrueAndFalseWrittenPlainlyAreBooleans)
{
    struct Case
    {
        const char* element;
        std::optional<bool> flag;
    };
    const Case cases[] = {
        {"<true/>", true},
        {"<false/>", false},
    };
    // A blank after "<" begins no tag: the file is refused, never read as a
    // key without its value.
    for (const char* element : {"< false/>", "< true/>", "<  \tfalse />"}) {
        SCOPED_TRACE(element);
        const PlistTest::TempFolder folder;
        PlistTest::WriteFile(folder / "flag.plist", Document(element));
        plist doc(folder / "flag.plist");
        EXPECT_TRUE(doc.error);
        EXPECT_TRUE(doc.malformed);
        EXPECT_NE(doc.errorMessage.find("is followed by a blank, so it begins no tag"),
                  std::string::npos)
            << doc.errorMessage;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const PlistTest::TempFolder folder;
        const std::string text = Document(c.element);
        PlistTest::WriteFile(folder / "flag.plist", text);
        plist doc(folder / "flag.plist");
        ASSERT_FALSE(doc.error);
        plistDict& root = doc.root();
        // The key keeps its element, and the next key its own.
        ASSERT_TRUE(root.Exists("Flag"));
        EXPECT_EQ(root.GetInteger("After"), 3);
        EXPECT_EQ(PlistBooleans::BooleanElement(root.GetType("Flag"), root.GetValue("Flag")),
                  c.flag);
        // Written back as it stood.
        EXPECT_NE(doc.XmlText().find(std::string("\t") + c.element + "\n"), std::string::npos)
            << doc.XmlText();
    }
}

TEST(PlistBooleans, OnlyABlankLedBooleanIsKeptAsWritten)
{
    EXPECT_EQ(PlistBooleans::WrittenOtherwise(" false"), std::string(" false"));
    EXPECT_EQ(PlistBooleans::WrittenOtherwise("\tTRUE  "), std::string("\tTRUE  "));
    EXPECT_FALSE(PlistBooleans::WrittenOtherwise("false"));
    EXPECT_FALSE(PlistBooleans::WrittenOtherwise(" string"));
    EXPECT_FALSE(PlistBooleans::WrittenOtherwise(" false x=\"1\""));
    EXPECT_FALSE(PlistBooleans::WrittenOtherwise(" fal se"));
}

} // namespace
