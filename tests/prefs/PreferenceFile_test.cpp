// The preference file: the first start, every key written and read back, and
// a file that holds what it should not.
#include "PrefsTestSupport.h"

#include "core/platform/WriteCalls.h"
#include "prefs/RecentMenuList.h"
#include "support/BinaryPlistBuilder.h"
#include "support/PlistTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using namespace PrefsTest;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

// Runs the reading and writing of preferences end to end on real files in test folders. A test
// first lays down a preference file, or none, then calls StartUp to load it, changes the program's
// globals and calls WritePreferences. Results are judged through the Settings() map, a fresh parse
// of the file or its raw bytes, and through the messages gathered in reporter.shown. The settings
// are globals, so they outlive a StartUp; a test that plays a second run calls StartUp again, in
// places after ResetToProgramLoad. Order matters: whatever the start is to find must be on disk
// before StartUp.
class PreferenceFile : public PreferencesTest
{
};

// Nothing is put in the data folder or the resources here, so the settings can only come from the
// values the code itself holds for missing keys.
TEST_F(PreferenceFile, FirstStartWithoutAnyFileTakesTheDefaultsAndWritesTheFile)
{
    StartUp();
    EXPECT_EQ(Settings(), MissingKeySettings());
    EXPECT_TRUE(RecentMenu::List.empty());
    // No write is asked for in this test, so the file must come from the start-up itself.
    EXPECT_TRUE(fs::exists(PrefsFile()));
    EXPECT_TRUE(reporter.shown.empty());
}

// Covers the two writes apart: the start-up copy is compared byte for byte, the later explicit
// write by parsing the file and looking for each key.
TEST_F(PreferenceFile, FirstStartCopiesTheDefaultFileAndQuitWritesEveryKey)
{
    // Must come before StartUp, which looks for the default file in the resources folder when the
    // data folder has none.
    ShipDefaultFile();
    StartUp();
    // The start-up save is a copy of what was loaded, in the engine's own form.
    EXPECT_EQ(ReadFile(PrefsFile()),
              ReadFile(resources.path() / MPreferences::kDefaultPreferencesFileName));
    EXPECT_EQ(Settings(), MissingKeySettings());

    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
    // Parsed anew from disk, so the checks below see what was stored and not the property list
    // held in memory.
    plist written(PrefsFile());
    ASSERT_FALSE(written.error);
    for (const auto& [path, value] : MissingKeySettings()) {
        // Splits a setting's path at its last slash: "ComputeOptions/Rounding/Amounts" gives the
        // dictionary "ComputeOptions/Rounding" and the key "Amounts". A path such as
        // "PrefsVersion" has no slash and belongs to the root.
        const std::size_t slash = path.rfind('/');
        plistDict& node = slash == std::string::npos
            ? written.root()
            : NodeAt(written.root(), path.substr(0, slash));
        // Also right without a slash: npos + 1 wraps round to 0, so substr returns the whole path
        // as the key.
        EXPECT_TRUE(node.Exists(path.substr(slash + 1))) << path;
    }
    // The title is stored under "Value", where the rate and the note have "Print", so it is
    // checked by itself.
    EXPECT_TRUE(NodeAt(written.root(), "Printing/Title").Exists("Value"));
    // No document was opened in this test, yet the list must still be written, and as an array.
    EXPECT_EQ(written.root().GetType("RecentMenuItems"), "array");
}

// Guards the shipped file against drifting from the defaults in the code: if a key were missing or
// held another value, saving the defaults into the loaded list would change its text.
TEST_F(PreferenceFile, TheShippedDefaultFileHoldsEveryKeyWithItsMissingKeyValue)
{
    ShipDefaultFile();
    StartUp();
    // Taken before SavePrefsToPlist, which changes this same list in place; afterwards there would
    // be nothing left to compare with.
    const std::string loaded = MPreferences::prefsPlist->XmlText();
    // Reading added nothing, and writing the defaults back changes nothing.
    EXPECT_EQ(loaded, ReadFile(PrefsFile()));
    MPreferences::SavePrefsToPlist();
    EXPECT_EQ(MPreferences::prefsPlist->XmlText(), loaded);
}

