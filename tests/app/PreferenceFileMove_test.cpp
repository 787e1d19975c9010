// Carrying the preference file over from the folder earlier versions kept it
// in: copied only into a folder that has none, never over anything there, and
// the old file left as it is.
#include "app/PreferenceFileMove.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

constexpr const char* kName = "KestranePreferences.plist";

// One row of the table. `setUp` runs with the old folder made and the new one absent, so a row
// that needs the new folder makes it itself.
struct Case
{
    const char* what;
    // Prepares the old and the new folder.
    std::function<void(const fs::path& from, const fs::path& to)> setUp;
    // The answer expected of `CarryOver`; it also picks which check of the new file runs.
    bool copied;
};

TEST(PreferenceFileMove, CopiesOnlyIntoAConfigurationFolderNotMadeYet)
{
    const Case cases[] = {
        {"an old file, no new one",
         [](const fs::path& from, const fs::path&) { WriteFile(from / kName, "old"); }, true},
        {"no old file", [](const fs::path&, const fs::path&) {}, false},
        {"a new file already",
         [](const fs::path& from, const fs::path& to) {
             WriteFile(from / kName, "old");
             fs::create_directories(to);
             WriteFile(to / kName, "new");
         },
         false},
        {"a broken link in the new place",
         [](const fs::path& from, const fs::path& to) {
             WriteFile(from / kName, "old");
             fs::create_directories(to);
             // The target is never made, so a test that follows the link finds no file, though the
             // name is taken.
             fs::create_symlink(to / "nowhere", to / kName);
         },
         false},
        {"the new folder without a file: the user removed it to start afresh",
         [](const fs::path& from, const fs::path& to) {
             WriteFile(from / kName, "old");
             fs::create_directories(to);
         },
         false},
        {"a folder of that name in the old place",
         [](const fs::path& from, const fs::path&) { fs::create_directories(from / kName); },
         false},
    };
    for (const Case& c : cases) {
        TestFiles::TempFolder folder;
        const fs::path from = folder.path() / "data" / "Kestrane";
        const fs::path to = folder.path() / "config" / "Kestrane";
        // `to` and its parent are left unmade: in the first row the copy succeeds only if the call
        // makes both.
        fs::create_directories(from);
        c.setUp(from, to);
        // Asked before the call: asked afterwards, an old file wrongly moved away would skip the
        // last check. False for a missing file and for a folder of that name.
        const bool oldThere = fs::is_regular_file(from / kName);
        EXPECT_EQ(PreferenceFileMove::CarryOver(from, to), c.copied) << c.what;
        if (c.copied) {
            EXPECT_EQ(ReadFile(to / kName), "old") << c.what;
        } else if (fs::is_regular_file(to / kName)) {
            // Also catches a copy made while the answer was false, since that file would hold
            // "old".
            EXPECT_EQ(ReadFile(to / kName), "new") << c.what;
        }
        if (oldThere) {
            EXPECT_EQ(ReadFile(from / kName), "old") << c.what;
        }
    }
}

} // namespace
