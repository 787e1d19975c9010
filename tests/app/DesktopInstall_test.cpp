// `cmake --install` into a scratch prefix gives a tree a desktop can use: the
// desktop entry validates, a saved lease is an application/x-kestrane-lease
// file by its name and by its content, and the installed program finds its
// resources. Needs desktop-file-utils, xdg-utils, shared-mime-info and gio.
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/CFLeaseRecord.h"

#include "support/LeaseTestSupport.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome
{
    // Stays -1 when the command could not be started or was ended by a signal, so it cannot be
    // mistaken for an exit code.
    int code = -1;
    std::string output;
};

// Runs a shell command line, with its standard error joined to its output.
Outcome RunCommand(const std::string& command)
{
    Outcome outcome;
    // The shell applies the added redirection to the last command of the line only, so callers
    // pass a single command.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return outcome;
    char buffer[4096];
    // Reads to the end of the output before pclose, so that a command with much to print is not
    // cut off. A read of 0 bytes ends the loop.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        outcome.output.append(buffer, read);
    const int status = ::pclose(pipe);
    // pclose answers a wait status, not the exit code itself, so the code has to be extracted from
    // it.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Quoted(const fs::path& path)
{
    // Single quotes keep spaces and shell characters literal, as "Car lease.qwkv" needs. The path
    // must not contain a single quote itself.
    return "'" + path.string() + "'";
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Installs once for the whole suite, and the tests share that tree. Those that need a desktop or
// MIME database build it in the tree themselves, so they do not depend on the order in which they
// run.
class DesktopInstall : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Must come before the install command, since Prefix() reads the folder through this
        // pointer.
        prefix_ = new TestFiles::TempFolder;
        installed_ = RunCommand(std::string(KESTRANE_CMAKE_COMMAND) + " --install " +
                                Quoted(KESTRANE_TOP_BUILD_DIR) + " --prefix " + Quoted(Prefix()));
    }
    static void TearDownTestSuite()
    {
        delete prefix_;
        prefix_ = nullptr;
    }
    // A failed assertion here skips the test's body, so a broken install shows its own output in
    // each test instead of puzzling later failures.
    void SetUp() override { ASSERT_EQ(installed_.code, 0) << installed_.output; }

    static fs::path Prefix() { return prefix_->path(); }
    static fs::path Share() { return Prefix() / "share"; }

    // The desktop's tools, seeing the installed tree as a data folder.
    static std::string Desktop(const std::string& command)
    {
        // The installed tree is searched before /usr/share, which still supplies the system's own
        // types. The user's data and configuration folders point into the scratch prefix, so
        // personal file associations cannot change the answers.
        const std::string environment =
            "env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS=" + Quoted(Share()) +
            ":/usr/share XDG_DATA_HOME=" + Quoted(Prefix() / "home-data") +
            " XDG_CONFIG_HOME=" + Quoted(Prefix() / "home-config");
        // The exit code is dropped. A failing tool shows up as an unexpected text, because its
        // error output is part of the result.
        return Trimmed(RunCommand(environment + " " + command).output);
    }
    // What the desktop takes the file for, with the installed MIME type known.
    static std::string MimeTypeOf(const fs::path& file)
    {
        return Desktop("xdg-mime query filetype " + Quoted(file));
    }

    static TestFiles::TempFolder* prefix_;
    static Outcome installed_;
};

TestFiles::TempFolder* DesktopInstall::prefix_ = nullptr;
Outcome DesktopInstall::installed_;

TEST_F(DesktopInstall, PutsEveryFileInItsPlace)
{
    for (const char* file :
         {"bin/kestrane", "share/kestrane/LocalizedStrings.plist",
          "share/kestrane/DefaultPreferences.plist", "share/kestrane/Sounds/Pop.wav",
          "share/kestrane/help/index.html", "share/kestrane/Images/AppIcon.png",
          "share/applications/kestrane.desktop", "share/mime/packages/kestrane.xml",
          "share/icons/hicolor/48x48/apps/kestrane.png",
          "share/icons/hicolor/256x256/apps/kestrane.png"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;
    EXPECT_FALSE(fs::exists(Share() / "kestrane" / "desktop"));
}

TEST_F(DesktopInstall, TheDesktopEntryIsValid)
{
    const Outcome validated = RunCommand("desktop-file-validate " +
                                         Quoted(Share() / "applications" / "kestrane.desktop"));
    EXPECT_EQ(validated.code, 0) << validated.output;
    // The validator can print warnings and still exit with 0, so its silence is checked too.
    EXPECT_EQ(validated.output, "");
}

TEST_F(DesktopInstall, LeaseDocumentsOpenWithKestrane)
{
    // Builds the cache that maps MIME types to desktop entries, which the query below looks up.
    const Outcome cache = RunCommand("update-desktop-database " + Quoted(Share() / "applications"));
    ASSERT_EQ(cache.code, 0) << cache.output;
    EXPECT_EQ(Desktop("xdg-mime query default application/x-kestrane-lease"), "kestrane.desktop");
}

TEST_F(DesktopInstall, ASavedLeaseIsALeaseDocumentByNameAndByContent)
{
    // Compiles the installed kestrane.xml into the tables the type lookup reads. Without this step
    // the new type would be unknown.
    const Outcome database = RunCommand("update-mime-database " + Quoted(Share() / "mime"));
    ASSERT_EQ(database.code, 0) << database.output;

    // A lease as Kestrane saves it.
    CFLeaseRecord lease;
    FillRegularLease(lease);
    plist document;
    LeaseDocument(lease, document.root()).SetLeaseValues();
    const TestFiles::TempFolder documents;
    document.savePath = documents.path() / "Car lease.qwkv";
    ASSERT_TRUE(document.Save());
    // The same bytes under a name without an extension, so only the content can identify the copy.
    fs::copy_file(document.savePath, documents.path() / "car-lease-without-extension");
    // Another property list, which is not a lease.
    TestFiles::WriteFile(documents.path() / "settings",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                         "<dict>\n\t<key>General</key>\n\t<string>x</string>\n</dict>\n</plist>\n");

    EXPECT_EQ(MimeTypeOf(document.savePath), "application/x-kestrane-lease");
    EXPECT_EQ(MimeTypeOf(documents.path() / "car-lease-without-extension"),
              "application/x-kestrane-lease");
    // This file is also XML with a plist root, so recognising any property list as a lease would
    // fail here.
    EXPECT_NE(MimeTypeOf(documents.path() / "settings"), "application/x-kestrane-lease");
}

TEST_F(DesktopInstall, TheInstalledProgramFindsItsResources)
{
    const TestFiles::TempFolder home;
    // The variable is removed so that the program has to find the installed resources by itself.
    // The offscreen platform needs no display, and timeout turns a hanging program into a nonzero
    // exit code.
    const Outcome started = RunCommand(
        "env -u KESTRANE_RESOURCES QT_QPA_PLATFORM=offscreen HOME=" + Quoted(home.path()) +
        " XDG_DATA_HOME=" + Quoted(home.path() / "data") +
        " XDG_CONFIG_HOME=" + Quoted(home.path() / "config") + " timeout 60 " +
        Quoted(Prefix() / "bin" / "kestrane") + " --startup-probe");
    EXPECT_EQ(started.code, 0) << started.output;
    // The line break after the path makes the match cover the whole path, not just the beginning
    // of a longer one.
    EXPECT_NE(started.output.find("resources: " + (Share() / "kestrane").string() + "\n"),
              std::string::npos)
        << started.output;
    EXPECT_NE(started.output.find("first-window-shown"), std::string::npos) << started.output;
}

} // namespace
