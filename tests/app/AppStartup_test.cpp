// Starting the application: the ordered start-up, the first window, the
// settings it prepares.
#include "AppTestSupport.h"

#include "app/HelpBook.h"
#include "core/cashflow/PrintSelections.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/sound/MSounds.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/MacPADConstants.h"
#include "ui/controls/MGraphics.h"
#include "ui/shell/MenuMnemonics.h"

#include <QMenu>

namespace {

using TestFiles::ReadFile;
using TestFiles::WriteFile;

// A preference file that differs from the defaults in its print selections
// and in the update check.
// `folder` is the user's configuration folder, or the data folder where
// earlier versions kept the file.
void WritePreferenceFile(const std::filesystem::path& folder, bool checkForUpdates)
{
    // Makes the missing parent folders as well and accepts ones that already exist, so a test can
    // write a file under both "config" and "data".
    std::filesystem::create_directories(folder / "Kestrane");
    WriteFile(folder / "Kestrane" / "KestranePreferences.plist",
              std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>PrefsVersion</key>
	<string>2.0.0</string>
	<key>Updates</key>
	<dict>
		<key>CheckForUpdates</key>
		<)") +
                  (checkForUpdates ? "true" : "false") + R"(/>
	</dict>
	<key>Printing</key>
	<dict>
		<key>Title</key>
		<dict>
			<key>Print</key>
			<false/>
		</dict>
		<key>Note</key>
		<dict>
			<key>Print</key>
			<true/>
		</dict>
	</dict>
</dict>
</plist>
)");
}

TEST_F(AppTest, StartsInTheOrderOfItsStepsAndOpensOneUntitledWindow)
{
    // With the check on, "WCheckForUpdates.Check" becomes the last entry of the trace; with it
    // off, the start-up would end one step earlier.
    WritePreferenceFile(folder.path() / "config", true);
    MakeApp();
    std::vector<std::string> trace;
    std::vector<WLease*> windows;
    QString title;
    // Everything is copied out while the event loop runs, because RunApp quits as soon as this
    // returns. Afterwards only the number of windows is used: the pointers are not followed, which
    // is why the title is read here.
    RunApp([&] {
        trace = app->StartupTrace();
        windows = app->LeaseWindows();
        if (!windows.empty())
            title = Title(windows.front());
    });
    // The whole list is compared, so a step added, dropped or moved fails the test. Reading the
    // preferences has to come after the print defaults, or the defaults would overwrite what the
    // file says.
    EXPECT_EQ(
        trace,
        (std::vector<std::string> {
            "MDates.SetupToday", "SetupArrays", "MGraphics.SetupPictures", "MSounds.SetupSounds",
            "MLocalizedStrings.ReadLocalizedStrings", "PrefsPanePrint.SetupDefaultsPrint",
            "MPreferences.ReadPreferences", "SetupHelpMenu",
            "MNumberFormatting.SetupNumberFormatting", "SetupSystemDateFormat",
            "MCarbonDeclares.AppleHelpRegisterHelpBook", "WCheckForUpdates.Check"}));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(title, "untitled");
    EXPECT_EQ(app->CreatedDocumentCount, 1);
    // The fixture's transport counts the request and never answers it, so one request must leave
    // neither an alert nor a message behind.
    EXPECT_EQ(updateRequests, 1);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(alerts.messages.empty());
}

TEST_F(AppTest, ThePreferenceFileOverridesThePrintDefaults)
{
    // The defaults first, then the file: what the file names wins, the rest
    // keeps its default.
    WritePreferenceFile(folder.path() / "config", false);
    StartApp();
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kTitle]);
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kNote]);
    // The file has no entry for this item or the next two, so their values are the defaults. The
    // last one is off by default, which shows that the file's reader does not simply switch
    // missing items on.
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kDate]);
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kAmortization]);
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kPreparedBy]);
    // With the update check off, the start-up ends with the help book.
    EXPECT_EQ(app->StartupTrace().back(), "MCarbonDeclares.AppleHelpRegisterHelpBook");
    EXPECT_EQ(updateRequests, 0);
}

