// The reader and the writer agree on files made by other means: what a file
// reads as is what a save writes, the saved file is one that other readers
// take, and reading it again gives the same tree.
#include "support/PatchedBinaryList.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedPlist.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace PlistTest;

namespace {

const std::string kStandardHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

const std::string kBody = "<dict>\n\t<key>a</key>\n\t<string>x</string>\n</dict>\n</plist>\n";

// Loads `text` from a file, saves it over the file, and checks that the save
// is taken by libplist, and that loading and saving it again changes nothing.
// The text of the first save.
std::string SavedTwice(const std::string& text, const std::string& what)
{
    TempFolder dir;
    const fs::path file = dir / "other.plist";
    WriteFile(file, text);
    plist first(file);
    EXPECT_FALSE(first.error) << what << ": " << first.errorMessage;
    EXPECT_TRUE(first.Save()) << what;
    const std::string saved = ReadFile(file);
    EXPECT_TRUE(LibplistAccepts(saved)) << what << ":\n" << saved;
    plist second(file);
    EXPECT_TRUE(second.Save()) << what;
    EXPECT_EQ(ReadFile(file), saved) << what;
    return saved;
}

} // namespace

// A key holding a control character was once read without it, so that
// "a\x01" was the key "a" and answered for it. XML cannot carry the
// character, so the key is refused, in either form, with its place. (A raw
// one in a value is the earlier writer's and is left out as before.)
TEST(PlistReadWriteAgreement, AKeyThatAControlCharacterWouldMakeAnotherKeyIsRefused)
{
    TempFolder dir;
    const std::string xml = kStandardHeader +
        "<dict>\n\t<key>a</key>\n\t<string>1</string>\n"
        "\t<key>a\x01</key>\n\t<string>2</string>\n</dict>\n</plist>\n";
    ExpectRefusedAndKept(dir / "keys.plist", xml,
                         "line 7 holds the character U+0001, which XML does not allow");

    plist tree;
    tree.root().SetString("a", "1");
    tree.root().SetString("aX", "2");
    const PatchedBinaryList::List binary = PatchedBinaryList::Patched(
        tree.root(), PatchedBinaryList::Ascii("aX"), PatchedBinaryList::Ascii("a\001"));
    ExpectRefusedAndKept(dir / "keys.bplist", binary.bytes,
                         "the ASCII string at offset " + std::to_string(binary.at) +
                             " holds the character U+0001, which no text may hold");

    // A key or a text given such a character is written, in either form,
    // without it, so that the file reads.
    plist given;
    given.root().SetString("b\x02", "x\x01y\xEF\xBF\xBE");
    std::string written;
    std::string problem;
    ASSERT_TRUE(PlistBinary::Write(given.root(), written, problem)) << problem;
    plist fromBinary;
    ASSERT_TRUE(PlistBinary::Read(written, fromBinary.root()));
    EXPECT_EQ(fromBinary.XmlText(), given.XmlText());
    EXPECT_EQ(fromBinary.root().EntryAt(0).key, "b");
    EXPECT_EQ(fromBinary.root().GetString("b"), "xy");
}

// Two keys that differ only in characters a file cannot hold would be
// written as one key held twice, and read back, one would answer for the
// other: the XML writer once wrote them so. Neither form is written, and
// the file stays as it was; a key a file held twice is one key, and saves.
TEST(PlistReadWriteAgreement, TwoKeysWrittenAlikeAreNotSaved)
{
    TempFolder dir;
    const std::string before = kStandardHeader + kBody;
    struct Case
    {
        const char* what;
        std::function<void(plistDict& root)> give;
        const char* written;
    };
    const Case cases[] = {
        {"in the root", [](plistDict& root) { root.SetString("a\x01", "2"); }, "a"},
        {"differing in letter case too", [](plistDict& root) { root.SetString("A\x1F", "2"); },
         "A"},
        {"in a nested dictionary",
         [](plistDict& root) {
             plistDict& inner = root.child("Inner");
             inner.SetString("k", "1");
             inner.SetString("k\xEF\xBF\xBF", "2");
         },
         "k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "keys.plist";
        WriteFile(file, before);
        plist tree(file);
        ASSERT_FALSE(tree.error) << tree.errorMessage;
        c.give(tree.root());
        std::string problem;
        EXPECT_FALSE(tree.BinaryFormHolds(&problem));
        const std::string reason = std::string("the key \"") + c.written +
            "\" stands for two keys that differ only in characters a property list cannot hold";
        EXPECT_EQ(problem, reason);
        EXPECT_FALSE(tree.Save());
        EXPECT_EQ(tree.errorMessage,
                  "Could not save " + fs::absolute(file).string() + ": " + reason);
        EXPECT_EQ(ReadFile(file), before);
    }
}

TEST(PlistReadWriteAgreement, TextsAreReadAsTheyAreWritten)
{
    TempFolder dir;
    // Bytes that are no UTF-8 refuse the file, with their line.
    WriteFile(dir / "bytes.plist",
              kStandardHeader + "<dict>\n\t<key>Mac\x8E</key>\n\t<string>caf\xE9</string>\n</dict>\n</plist>\n");
    plist notUtf8(dir / "bytes.plist");
    EXPECT_TRUE(notUtf8.malformed);
    EXPECT_EQ(notUtf8.errorMessage, "line 5 holds the byte 8E, which is no UTF-8 text");

    // Raw control characters in a value, which the earlier writer wrote as
    // they stood, are left out; a save writes the texts as they read.
    WriteFile(dir / "texts.plist",
              kStandardHeader +
                  "<dict>\n\t<key>Mac</key>\n\t<string>caf\x01\x02</string>\n"
                  "\t<key>ref</key>\n\t<string>x&#9;</string>\n"
                  "\t<key>flag</key>\n\t<boolean>Yes</boolean>\n</dict>\n</plist>\n");
    plist doc(dir / "texts.plist");
    EXPECT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(doc.root().EntryAt(0).key, "Mac");
    EXPECT_EQ(doc.root().GetString("Mac"), "caf");
    EXPECT_EQ(doc.root().GetString("ref"), "x\t");
    EXPECT_EQ(doc.root().EntryAt(2).value, "false");
    const std::string saved = SavedTwice(ReadFile(dir / "texts.plist"), "texts");
    EXPECT_NE(saved.find("\t<string>caf</string>\n"), std::string::npos) << saved;
}

// A header that is not well-formed refuses the file, with its reason: the
// parser reads the header as it reads the rest.
TEST(PlistReadWriteAgreement, ADamagedHeaderIsRefused)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?\n<plist version=\"1.0\">\n",
         "the processing instruction opened on line 1 is not closed"},
        {"a line of text\n<plist version=\"1.0\">\n", "Not a plist file"},
        {"<?xml version=\"1.0\"?>\n<!-- a comment without its end\n<plist version=\"1.0\">\n",
         "the comment opened on line 2 is not closed"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY e \"e\">]>\n<plist version=\"1.0\">\n",
         "the document type declares the entity \"e\" on line 2, which a property list may not "
         "declare"},
        {"<?xml version=\"1.0\"?>\n<plist version=\"1.0\" version=\"2\">\n",
         "the tag \"<plist version=\"1.0\" version=\"2\">\" on line 2 holds an attribute twice"},
    };
    for (const auto& [header, reason] : cases) {
        SCOPED_TRACE(header);
        TempFolder dir;
        WriteFile(dir / "damaged.plist", header + kBody);
        plist doc(dir / "damaged.plist");
        EXPECT_TRUE(doc.error);
        EXPECT_EQ(doc.errorMessage, reason);
        EXPECT_EQ(doc.root().count(), 0);
    }
}

