// A property list in UTF-16 reads as the same list in UTF-8 does, and a
// damaged one is refused with what is wrong and its line: a surrogate
// without its other half (which the parser took, with the character after
// it, for a pair), a file that ends inside a character, a NUL, an unclosed
// CDATA section named by the line it opened on.
#include "support/PlistTestSupport.h"
#include "support/RefusedPlist.h"

#include "core/plist/PlistUtf16.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PlistTest;

// A list whose title, on line 5, is `title`; the file ends on line 8.
std::u16string List(const std::u16string& title)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
           u"<plist version=\"1.0\">\n"
           u"<dict>\n"
           u"\t<key>Title</key>\n"
           u"\t<string>" +
        title +
        u"</string>\n"
        u"</dict>\n"
        u"</plist>\n";
}

struct Form
{
    const char* name;
    bool bigEndian;
    bool byteOrderMark;
};

const Form kForms[] = {
    {"UTF-16LE with a byte-order mark", false, true},
    {"UTF-16BE with a byte-order mark", true, true},
    {"UTF-16LE without one", false, false},
    {"UTF-16BE without one", true, false},
};

// `text`'s code units as they stand, surrogates without their halves too.
std::string Bytes(const std::u16string& text, const Form& form)
{
    std::string bytes;
    if (form.byteOrderMark)
        bytes = form.bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += form.bigEndian ? high : low;
        bytes += form.bigEndian ? low : high;
    }
    return bytes;
}

TEST(PlistUtf16, ADamagedFileIsRefusedWithWhatIsWrongAndItsLine)
{
    struct Case
    {
        const char* what;
        std::u16string text;
        // Bytes added to the file's end.
        std::string extra;
        const char* reason;
    };
    const Case cases[] = {
        {"a high surrogate before an ordinary character", List(u"\xD800p"), "",
         "line 5 holds an unpaired UTF-16 surrogate (D800), which is no character"},
        {"a high surrogate at the title's end", List(u"Lease\xDBFF"), "",
         "line 5 holds an unpaired UTF-16 surrogate (DBFF), which is no character"},
        {"a high surrogate at the file's end", List(u"Lease") + u"\xD800", "",
         "line 8 holds an unpaired UTF-16 surrogate (D800), which is no character"},
        {"a lone low surrogate", List(u"a\xDC00z"), "",
         "line 5 holds an unpaired UTF-16 surrogate (DC00), which is no character"},
        {"a pair in the wrong order", List(u"\xDC00\xD800"), "",
         "line 5 holds an unpaired UTF-16 surrogate (DC00), which is no character"},
        {"a file of odd length", List(u"Lease"), std::string(1, '\n'),
         "the file ends on line 8 in the middle of a character"},
        {"an unclosed comment before the list",
         u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<!-- unclosed\n<plist version=\"1.0\">\n"
         u"<dict>\n</dict>\n</plist>\n",
         "", "the comment opened on line 2 is not closed"},
        {"an unclosed CDATA section", List(u"<![CDATA[Lease") + u"\n\n", "",
         "the CDATA section opened on line 5 is not closed"},
        {"a NUL at the file's start", u'\0' + List(u"Lease"), "",
         "line 1 holds a NUL byte, which no text may hold"},
        {"a NUL in the title", List(std::u16string(u"Le\0ase", 6)), "",
         "line 5 holds a NUL byte, which no text may hold"},
        // The earlier writer wrote UTF-8 only: a bare "&" is refused in
        // UTF-16, and named, not the tag after it.
        {"a bare \"&\" before the end tag", List(u"Smith&co"), "",
         "the \"&\" on line 5 begins no entity or character reference"},
        {"a bare \"&\" before a blank", List(u"Smith & Co"), "",
         "the \"&\" on line 5 begins no entity or character reference"},
    };
    const TempFolder folder;
    for (const Form& form : kForms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.name) + ": " + c.what);
            ExpectRefusedAndKept(folder / "list.plist", Bytes(c.text, form) + c.extra, c.reason);
        }
    }
}

TEST(PlistUtf16, ASurrogatePairReadsAsItsCharacter)
{
    const TempFolder folder;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        // U+1F600 and U+10070, the character the parser once made of D800 "p".
        WriteFile(folder / "list.plist", Bytes(List(u"a\xD83D\xDE00z\xD800\xDC70"), form));
        plist doc(folder / "list.plist");
        ASSERT_FALSE(doc.error) << doc.errorMessage;
        EXPECT_EQ(doc.root().GetString("Title"), "a\xF0\x9F\x98\x80z\xF0\x90\x81\xB0");
    }
}

// A file that is no UTF-16 but begins with a NUL byte is read as the bytes
// it is, where the parser would take it for UTF-16 and find its declaration
// no well-formed tag.
TEST(PlistUtf16, AFileThatBeginsWithANulByteIsNoUtf16)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                             "<dict>\n</dict>\n</plist>\n";
    EXPECT_TRUE(PlistUtf16::Is(Bytes(u"<?xml", kForms[3])));
    EXPECT_TRUE(PlistUtf16::Is(Bytes(u"<?xml", kForms[2])));
    EXPECT_FALSE(PlistUtf16::Is(text));
    const TempFolder folder;
    for (const std::string& bytes : {std::string(1, '\0') + text, text.substr(0, 1) + '\0' + text.substr(1)}) {
        EXPECT_FALSE(PlistUtf16::Is(bytes));
        WriteFile(folder / "list.plist", bytes);
        plist doc(folder / "list.plist");
        EXPECT_TRUE(doc.malformed);
        EXPECT_EQ(doc.errorMessage, "line 1 holds a NUL byte, which no text may hold");
    }
}

} // namespace
