// The application's resources folder.
#include "core/platform/QWCarbonReplacements.h"

#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(QWCarbonReplacements, FindsTheResourcesOfTheBuildTree)
{
    // The application is built into <build>/bin, its resources copied to
    // <build>/Resources.
    const fs::path resources(KESTRANE_RESOURCES_DIR);
    const fs::path program = resources.parent_path() / "bin" / "kestrane";
    EXPECT_EQ(QWCarbonReplacements::ResourceFolderOf(program), resources);
    // The path comparison alone would not show that the resources were copied, as a folder that
    // does not exist can be returned too; a known file in it does.
    EXPECT_TRUE(fs::is_regular_file(resources / "Sounds" / "Pop.wav"));
}

TEST(QWCarbonReplacements, FindsTheResourcesOfAnInstalledTree)
{
    // Installed: <prefix>/bin/kestrane and <prefix>/share/kestrane; a
    // "Resources" folder beside bin/, where there is one, still wins.
    const TestFiles::TempFolder prefix;
    // The program file itself is never created: the folder is worked out from its path and from
    // the folders around it.
    const fs::path program = prefix.path() / "bin" / "kestrane";
    fs::create_directories(prefix.path() / "bin");
    // With neither folder there yet, the answer is still the "Resources" path. The steps below add
    // one folder at a time to the same tree, so their order matters.
    EXPECT_EQ(QWCarbonReplacements::ResourceFolderOf(program), prefix.path() / "Resources");
    fs::create_directories(prefix.path() / "share" / "kestrane");
    EXPECT_EQ(QWCarbonReplacements::ResourceFolderOf(program),
              prefix.path() / "share" / "kestrane");
    fs::create_directories(prefix.path() / "Resources");
    EXPECT_EQ(QWCarbonReplacements::ResourceFolderOf(program), prefix.path() / "Resources");
}

TEST(QWCarbonReplacements, FollowsTheRunningProgramWithoutAnOverride)
{
    // A value set in the shell that runs the tests would otherwise decide the result.
    const ScopedEnvironment cleared("KESTRANE_RESOURCES", nullptr);
    // The running program is the test binary itself, and on Linux this link names it. Its folder's
    // parent takes the place of the build folder.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(QWCarbonReplacements::QWBundleResourceFolder(),
              program.parent_path().parent_path() / "Resources");

    // A variable that is set but empty counts as no override, not as an empty path.
    const ScopedEnvironment empty("KESTRANE_RESOURCES", "");
    EXPECT_EQ(QWCarbonReplacements::QWBundleResourceFolder(),
              program.parent_path().parent_path() / "Resources");
}

TEST(QWCarbonReplacements, TheEnvironmentOverridesTheFolder)
{
    const ScopedEnvironment overridden("KESTRANE_RESOURCES", "/opt/elsewhere/Resources");
    EXPECT_EQ(QWCarbonReplacements::QWBundleResourceFolder(), fs::path("/opt/elsewhere/Resources"));
}

} // namespace