TEST_F(AppTest, TheStartUpPreparesTheUsersFormatsAndTheHelp)
{
    StartApp();
    EXPECT_GT(MDates::gToday, 0);
    // The format comes from the British locale source that MakeApp sets before Event_Open runs,
    // not from the machine the test runs on.
    EXPECT_EQ(MDates::gSystemFormat, "[dd/mm/yyyy]");
    EXPECT_EQ(MDates::gLastSystemFormat, "[dd/mm/yyyy]");
    EXPECT_EQ(MNumberFormatting::gDecSep, ".");
    EXPECT_TRUE(HelpBook::IsRegistered());
    EXPECT_FALSE(HelpBook::PageOf("stToc").empty());
    EXPECT_TRUE(std::filesystem::is_directory(app->DataFolder()));
    // Settings live in the configuration folder ($XDG_CONFIG_HOME).
    EXPECT_EQ(app->DataFolder(), folder.path() / "config" / "Kestrane");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(AppTest, APreferenceFileLeftInTheDataFolderCarriesOnAndStaysThere)
{
    const std::filesystem::path old =
        folder.path() / "data" / "Kestrane" / "KestranePreferences.plist";
    WritePreferenceFile(folder.path() / "data", false);
    // Read before the start, so that the comparison at the end would show a rewrite of the old
    // file as well as its removal.
    const std::string oldContent = ReadFile(old);
    StartApp();
    // Without a file the check is on and the note is not printed, so these two values can only
    // have come from the file in the data folder.
    EXPECT_FALSE(MacPADConstants::gCheckForUpdates);
    EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kNote]);
    EXPECT_EQ(updateRequests, 0);
    const std::filesystem::path moved =
        folder.path() / "config" / "Kestrane" / "KestranePreferences.plist";
    // StartApp neither enters the event loop nor quits, so the file in the configuration folder
    // must have been written by the start-up itself and not by the saving at the end of a run.
    EXPECT_NE(ReadFile(moved).find("<key>CheckForUpdates</key>"), std::string::npos);
    EXPECT_EQ(ReadFile(old), oldContent);
}

// Removing the preference file is how a user starts afresh: the old one
// left in the data folder does not come back once the new folder is made.
TEST_F(AppTest, APreferenceFileRemovedFromTheConfigurationFolderGivesTheDefaults)
{
    WritePreferenceFile(folder.path() / "data", false);
    // Only the folder is made, with no file in it. Its existence alone must keep the old file from
    // being picked up.
    std::filesystem::create_directories(folder.path() / "config" / "Kestrane");
    StartApp();
    // The old file says the opposite of the default for both settings, so reading it would turn
    // both expectations around.
    EXPECT_TRUE(MacPADConstants::gCheckForUpdates);
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kNote]);
}

TEST_F(AppTest, APreferenceFileInTheConfigurationFolderWinsOverAnOldOne)
{
    // The two files differ only in the update check: on in the data folder, off in the
    // configuration folder. That setting therefore tells which of them was used.
    WritePreferenceFile(folder.path() / "data", true);
    WritePreferenceFile(folder.path() / "config", false);
    const std::filesystem::path old =
        folder.path() / "data" / "Kestrane" / "KestranePreferences.plist";
    const std::string oldContent = ReadFile(old);
    StartApp();
    EXPECT_FALSE(MacPADConstants::gCheckForUpdates);
    EXPECT_EQ(ReadFile(old), oldContent);
}

TEST_F(AppTest, EveryWindowShowsTheHelpMenuFilledAtStartUp)
{
    StartApp();
    std::vector<QString> captions;
    const QMenu* help =
        Menu::LookupMenu(app->LeaseWindows().front()->menuBar(), QStringLiteral("HelpMenu"));
    ASSERT_NE(help, nullptr);
    // Separators have no caption to compare, so they stand as "-". Caption is applied to the other
    // texts so that the expected list can hold plain names.
    for (const QAction* item : help->actions())
        captions.push_back(item->isSeparator() ? QStringLiteral("-") : MenuMnemonics::Caption(item->text()));
    EXPECT_EQ(captions,
              (std::vector<QString> {"Getting Started", "Setup", "Results", "Currencies", "Menus",
                                     "Version History", "-", "Email Support", "Quenlow Web Site",
                                     "-", "Check for Updates...", "About Kestrane"}));
}

TEST_F(AppTest, AMissingHelpBookIsReportedAndTheStartUpGoesOn)
{
    // Resources without a "help" folder.
    const TestFiles::TempFolder resources;
    // Replaces the value set by the fixture's constructor, and must do so before StartApp makes
    // the application. Being declared after the folder, it is destroyed first, while the folder it
    // names still exists.
    const ScopedEnvironment elsewhere("KESTRANE_RESOURCES", resources.path().c_str());
    StartApp();
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts.front().alert.explanation, "Help was not successfully registered.");
    EXPECT_FALSE(HelpBook::IsRegistered());
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