// A round trip through the file: the values set in the first run are the expectation for the
// second.
TEST_F(PreferenceFile, EveryKeyIsWrittenAndReadBack)
{
    StartUp();
    const fs::path document = data.path() / "lease.qwkv";
    TestFiles::WriteFile(document, "lease");
    RecentMenu::AddRecentMenuItem(document);
    // SetOtherValues changes the globals and returns what it set in the form Settings() uses, so
    // the two maps can be compared directly after the restart.
    const std::map<std::string, std::string> written = SetOtherValues();
    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();

    // A new run: every global starts over from its value at program load.
    ResetToProgramLoad();
    StartUp();

    EXPECT_EQ(Settings(), written);
    // The list holds entries in the form SaveInfo gives, not bare paths, so the expected entry is
    // built the same way.
    EXPECT_EQ(RecentMenu::List, std::vector<std::string> {RecentMenu::SaveInfo(document)});
    EXPECT_TRUE(reporter.shown.empty());
}

// The title is looked at from both sides: the global stays empty after the read, and the write
// must not carry that emptiness into the file.
TEST_F(PreferenceFile, AStoredPrintTitleStaysInTheFileAndReachesNoSetting)
{
    WritePrefsFile([](plistDict& root) {
        root.child("Printing").child("Title").SetString("Value", "Fleet leases");
    });
    StartUp();
    EXPECT_EQ(MPrinting::gPrintString[0], ""); // the title
    ASSERT_TRUE(MPreferences::WritePreferences());
    plist written(PrefsFile());
    // Were the empty global written out, the stored text would be lost here.
    EXPECT_EQ(NodeAt(written.root(), "Printing/Title").GetString("Value"), "Fleet leases");
}

// Tries an unknown key inside a section the program uses, and a whole section it does not use,
// since a write could lose either one separately.
TEST_F(PreferenceFile, KeysItDoesNotKnowStayInTheFile)
{
    WritePrefsFile([](plistDict& root) {
        root.child("General").SetString("Theme", "dark");
        root.child("Plugins").AddArray("Enabled");
        root.child("Plugins").child("Enabled").AppendString("amortization-chart");
    });
    StartUp();
    ASSERT_TRUE(MPreferences::WritePreferences());

    plist written(PrefsFile());
    EXPECT_EQ(written.root().child("General").GetString("Theme"), "dark");
    // Elements of an array are reached with their index as the key, so "0" is the first string
    // appended.
    EXPECT_EQ(written.root().child("Plugins").child("Enabled").GetString("0"),
              "amortization-chart");
}

