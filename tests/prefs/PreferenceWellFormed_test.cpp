// A preference file in any well-formed layout is read and never set aside,
// as libplist reads it: the root on the <plist> element's line, the whole
// file on one line, indented by blanks. Such a file was once set aside, and
// after Quit the settings it held were gone. A file that is not well formed
// is set aside as every unreadable file is, and the message says why.
#include "PrefsTestSupport.h"

#include "support/LibplistVerdict.h"

#include "support/PatchedBinaryList.h"
#include "support/XmlFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace PrefsTest;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

class PreferenceWellFormed : public PreferencesTest
{
protected:
    // A file holding a compounding of 4, percentages to 3 decimals and nine
    // recent documents, as the program writes it.
    std::string Written()
    {
        StartUp();
        MGlobalsAndConstants::gCPY = 4;
        MNumberFormatting::gPercentageRounding = 3;
        for (int i = 0; i < 9; ++i) {
            const fs::path doc = documents.path() / ("lease " + std::to_string(i) + ".qwkv");
            WriteFile(doc, "lease");
            RecentMenu::AddRecentMenuItem(doc.string());
        }
        EXPECT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        const std::string text = ReadFile(PrefsFile());
        ResetToProgramLoad();
        return text;
    }

    fs::path Kept() const { return Folders().dataFolder / "KestranePreferences.plist.unreadable"; }

    TestFiles::TempFolder documents;
};

TEST_F(PreferenceWellFormed, AFileInAnyWellFormedLayoutIsReadAndKeptAfterQuit)
{
    const std::string lines = Written();
    std::string rootOnPlistLine = lines;
    rootOnPlistLine.replace(rootOnPlistLine.find(">\n<dict>\n"), 2, ">");
    std::string oneLine;
    for (const char c : lines)
        if (c != '\n' && c != '\t')
            oneLine += c;
    std::string blanks;
    for (const char c : lines)
        blanks += c == '\t' ? std::string("  ") : std::string(1, c);

    for (const auto& [layout, bytes] :
         {std::pair("the root on the plist element's line", rootOnPlistLine),
          std::pair("one line", oneLine), std::pair("indented by blanks", blanks)}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(LibplistAccepts(bytes));
        StartUpOn(bytes);
        EXPECT_TRUE(reporter.shown.empty());
        EXPECT_FALSE(fs::exists(Kept()));
        EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
        EXPECT_EQ(MNumberFormatting::gPercentageRounding, 3);
        EXPECT_EQ(RecentMenu::List.size(), 9u);

        // Quit saves them, and the next start reads them again.
        ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        StartUpOn(ReadFile(PrefsFile()));
        EXPECT_TRUE(reporter.shown.empty());
        EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
        EXPECT_EQ(MNumberFormatting::gPercentageRounding, 3);
        EXPECT_EQ(RecentMenu::List.size(), 9u);
    }
}

TEST_F(PreferenceWellFormed, AFileThatIsNotWellFormedIsSetAsideWithItsReason)
{
    const std::string lines = Written();
    const auto inserted = [&lines](const std::string& after, const std::string& text) {
        return XmlFaults::InsertedAfter(lines, after, text);
    };
    // The line of the compounding's key.
    const std::size_t cpy = XmlFaults::LineOf(lines, lines.find("<key>CPY</key>"));
    const std::pair<std::string, std::string> damaged[] = {
        {inserted("<key>ComputeOptions</key>\n\t<dict>\n", "</dict>\n"), "the <key> on line"},
        {inserted("<key>ComputeOptions</key>\n", "\t<key>Orphan</key>\n"),
         "the key \"ComputeOptions\" on line"},
        {inserted("</plist>\n", "<dict/>\n"), "\"<dict/>\" on line"},
        {inserted("<key>CPY</key>\n\t\t<integer>4", "</string>"),
         "the closing tag </string> on line"},
        // Left out, the earlier writer's control character would make
        // another number: a compounding of 14 where the file holds 1, 4.
        {inserted("<key>CPY</key>\n\t\t<integer>", "1\x01"),
         "line " + std::to_string(cpy + 1) +
             " holds the character U+0001, which XML does not allow"},
        // A number held as a string is judged as what the reader takes it
        // as (the later CPY answers).
        {inserted("<key>CPY</key>\n\t\t<integer>4</integer>\n",
                  "\t\t<key>CPY</key>\n\t\t<string>1\0012</string>\n"),
         "line " + std::to_string(cpy + 3) +
             " holds the character U+0001, which XML does not allow"},
    };
    for (const auto& [bytes, reason] : damaged) {
        SCOPED_TRACE(reason);
        StartUpOn(bytes);
        ASSERT_TRUE(fs::exists(Kept()));
        EXPECT_EQ(ReadFile(Kept()), bytes);
        EXPECT_EQ(Settings(), MissingKeySettings());
        ASSERT_EQ(reporter.shown.size(), 1u);
        const std::string& message = reporter.shown[0];
        EXPECT_EQ(message.rfind("The preferences could not be read: " + reason, 0), 0u)
            << message;
        EXPECT_NE(message.find("KestranePreferences.plist.unreadable"), std::string::npos)
            << message;
    }
}