TEST_F(AppTest, AReturnFromTheBackgroundRereadsTheUsersFormats)
{
    StartApp();
    // Only the source changes here. The formats taken at start-up stay British until something
    // reads them again, which the next expectations rely on.
    app->SetLocaleSource([] { return QLocale(QLocale::German, QLocale::Germany); });
    // Without a deactivation before it, an activation re-reads nothing.
    app->Event_Activate();
    EXPECT_EQ(MDates::gSystemFormat, "[dd/mm/yyyy]");
    EXPECT_EQ(MNumberFormatting::gDecSep, ".");

    // Emptied so that the values expected below can only have been stored by Event_Deactivate.
    MNumberFormatting::gLastDecSep.clear();
    MNumberFormatting::gLastThouSep.clear();
    app->Event_Deactivate();
    EXPECT_TRUE(MGlobalsAndConstants::gDeactivated);
    // The separators of the moment the application went to the background.
    EXPECT_EQ(MNumberFormatting::gLastDecSep, ".");
    EXPECT_EQ(MNumberFormatting::gLastThouSep, ",");
    // The return makes the German formats current. The last separators keep "." and "," from
    // before the switch, while the last date format already follows the new one.
    app->Event_Activate();
    EXPECT_FALSE(MGlobalsAndConstants::gDeactivated);
    EXPECT_EQ(MDates::gSystemFormat, "[dd.mm.yyyy]");
    EXPECT_EQ(MDates::gLastSystemFormat, "[dd.mm.yyyy]");
    EXPECT_EQ(MNumberFormatting::gDecSep, ",");
    EXPECT_EQ(MNumberFormatting::gThouSep, ".");
    EXPECT_EQ(MNumberFormatting::gLastDecSep, ".");
    EXPECT_EQ(MNumberFormatting::gLastThouSep, ",");
    // A second departure stores the separators now in use, so the last pair turns from "." and ","
    // into "," and ".".
    app->Event_Deactivate();
    EXPECT_EQ(MNumberFormatting::gLastDecSep, ",");
    EXPECT_EQ(MNumberFormatting::gLastThouSep, ".");
}

TEST_F(AppTest, QuittingWritesThePreferences)
{
    MakeApp();
    const std::filesystem::path file =
        folder.path() / "config" / "Kestrane" / "KestranePreferences.plist";
    // Changed from inside the event loop, after the start-up has set the check to its default of
    // on. A false in the file therefore shows that quitting saved the current value.
    RunApp([] { MacPADConstants::gCheckForUpdates = false; });
    const std::string written = ReadFile(file);
    const std::string key = "<key>CheckForUpdates</key>";
    const std::size_t at = written.find(key);
    ASSERT_NE(at, std::string::npos);
    // Skips the line break and tabs between the key and its value. The 8 in the comparison is the
    // length of "<false/>", so whatever follows the value does not matter.
    const std::size_t value = written.find_first_not_of(" \t\n", at + key.size());
    EXPECT_EQ(written.compare(value, 8, "<false/>"), 0) << written;
}

TEST_F(AppTest, QuittingReleasesTheSoundAndTheInterfacePictures)
{
    MakeApp();
    bool loaded = false;
    RunApp([&loaded] {
        // Without this look during the run, the null pictures expected below would also be found
        // if nothing had ever been loaded.
        loaded = MSounds::pop.has_value() && !MGraphics::gButtonComputeOptions.isNull() &&
            !MGraphics::gAppIcon.isNull();
    });
    EXPECT_TRUE(loaded);
    // The application object still exists here, since the fixture destroys it only at the end of
    // the test. The release must therefore happen before Run returns, not in the destructor.
    EXPECT_FALSE(MSounds::pop.has_value());
    for (const QImage* sheet :
         {&MGraphics::gButtonComputeOptions, &MGraphics::gFlags, &MGraphics::gAppIcon,
          &MGraphics::gPaymentTypeIcons, &MGraphics::gRectangleButton, &MGraphics::gRoundButton,
          &MGraphics::gPrinterPng, &MGraphics::gUpdatesPng, &MGraphics::gGearPng})
        EXPECT_TRUE(sheet->isNull());
}

TEST_F(AppTest, TheLastWindowClosedEndsTheRun)
{
    MakeApp();
    // A zero timer fires once Run has entered its event loop, by which time the start-up has made
    // the window. RunApp is not used because it would call quit itself and hide what is tested.
    QTimer::singleShot(0, app.get(), [this] {
        for (WLease* window : app->LeaseWindows())
            window->close();
    });
    // Ends by itself; a run that went on would time the test out.
    EXPECT_EQ(app->Run(), 0);
}

TEST_F(AppTest, TheStartUpProbeReportsTheFirstWindowAndQuits)
{
    MakeApp({"--startup-probe"});
    testing::internal::CaptureStdout();
    // Run is called directly, without RunApp's quit, so the probe option has to end the program by
    // itself.
    const int code = app->Run();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(printed.find("resources: "), std::string::npos);
    EXPECT_NE(printed.find("first-window-shown\n"), std::string::npos);
}

} // namespace