// A file in another encoding is written in UTF-8, its declaration saying so.
TEST(PlistReadWriteAgreement, AFileInAnotherEncodingIsSavedInUtf8)
{
    const std::string header = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<plist version=\"1.0\">\n";
    const std::string saved =
        SavedTwice(header + "<dict>\n\t<key>a</key>\n\t<string>caf\xE9</string>\n</dict>\n</plist>\n",
                   "Latin-1");
    EXPECT_EQ(saved, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                     "<dict>\n\t<key>a</key>\n\t<string>caf\xC3\xA9</string>\n</dict>\n</plist>\n");
}

TEST(PlistReadWriteAgreement, ACleanHeaderOfAnotherWriterIsKept)
{
    const std::string cases[] = {
        kStandardHeader,
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n",
        "<?xml version='1.0' encoding='utf-8' standalone='no'?>\n<!-- made by hand -->\n"
        "<!DOCTYPE plist SYSTEM \"plist.dtd\">\n<plist version=\"1.0\" >\n",
        "<plist>\n",
    };
    for (const std::string& header : cases)
        EXPECT_EQ(SavedTwice(header + kBody, header), header + kBody) << header;
}

TEST(PlistReadWriteAgreement, ElementsOfOtherNamesAreWrittenBackWithTheirNames)
{
    // No standard reader knows these names, so the file is not checked
    // against one; it must read back to the same text.
    const std::string body = "<dict>\n\t<key>a</key>\n\t<strin>x</strin>\n"
                             "\t<key>b</key>\n\t<integr>2</integr>\n"
                             "\t<key>c</key>\n\t<array>\n\t\t<colour/>\n\t</array>\n"
                             "\t<key>d</key>\n\t<String>y</String>\n</dict>\n</plist>\n";
    TempFolder dir;
    const fs::path file = dir / "other.plist";
    WriteFile(file, kStandardHeader + body);
    plist first(file);
    EXPECT_FALSE(first.error) << first.errorMessage;
    ASSERT_TRUE(first.Save());
    const std::string saved = ReadFile(file);
    // An empty element is written open and closed; a known name takes the
    // writer's own spelling.
    EXPECT_EQ(saved,
              kStandardHeader +
                  "<dict>\n\t<key>a</key>\n\t<strin>x</strin>\n"
                  "\t<key>b</key>\n\t<integr>2</integr>\n"
                  "\t<key>c</key>\n\t<array>\n\t\t<colour></colour>\n\t</array>\n"
                  "\t<key>d</key>\n\t<string>y</string>\n</dict>\n</plist>\n");
    plist second(file);
    EXPECT_FALSE(second.error);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(ReadFile(file), saved);
}

TEST(PlistReadWriteAgreement, ARealThatIsNoNumberKeepsItsTextThroughTheBinaryForm)
{
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "nan", plist_new_real(std::numeric_limits<double>::quiet_NaN()));
    plist_dict_set_item(dict, "inf", plist_new_real(-std::numeric_limits<double>::infinity()));
    char* out = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &out, &length);
    plist_free(dict);
    ASSERT_NE(out, nullptr);
    const std::string bytes(out, length);
    plist_to_bin_free(out);

    plist read;
    ASSERT_TRUE(PlistBinary::Read(bytes, read.root()));
    std::string written;
    std::string problem;
    ASSERT_TRUE(PlistBinary::Write(read.root(), written, problem)) << problem;
    plist again;
    ASSERT_TRUE(PlistBinary::Read(written, again.root()));
    EXPECT_EQ(again.XmlText(), read.XmlText());
    EXPECT_EQ(again.root().GetString("inf"), "-inf");
}
