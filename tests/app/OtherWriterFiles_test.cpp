// Files that other tools have appended to after the property list's end, as
// a user meets them: a lease document opens with its lease, the preference
// file keeps its settings and Open Recent, and a file cut before its
// elements close is refused, with that reason.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "prefs/MPreferences.h"
#include "prefs/RecentMenuList.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

namespace {

namespace fs = std::filesystem;

class OtherWriterFiles : public AppTest
{
};

// What other tools leave after the closing tag.
const std::pair<const char*, std::string> kAfterTheRoot[] = {
    {"white space", " \n\t\r\n\n"},
    {"a comment", "<!-- checked by the backup tool -->\n"},
    {"a processing instruction", "<?x-sync revision=\"12\"?>\n"},
    {"NUL bytes", std::string(4, '\0')},
};

} // namespace

TEST_F(OtherWriterFiles, ALeaseDocumentWithTextAfterItsEndOpensWithItsLease)
{
    StartApp();
    const std::string whole = TestFiles::ReadFile(SaveLease("whole.qwkv"));
    int n = 0;
    for (const auto& [what, after] : kAfterTheRoot) {
        SCOPED_TRACE(what);
        const fs::path file = folder.path() / ("appended-" + std::to_string(++n) + ".qwkv");
        TestFiles::WriteFile(file, whole + after);
        alerts.alerts.clear();
        app->OpenNewDocument(file);
        EXPECT_TRUE(alerts.alerts.empty());
        WLease* window = app->LeaseWindows().front();
        ASSERT_EQ(window->GetDocFile(), file);
        EXPECT_EQ(window->windowDocument().model().lease.value[LeaseSlot::kRate], 10);
        EXPECT_FALSE(window->windowDocument().IsModified());
    }
    // Cut before its root closes, or before its <plist> element does, it is
    // refused for that: XML reads no element left open.
    const fs::path unclosedPlist = folder.path() / "no-plist-end.qwkv";
    TestFiles::WriteFile(unclosedPlist, whole.substr(0, whole.rfind("</plist>")));
    const fs::path cut = folder.path() / "cut.qwkv";
    TestFiles::WriteFile(cut, whole.substr(0, whole.rfind("</dict>")) + "<!-- x -->\n");
    for (const auto& [file, open] :
         {std::pair(unclosedPlist, std::string("<plist>")), std::pair(cut, std::string("<dict>"))}) {
        alerts.alerts.clear();
        app->OpenNewDocument(file);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        const std::string& explanation = alerts.alerts[0].alert.explanation;
        EXPECT_NE(explanation.find("\"" + file.filename().string() + "\" is damaged: the file ends on line "),
                  std::string::npos)
            << explanation;
        EXPECT_NE(explanation.find("before the " + open + " opened on line "), std::string::npos)
            << explanation;
    }
}

TEST_F(OtherWriterFiles, APreferenceFileWithTextAfterItsEndKeepsItsSettingsAndOpenRecent)
{
    const fs::path lease = SaveLease("lease.qwkv");
    const fs::path prefs = folder.path() / "config" / "Kestrane" / "KestranePreferences.plist";
    for (const auto& [what, after] : kAfterTheRoot) {
        SCOPED_TRACE(what);
        // A run that opens a document, sets quarterly compounding and quits.
        StartApp();
        app->OpenNewDocument(lease);
        MGlobalsAndConstants::gCPY = 4;
        ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        app.reset();
        ASSERT_EQ(RecentMenu::List.size(), 1u);
        TestFiles::WriteFile(prefs, TestFiles::ReadFile(prefs) + after);

        // The next run reads the file as it is.
        MGlobalsAndConstants::gCPY = 12;
        RecentMenu::ListRemoveAll();
        alerts.alerts.clear();
        alerts.messages.clear();
        StartApp();
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_TRUE(alerts.messages.empty());
        EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
        EXPECT_EQ(RecentMenu::List.size(), 1u);
        EXPECT_FALSE(fs::exists(prefs.string() + std::string(MPreferences::kUnreadableSuffix)));
        app.reset();
    }
}
