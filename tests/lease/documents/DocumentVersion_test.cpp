// Which document versions are newer than the one the program writes: only a
// refusal of such a document speaks of a newer version.
#include "LeaseDocumentTestSupport.h"

#include "lease/documents/DocumentVersion.h"
#include "lease/documents/LeaseDocumentFile.h"
#include "texts/FileAlertTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace LeaseDocTest;
using PlistTest::ReadFile;
using PlistTest::WriteFile;
using TestFiles::TempFolder;

TEST(DocumentVersion, ComparesNumbersByValueAndAStageBeforeItsRelease)
{
    const struct
    {
        const char* read;
        bool newer;
    } cases[] = {
        {"2.0.0b1", false}, {"2.0.0b2", true},  {"2.0.0", true},  {"2.0", true},
        {"2.0.0a9", false}, {"1.9.9", false},   {"2.0.1b1", true}, {"2.10", true},
        {"10", true},       {"", false},        {"new", false},   {"1.0.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentVersion::IsNewer(c.read, "2.0.0b1"), c.newer) << c.read;
}

// A step schedule without the rows of its steps refuses the document: with
// a version of its own newer than the program's, the refusal says the
// document may come from a newer version; otherwise it gives the reason
// alone.
TEST(DocumentVersion, OnlyANewerDocumentIsSaidToPerhapsComeFromANewerVersion)
{
    const std::string whole = ReadFile(Fixture("complete-lease.qwkv"));
    const std::string steps = "<key>StepDownPmts</key>\n\t\t<dict>\n\t\t\t<key>Steps</key>\n"
                              "\t\t\t<integer>0</integer>";
    ASSERT_NE(whole.find(steps), std::string::npos);
    const std::string reason =
        "\"lease.qwkv\" cannot be read: its step schedules lack the rows of their steps.";
    for (const auto& [version, said] :
         {std::pair("2.0.0b1", reason), std::pair("3.0", FileAlertTexts::RefusedByReader(reason))}) {
        SCOPED_TRACE(version);
        std::string text = whole;
        text.replace(text.find(steps), steps.size(),
                     "<key>StepDownPmts</key>\n\t\t<dict>\n\t\t\t<key>Steps</key>\n"
                     "\t\t\t<integer>2</integer>");
        text.replace(text.find("<string>2.0.0b1</string>"), 24,
                     "<string>" + std::string(version) + "</string>");
        TempFolder dir;
        WriteFile(dir / "lease.qwkv", text);
        CFLeaseRecord lease;
        std::unique_ptr<plist> doc;
        std::string error;
        EXPECT_FALSE(LeaseDocumentFile::OpenPlist(dir / "lease.qwkv", lease, TestDefaults(), doc,
                                                  error));
        EXPECT_EQ(error, said);
    }
}

} // namespace