// A value no pop-up offers is used as stored, and one of another kind as
// the property list's getter reads it; only a last-check time the calendar
// cannot show, and a section that is no dictionary, give way to the
// defaults.
TEST_F(PreferenceFile, AValueIsTakenWhenTheWindowShowsItElseTheValueStandingInForIt)
{
    // One row of the table: which element of a good file to spoil, how to do it, and what the
    // settings must then read.
    struct Case
    {
        const char* path; // the key's dictionary, "" for the root
        const char* key;
        // Called with the dictionary found under path and with key, on a file opened apart from
        // the running program's own list.
        std::function<void(plistDict&, const char*)> spoil;
        // A map, because one spoiled element can touch several settings: replacing the whole
        // "General" section by a text sends both LastPrefsPane and CopyFormat to their defaults.
        std::map<std::string, std::string> read; // the settings as read; "*" for the default
    };
    // The old element is removed first, so that the key ends up holding a string whatever kind
    // stood there before.
    const auto text = [](const char* t) {
        return [t](plistDict& node, const char* key) {
            node.Remove(key);
            node.SetString(key, t);
        };
    };
    const auto whole = [](double n) {
        return [n](plistDict& node, const char* key) {
            node.Remove(key);
            node.SetInteger(key, n);
        };
    };
    const auto real = [](double x) {
        return [x](plistDict& node, const char* key) { node.SetDouble(key, x); };
    };
    // Puts an empty array where a single value belongs. For the URL it reads as an empty text, not
    // as the default.
    const auto folder = [](plistDict& node, const char* key) {
        node.Remove(key);
        node.AddArray(key);
    };
    // Many rows come in pairs that mark a limit. DayCountConvention 13 gives way to the default
    // while 21 is kept; CPY takes 365 but PPY does not; a real 3 is good for Amounts but 2.5 is
    // not; the text "4" reads as 4 for PPY. Whoever changes which values are accepted must go
    // through both halves of a pair.
    const Case cases[] = {
        {"", "PrefsVersion", whole(2), {{"PrefsVersion", "*"}}},
        {"", "PrefsVersion", text("1.9"), {{"PrefsVersion", "1.9"}}},
        {"General", "LastPrefsPane", whole(3), {{"General/LastPrefsPane", "*"}}},
        {"General", "LastPrefsPane", whole(1), {{"General/LastPrefsPane", "1"}}},
        {"General", "CopyFormat", whole(6), {{"General/CopyFormat", "*"}}},
        {"General", "CopyFormat", text("2"), {{"General/CopyFormat", "2"}}},
        {"",
         "General",
         text("none"),
         {{"General/LastPrefsPane", "*"}, {"General/CopyFormat", "*"}}},
        {"Updates", "CheckForUpdates", text("false"), {{"Updates/CheckForUpdates", "*"}}},
        {"Updates", "CheckForUpdatesCode", whole(6), {{"Updates/CheckForUpdatesCode", "6"}}},
        // The one bounded setting: a moment the calendar cannot show.
        {"Updates",
         "CheckForUpdatesDateTime",
         real(-1),
         {{"Updates/CheckForUpdatesDateTime", "*"}}},
        {"Updates",
         "CheckForUpdatesDateTime",
         real(1e300),
         {{"Updates/CheckForUpdatesDateTime", "*"}}},
        {"Updates",
         "CheckForUpdatesDateTime",
         whole(60),
         {{"Updates/CheckForUpdatesDateTime", std::to_string(60.0)}}},
        {"Updates",
         "CheckForUpdatesNewVersion",
         whole(3),
         {{"Updates/CheckForUpdatesNewVersion", "*"}}},
        {"Updates",
         "CheckForUpdatesNewVersionURL",
         folder,
         {{"Updates/CheckForUpdatesNewVersionURL", ""}}},
        {"ComputeOptions", "ComputeMethod", whole(3), {{"ComputeOptions/ComputeMethod", "3"}}},
        {"ComputeOptions",
         "DayCountConvention",
         whole(13),
         {{"ComputeOptions/DayCountConvention", "*"}}},
        {"ComputeOptions",
         "DayCountConvention",
         whole(21),
         {{"ComputeOptions/DayCountConvention", "21"}}},
        {"ComputeOptions", "YearLength", whole(366), {{"ComputeOptions/YearLength", "*"}}},
        {"ComputeOptions", "YearLength", whole(364), {{"ComputeOptions/YearLength", "364"}}},
        {"ComputeOptions", "AdjustDates", whole(-1), {{"ComputeOptions/AdjustDates", "*"}}},
        {"ComputeOptions", "USRule", whole(1), {{"ComputeOptions/USRule", "*"}}},
        {"ComputeOptions", "CPY", whole(999), {{"ComputeOptions/CPY", "*"}}},
        {"ComputeOptions", "CPY", whole(365), {{"ComputeOptions/CPY", "365"}}},
        {"ComputeOptions", "PPY", whole(365), {{"ComputeOptions/PPY", "*"}}},
        {"ComputeOptions", "PPY", text("4"), {{"ComputeOptions/PPY", "4"}}},
        {"ComputeOptions/Rounding",
         "Percentages",
         whole(6),
         {{"ComputeOptions/Rounding/Percentages", "*"}}},
        {"ComputeOptions/Rounding",
         "Amounts",
         whole(12),
         {{"ComputeOptions/Rounding/Amounts", "*"}}},
        {"ComputeOptions/Rounding", "Amounts", real(3), {{"ComputeOptions/Rounding/Amounts", "3"}}},
        {"ComputeOptions/Rounding",
         "Amounts",
         real(2.5),
         {{"ComputeOptions/Rounding/Amounts", "*"}}},
        {"ComputeOptions/Rounding", "Type", whole(4), {{"ComputeOptions/Rounding/Type", "*"}}},
        {"Printing/Rate", "Print", text("yes"), {{"Printing/Rate/Print", "*"}}},
        {"Printing", "Note", whole(1), {{"Printing/Note/Print", "*"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "/" + c.key);
        // Each row starts without a file, so nothing spoiled by the row before can reach it.
        fs::remove_all(Folders().dataFolder);
        StartUp();
        // The expectation begins as the full set of changed values and only the settings named in
        // the row are replaced below. A spoiled key that disturbs an unrelated setting therefore
        // fails the test.
        std::map<std::string, std::string> expected = SetOtherValues();
        ASSERT_TRUE(MPreferences::WritePreferences());
        {
            // Opened in a block of its own, so this second view of the file is gone before StartUp
            // reads it again.
            plist file(PrefsFile());
            c.spoil(NodeAt(file.root(), c.path), c.key);
            ASSERT_TRUE(file.Save());
        }
        // No ResetToProgramLoad comes before this, so a setting that falls back must be actively
        // set to its default; merely leaving the global alone would keep the value from
        // SetOtherValues.
        StartUp();
        // Resolves the "*" entries. For PPY 365 the expected value becomes the one
        // MissingKeySettings holds; for CPY 365 the row's own "365" is used.
        for (const auto& [setting, value] : c.read)
            expected[setting] = value == "*" ? MissingKeySettings()[setting] : value;
        EXPECT_EQ(Settings(), expected);

        // A setting nobody changed keeps its element as read, and the next
        // start reads the same, but for the version, which every write sets.
        ASSERT_TRUE(MPreferences::WritePreferences());
        StartUp();
        // The row with version "1.9" shows the difference: it reads as "1.9" after the first
        // start, and as "2.0.0" once a write has taken place.
        expected["PrefsVersion"] = "2.0.0";
        EXPECT_EQ(Settings(), expected);
    }
}

// A number followed by text is no number: the setting takes the value
// standing in for it, and the file keeps the text.
TEST_F(PreferenceFile, ANumberWithTextAfterItIsNoNumberAndIsKept)
{
    // StartUp has not run yet, so the folder has to be made before a file can be put in it.
    fs::create_directories(Folders().dataFolder);
    WriteFile(
        PrefsFile(),
        ReadFile(fs::path(KESTRANE_RESOURCES_DIR) / MPreferences::kDefaultPreferencesFileName));
    std::string text = ReadFile(PrefsFile());
    // The key and its value are matched together, with the exact line break and tabs of the
    // shipped file, so that no other <integer>12</integer> is replaced.
    const std::string ppy = "<key>PPY</key>\n\t\t<integer>12</integer>";
    // Stops the test if the shipped file is laid out differently; replace would throw when given
    // npos.
    ASSERT_NE(text.find(ppy), std::string::npos);
    text.replace(text.find(ppy), ppy.size(), "<key>PPY</key>\n\t\t<integer>4 per year</integer>");
    WriteFile(PrefsFile(), text);
    StartUp();
    // A reader that took the leading digits would give 4 here.
    EXPECT_EQ(MGlobalsAndConstants::gPPY, 12);
    ASSERT_TRUE(MPreferences::WritePreferences());
    // The comparison is of bytes: as PPY was not changed in this run, its odd element must be
    // written back just as it was read, not as the 12 in use.
    EXPECT_EQ(ReadFile(PrefsFile()), text);
}

// The file holds the version alone, so it also shows that missing sections are filled in singly
// and that an older version number is kept until the first write.
TEST_F(PreferenceFile, AFileWithoutPrintingKeepsThePrintDefaultsAndTheNextWriteStoresThem)
{
    WritePrefsFile([](plistDict& root) { root.SetString("PrefsVersion", "1.9.9"); });
    StartUp();
    EXPECT_EQ(MPreferences::gPrefsVersion, "1.9.9");
    std::map<std::string, std::string> expected = MissingKeySettings();
    expected["PrefsVersion"] = "1.9.9";
    EXPECT_EQ(Settings(), expected);

    ASSERT_TRUE(MPreferences::WritePreferences());
    plist written(PrefsFile());
    EXPECT_EQ(written.root().GetString("PrefsVersion"), "2.0.0");
    // The fallback passed is the opposite of the value expected, here and on the next line, so a
    // key absent from the file fails instead of passing by way of the fallback.
    EXPECT_TRUE(NodeAt(written.root(), "Printing/Rate").GetBoolean("Print", false));
    EXPECT_FALSE(NodeAt(written.root(), "Printing/Note").GetBoolean("Print", true));
}

// Each kind of damage must end the same way: one message naming the cause, the damaged entry moved
// to a ".unreadable" name, default settings, and a run that can save again.
TEST_F(PreferenceFile, AFileThatCannotBeReadWholeIsKeptAsideAndNeverWrittenOver)
{
    StartUp();
    SetOtherValues();
    ASSERT_TRUE(MPreferences::WritePreferences());
    // A complete file with changed settings, from which the cut-short samples are made.
    const std::string whole = ReadFile(PrefsFile());
    // The tags are balanced, so depth is the only thing wrong with this text. It must be refused
    // at the limit of 200 levels and not followed 200,000 levels down.
    std::string nested = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                         "<dict>\n<key>Deep</key>\n";
    for (int i = 0; i < 200000; ++i)
        nested += "<array>";
    for (int i = 0; i < 200000; ++i)
        nested += "</array>";
    nested += "\n</dict>\n</plist>\n";

    // The message names the cause every time, also where the file is no
    // file at all; nothing is opened that could wait for ever.
    const auto bytes = [](std::string content) {
        // The content is captured by value, since the returned function is called long after the
        // argument to bytes is gone.
        return [content](const fs::path& file) { WriteFile(file, content); };
    };
    const struct
    {
        const char* what;
        // Creates the damaged entry at the given path; a function rather than a text, because a
        // folder, a pipe or a link has no content to write.
        std::function<void(const fs::path&)> make;
        // Only the start of the cause, because some go on with details such as the line on which
        // the file ends.
        std::string cause; // what follows "The preferences could not be read: "
    } damaged[] = {
        {"cut short", bytes(whole.substr(0, whole.size() / 2)), "the file ends on line "},
        {"cut before its root closes", bytes(whole.substr(0, whole.rfind("</dict>"))),
         "the file ends on line "},
        {"empty", bytes(""), "the file is empty"},
        {"not a property list", bytes("PK\3\4 this is a zip archive"),
         "the file is not a property list"},
        {"a binary list cut short", bytes(std::string("bplist00\xd1\x01\x02", 11)),
         "the binary list ends before its trailer"},
        {"200,000 nested arrays", bytes(nested), "nesting deeper than 200 levels"},
        {"a binary list nested 201 deep", bytes(BinaryPlistBuilder::NestedArrays(200)),
         "nesting deeper than 200 levels"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         "\"KestranePreferences.plist\" is a folder, not a file"},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         "\"KestranePreferences.plist\" is a named pipe, not a file"},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "\"KestranePreferences.plist\" is a device, not a file"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        // Also clears the copy kept by the row before. Otherwise the plain ".unreadable" name
        // would be taken and this row's file would get a numbered one.
        fs::remove_all(Folders().dataFolder);
        fs::create_directories(Folders().dataFolder);
        c.make(PrefsFile());
        // symlink_status does not follow links, so the link to /dev/zero is recorded as a link and
        // not as the device behind it.
        const fs::file_type type = fs::symlink_status(PrefsFile()).type();
        // The reporter gathers messages across starts, and exactly one is expected for each row.
        reporter.shown.clear();
        StartUp();

        const fs::path kept = Folders().dataFolder / "KestranePreferences.plist.unreadable";
        // The same type under the new name shows that the entry itself was moved: a pipe is still
        // a pipe, a link still a link.
        ASSERT_EQ(fs::symlink_status(kept).type(), type);
        EXPECT_EQ(Settings(), MissingKeySettings());
        ASSERT_EQ(reporter.shown.size(), 1u);
        const std::string& told = reporter.shown[0];
        // rfind with position 0 can only match at the very start, so this tests for a prefix.
        EXPECT_EQ(told.rfind("The preferences could not be read: " + c.cause, 0), 0u) << told;
        EXPECT_TRUE(told.ends_with(". They were kept as \"KestranePreferences.plist.unreadable\", "
                                   "and the default settings are used."))
            << told;
        // The run goes on with a file of its own.
        EXPECT_TRUE(MPreferences::WritePreferences());
        // The write just made must have gone to a new file and left the kept one as it was.
        EXPECT_EQ(fs::symlink_status(kept).type(), type);
    }
}

// A file the user may not read is the user's to mend: it stays where it is,
// the message says why, and the run goes on with the defaults without ever
// writing over it, at quit neither.
TEST_F(PreferenceFile, AFileTheUserMayNotReadIsLeftWhereItIsAndNeverWrittenOver)
{
    StartUp();
    SetOtherValues();
    ASSERT_TRUE(MPreferences::WritePreferences());
    // Read while the permissions still allow it, for the comparison at the end.
    const std::string whole = ReadFile(PrefsFile());
    fs::permissions(PrefsFile(), fs::perms::none);
    // The superuser reads any file: the run is an unprivileged user's.
    fs::permissions(Folders().dataFolder, fs::perms::all);
    const fs::path file = PrefsFile();
    // The child hands back a single bool, so its checks are joined into one result instead of
    // being separate expectations.
    const bool asExpected = PlistTest::InChild(
        [&] {
            reporter.shown.clear();
            StartUp();
            const std::string told =
                "The preferences could not be read: you do not have permission to read \"" +
                file.string() +
                "\". The file is left as it is and the default settings are used; changes to "
                "the settings are not saved.";
            // Quitting is the last chance to save and so the most tempting moment to write; even
            // then the call must return false.
            const bool quitWrites =
                MPreferences::WritePreferences(MPreferences::WriteMoment::Quitting);
            // Comparing the whole list also shows that the refused write at quit adds no second
            // message.
            return reporter.shown == std::vector<std::string> {told} &&
                Settings() == MissingKeySettings() && !quitWrites &&
                fs::status(file).permissions() == fs::perms::none &&
                !fs::exists(Folders().dataFolder / "KestranePreferences.plist.unreadable");
        },
        true);
    EXPECT_TRUE(asExpected);
    // Permission to read has to be given back before the content can be compared.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), whole);
}

// Two unreadable files in a row: the first gets the plain name, the second the same name with
// "-2", and both contents must survive.
TEST_F(PreferenceFile, ASecondUnreadableFileDoesNotReplaceTheFirstKept)
{
    fs::create_directories(Folders().dataFolder);
    WriteFile(PrefsFile(), "first");
    StartUp();
    // The first start moved the bad file aside, so this puts a new bad one under the ordinary
    // name.
    WriteFile(PrefsFile(), "second");
    StartUp();
    EXPECT_EQ(ReadFile(Folders().dataFolder / "KestranePreferences.plist.unreadable"), "first");
    EXPECT_EQ(ReadFile(Folders().dataFolder / "KestranePreferences.plist.unreadable-2"), "second");
}

// All the names a damaged file could be moved to are taken, so the only way not to lose it is to
// leave it in place and refuse to write.
TEST_F(PreferenceFile, AnUnreadableFileThatCannotBeKeptAsideIsLeftAlone)
{
    fs::create_directories(Folders().dataFolder);
    WriteFile(Folders().dataFolder / "KestranePreferences.plist.unreadable", "kept");
    // The plain name counts as the first, so the numbers run from 2 to 100.
    for (int n = 2; n <= 100; ++n)
        WriteFile(Folders().dataFolder /
                      ("KestranePreferences.plist.unreadable-" + std::to_string(n)),
                  "kept");
    WriteFile(PrefsFile(), "damaged");
    // With a default file at hand, the start could be tempted to copy it over the damaged one; the
    // check for "damaged" below shows that it does not.
    ShipDefaultFile();
    StartUp();
    EXPECT_EQ(Settings(), MissingKeySettings());
    ASSERT_EQ(reporter.shown.size(), 1u);

    EXPECT_FALSE(MPreferences::WritePreferences());
    // The refusal gives the same reason the user was told at the start, and the count below shows
    // it is not put on screen again.
    EXPECT_EQ(MPreferences::errorString(), reporter.shown[0]);
    EXPECT_EQ(ReadFile(PrefsFile()), "damaged");
    EXPECT_EQ(reporter.shown.size(), 1u);
}

// Follows the reporting through fail, fail, succeed, fail: the second failure is silent, and the
// success in between makes the last one count as new.
TEST_F(PreferenceFile, AFailedWriteIsReportedOnceUntilAWriteSucceeds)
{
    StartUp();
    ASSERT_TRUE(reporter.shown.empty());

    // Without its folder the file cannot be written, and the write is not expected to make the
    // folder again.
    fs::remove_all(Folders().dataFolder);
    EXPECT_FALSE(MPreferences::WritePreferences());
    EXPECT_FALSE(MPreferences::errorString().empty());
    // Still returns false: only the message is held back, not the result.
    EXPECT_FALSE(MPreferences::WritePreferences());
    ASSERT_EQ(reporter.shown.size(), 1u);
    EXPECT_EQ(reporter.shown[0].rfind("The preferences could not be saved.\r", 0), 0u);

    fs::create_directories(Folders().dataFolder);
    EXPECT_TRUE(MPreferences::WritePreferences());
    EXPECT_TRUE(MPreferences::errorString().empty());
    fs::remove_all(Folders().dataFolder);
    EXPECT_FALSE(MPreferences::WritePreferences());
    // Two in all: one from before the successful write and one from after it.
    EXPECT_EQ(reporter.shown.size(), 2u);
}

// The message of a failed write gives the remedy of its cause (a full disk
// asks for space, not for a folder's permissions), and one written as the
// program quits says nothing of the time until it quits.
TEST_F(PreferenceFile, AFailedWriteGivesTheRemedyOfItsCause)
{
    using MPreferences::WriteMoment;
    // The messages name real paths, so the expected texts are put together from this test's own
    // folder.
    const std::string file = PrefsFile().string();
    const std::string folder = "\"" + Folders().dataFolder.string() + "\"";
    // Belongs to the rows for a running program only; the rows for quitting use onceMore in its
    // place.
    const std::string running = "\rThe changed settings stay in force until Kestrane quits. ";
    const std::string again =
        "they are saved again when the Preferences window closes and as Kestrane quits.";
    const std::string onceMore =
        " before you close this message: Kestrane saves them once more as it quits.";
    const std::string full = "Could not write " + file + ": No space left on device";
    const std::string locked = "Could not open file for saving: the folder " + folder +
        " may not be written (Permission denied)";
    const std::string inTheWay = "Could not open file for saving: " + file + " is a folder";
    const std::string fileForFolder = "Could not open file for saving: Not a directory";
    const struct
    {
        const char* what;
        // The step of the write at which the refusal strikes. It is used only where errorNumber is
        // not 0.
        WriteCalls::Step step;
        int errorNumber; // 0: something stands in the file's or the folder's place
        WriteMoment moment;
        std::string reasonAndRemedy; // after "The preferences could not be saved.\r"
        bool fileForFolder = false;  // a file stands where the folder must be
    } cases[] = {
        {"a full disk", WriteCalls::Step::Write, ENOSPC, WriteMoment::Running,
         full + running + "To keep them, free some space on the disk that holds the folder " +
             folder + ": " + again},
        {"a full disk at quit", WriteCalls::Step::Write, ENOSPC, WriteMoment::Quitting,
         full +
             "\rTo keep the changed settings, free some space on the disk that holds the "
             "folder " +
             folder + onceMore},
        {"a folder that may not be written", WriteCalls::Step::Create, EACCES, WriteMoment::Running,
         locked + running + "To keep them, make the folder " + folder + " writable: " + again},
        {"a folder that may not be written at quit", WriteCalls::Step::Create, EACCES,
         WriteMoment::Quitting,
         locked + "\rTo keep the changed settings, make the folder " + folder + " writable" +
             onceMore},
        {"a folder in the file's place at quit", WriteCalls::Step::Create, 0, WriteMoment::Quitting,
         inTheWay + "\rTo keep the changed settings, remove or rename \"" + file + "\" (a folder)" +
             onceMore},
        {"a file in the folder's place", WriteCalls::Step::Create, 0, WriteMoment::Running,
         fileForFolder + running + "To keep them, remove or rename " + folder +
             " (a file), then make the folder " + folder + ": " + again,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the obstacle is put up, so that loading works and only the write fails.
        StartUp();
        reporter.shown.clear();
        // Optional, because some rows use a real obstacle on disk; where it is filled, the refusal
        // lasts until reset below.
        std::optional<WriteCalls::ScopedRefusal> refused;
        if (c.errorNumber != 0) {
            refused.emplace(c.step, c.errorNumber);
        } else if (c.fileForFolder) {
            fs::remove_all(Folders().dataFolder);
            WriteFile(Folders().dataFolder, "not a folder");
        } else {
            fs::remove(PrefsFile());
            // Makes a folder under the preference file's own name, with another inside so that it
            // is not empty.
            fs::create_directories(PrefsFile() / "held");
        }
        EXPECT_FALSE(MPreferences::WritePreferences(c.moment));
        ASSERT_EQ(reporter.shown.size(), 1u);
        EXPECT_EQ(reporter.shown[0], "The preferences could not be saved.\r" + c.reasonAndRemedy);
        // The refusal must end before the closing write, which has to succeed.
        refused.reset();
        if (c.fileForFolder) {
            fs::remove(Folders().dataFolder);
            fs::create_directories(Folders().dataFolder);
        }
        // remove_all, because what stands there may be a folder with content.
        fs::remove_all(PrefsFile());
        // A failure is reported only once until a write succeeds, so this success also lets the
        // next row's message appear.
        EXPECT_TRUE(MPreferences::WritePreferences());
    }
}

// StartUp is left out on purpose: no preferences have been read, and the write must answer with
// false and a reason.
TEST_F(PreferenceFile, WritingBeforeReadingFailsWithoutACrash)
{
    EXPECT_FALSE(MPreferences::WritePreferences());
    EXPECT_FALSE(MPreferences::errorString().empty());
}

// A compounding read under one compute method that another method's list
// lacks shows its stand-in; when the method then changes to one whose list
// carries the value read, the stand-in shown is what is saved, so that the
// next start shows the same.
TEST_F(PreferenceFile, ACompoundingStandingInUnderOneMethodIsSavedWhenTheMethodChanges)
{
    WritePrefsFile([](plistDict& root) {
        root.child("ComputeOptions").SetInteger("ComputeMethod", 1);
        root.child("ComputeOptions").SetInteger("CPY", 0); // "none": compound interest only
    });
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 12);
    // Only the method is changed; gCPY is left at 12, so the write cannot tell from the
    // compounding alone that anything is different.
    MGlobalsAndConstants::gComputeMethod = 0;
    // An unchanged setting normally keeps its element as read. If that held here, the file would
    // pair method 0 with CPY 0, and the next start would show 0 where the user last saw 12.
    ASSERT_TRUE(MPreferences::WritePreferences());
    // Clears the globals, so that the values checked below must come from the file.
    ResetToProgramLoad();
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gComputeMethod, 0);
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 12);
}

// Unlike the PPY of 365 in the table above, 26 is accepted as it stands, so here the value has to
// last both in use and in the file.
TEST_F(PreferenceFile, ValuesPutInByHandThatNoWindowEditsSurviveEverySave)
{
    WritePrefsFile([](plistDict& root) {
        root.child("ComputeOptions").SetInteger("PPY", 26);
        root.child("ComputeOptions").SetBoolean("USRule", true);
    });
    StartUp();
    ASSERT_TRUE(MPreferences::WritePreferences());
    // The second save starts from what the first one left behind, and would show a loss that
    // happens only when saving again.
    ASSERT_TRUE(MPreferences::WritePreferences());
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gPPY, 26);
    EXPECT_TRUE(MGlobalsAndConstants::gUSRule);
}

} // namespace