// A binary preference file whose key or text a control character would
// change, were it left out, is set aside with the string's place: "CP\x01Y"
// holding 52 once set a compounding of 52, and a later "CPY\x01" took the
// place of "CPY".
TEST_F(PreferenceWellFormed, ABinaryFileWhoseKeyOrTextAControlCharacterWouldChangeIsSetAside)
{
    const fs::path xml = documents / "written.plist";
    WriteFile(xml, Written());
    // The program's writer writes no such character, so each is put in
    // place of one it wrote.
    struct Case
    {
        const char* what;
        std::function<void(plistDict& root)> edit;
        std::string written; // a string object written, its marker first
        std::string damaged; // what stands in its place
    };
    using PatchedBinaryList::Ascii;
    const Case cases[] = {
        {"a key that would be CPY",
         [](plistDict& root) {
             root.child("ComputeOptions").Remove("CPY");
             root.child("ComputeOptions").SetInteger("CPXY", 52);
         },
         Ascii("CPXY"), Ascii("CP\001Y")},
        {"a later key that would be CPY",
         [](plistDict& root) { root.child("ComputeOptions").SetInteger("CPYX", 52); },
         Ascii("CPYX"), Ascii("CPY\001")},
        {"a text holding a control character",
         [](plistDict& root) {
             root.child("Updates").SetString("CheckForUpdatesNewVersion", "2.1X");
         },
         Ascii("2.1X"), Ascii("2.1\001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist tree(xml);
        ASSERT_FALSE(tree.error) << tree.errorMessage;
        c.edit(tree.root());
        const PatchedBinaryList::List list =
            PatchedBinaryList::Patched(tree.root(), c.written, c.damaged);
        const std::string& bytes = list.bytes;
        StartUpOn(bytes);
        ASSERT_TRUE(fs::exists(Kept()));
        EXPECT_EQ(ReadFile(Kept()), bytes);
        EXPECT_EQ(Settings(), MissingKeySettings());
        ASSERT_EQ(reporter.shown.size(), 1u);
        EXPECT_EQ(reporter.shown[0].rfind("The preferences could not be read: the ASCII string at "
                                          "offset " +
                                              std::to_string(list.at) +
                                              " holds the character U+0001, which no text may "
                                              "hold. They were kept as",
                                          0),
                  0u)
            << reporter.shown[0];
    }
}

// A preference file whose USRule is written "< true/>": once read as no
// value, silently, and saved back malformed; now set aside with its reason.
TEST_F(PreferenceWellFormed, ABooleanWithABlankAfterItsBracketSetsTheFileAside)
{
    const std::string bytes = ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "readerfaults" /
                                       "R2-prefs-usrule-space-true.plist");
    StartUpOn(bytes);
    ASSERT_TRUE(fs::exists(Kept()));
    EXPECT_EQ(ReadFile(Kept()), bytes);
    EXPECT_EQ(Settings(), MissingKeySettings());
    ASSERT_EQ(reporter.shown.size(), 1u);
    EXPECT_EQ(reporter.shown[0].rfind("The preferences could not be read: the \"<\" on line 40 is "
                                      "followed by a blank, so it begins no tag",
                                      0),
              0u)
        << reporter.shown[0];
}

// The damage every XML reader refuses alike (XmlFaults): the file is set
// aside, and the message gives the line and the reason; a file in another
// encoding is read and kept.
TEST_F(PreferenceWellFormed, EachXmlFaultSetsTheFileAsideWithItsReasonOrIsRead)
{
    const std::string lines = Written();
    for (const XmlFaults::Fault& fault : XmlFaults::Faults(lines)) {
        SCOPED_TRACE(fault.name);
        StartUpOn(fault.text);
        if (fault.reason.empty()) {
            EXPECT_TRUE(reporter.shown.empty());
            EXPECT_FALSE(fs::exists(Kept()));
            EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
            continue;
        }
        ASSERT_TRUE(fs::exists(Kept()));
        EXPECT_EQ(ReadFile(Kept()), fault.text);
        EXPECT_EQ(Settings(), MissingKeySettings());
        ASSERT_EQ(reporter.shown.size(), 1u);
        EXPECT_EQ(reporter.shown[0].rfind("The preferences could not be read: " + fault.reason, 0),
                  0u)
            << reporter.shown[0];
    }
}

} // namespace
