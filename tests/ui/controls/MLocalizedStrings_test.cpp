/*
 * Checks how a property list of strings is loaded from a folder into one list that is reached
 * through static calls. Each test calls ReadLocalizedStrings, with a folder or with none, and then
 * looks at the result through localizedStrings(). That list outlives a test, so each one loads its
 * own before it reads anything. A failed load still leaves a list to query, with its error flag
 * set and an empty root.
 */
#include "ui/controls/MLocalizedStrings.h"

#include "core/plist/plist.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(KESTRANE_FIXTURES_DIR) / "localizedstrings";

std::filesystem::path PathOf(const QTemporaryDir& dir)
{
    return std::filesystem::path(dir.path().toStdString());
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change. The name is kept as a pointer only, so it must outlive the object,
        // as a string literal does.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that was not set before is removed again; an empty value would still count as
        // set.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(MLocalizedStrings, LoadsTheListFromTheResourcesFolder)
{
    MLocalizedStrings::ReadLocalizedStrings(kFixtures);
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_FALSE(strings->error) << strings->errorMessage;
    EXPECT_TRUE(strings->root().Exists("Greeting"));
}

TEST(MLocalizedStrings, AMissingFileStillGivesAnEmptyListWithItsError)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    MLocalizedStrings::ReadLocalizedStrings(PathOf(empty));
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_TRUE(strings->error);
    const std::string expected =
        (PathOf(empty) / "LocalizedStrings.plist").string() + " does not exist";
    EXPECT_EQ(strings->errorMessage, expected);
    EXPECT_EQ(strings->root().count(), 0);
}

TEST(MLocalizedStrings, AFileThatIsNoPropertyListGivesAnEmptyListWithItsError)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The temporary stream closes at the end of this statement, so the text is written before the
    // load reads it.
    std::ofstream(PathOf(folder) / "LocalizedStrings.plist") << "Greeting = Hello\n";
    MLocalizedStrings::ReadLocalizedStrings(PathOf(folder));
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_TRUE(strings->error);
    EXPECT_EQ(strings->root().count(), 0);
}

TEST(MLocalizedStrings, ASecondLoadReplacesTheList)
{
    MLocalizedStrings::ReadLocalizedStrings(kFixtures);
    // Without this check, the missing key after the second load would prove nothing.
    ASSERT_TRUE(MLocalizedStrings::localizedStrings()->root().Exists("Greeting"));

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    MLocalizedStrings::ReadLocalizedStrings(PathOf(empty));
    EXPECT_TRUE(MLocalizedStrings::localizedStrings()->error);
    EXPECT_FALSE(MLocalizedStrings::localizedStrings()->root().Exists("Greeting"));
}

TEST(MLocalizedStrings, ReadsTheApplicationsOwnResource)
{
    const ScopedEnv resources("KESTRANE_RESOURCES", KESTRANE_RESOURCES_DIR);
    MLocalizedStrings::ReadLocalizedStrings();
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_FALSE(strings->error) << strings->errorMessage;
    EXPECT_GT(strings->root().count(), 0);
}
