// The interface sound: found at start-up, silent when missing.
#include "core/sound/CanberraSoundPlayer.h"
#include "core/sound/MSounds.h"

#include "support/TestFiles.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stands in for the real player and records each file it is asked to play. It holds a reference to
// the list, so the list must outlive it.
class CountingPlayer : public SoundPlayer
{
public:
    explicit CountingPlayer(std::vector<fs::path>& played) : played_(played) {}
    void Play(const fs::path& file) override { played_.push_back(file); }

private:
    std::vector<fs::path>& played_;
};

class MSoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { MSounds::SetSoundPlayer(std::make_unique<CountingPlayer>(played)); }
    // Runs before the fixture's members are destroyed, so the player is gone from MSounds before
    // the list it refers to. The sound and the player are held by the class itself and would
    // otherwise carry over into the next test.
    void TearDown() override
    {
        MSounds::ReleaseSounds();
        MSounds::SetSoundPlayer(nullptr);
    }

    std::vector<fs::path> played;
    TestFiles::TempFolder resources;
};

TEST_F(MSoundsTest, PlaysTheClickFromTheResources)
{
    fs::create_directory(resources / "Sounds");
    // Four bytes are no playable sound, but they are enough here: setup only has to find the file,
    // and the player is a recording one.
    TestFiles::WriteFile(resources / "Sounds" / "Pop.wav", "RIFF");
    // Must be set before SetupSounds, which looks for the sound under this folder.
    const ScopedEnvironment env("KESTRANE_RESOURCES", resources.path().c_str());
    MSounds::SetupSounds();
    ASSERT_TRUE(MSounds::pop);
    MSounds::PlaySoundPop();
    MSounds::PlaySoundPop();
    EXPECT_EQ(played, std::vector<fs::path>(2, resources / "Sounds" / "Pop.wav"));
}

TEST_F(MSoundsTest, IsSilentWithoutTheSound)
{
    const ScopedEnvironment env("KESTRANE_RESOURCES", resources.path().c_str());
    MSounds::SetupSounds();
    EXPECT_FALSE(MSounds::pop);
    MSounds::PlaySoundPop();

    // A "Sounds" folder without the file, and a file where the folder belongs.
    fs::create_directory(resources / "Sounds");
    // Setup is run again after each change to the folder, since it is setup that searches for the
    // file, not playing.
    MSounds::SetupSounds();
    EXPECT_FALSE(MSounds::pop);
    MSounds::PlaySoundPop();
    fs::remove(resources / "Sounds");
    TestFiles::WriteFile(resources / "Sounds", "not a folder");
    MSounds::SetupSounds();
    EXPECT_FALSE(MSounds::pop);
    MSounds::PlaySoundPop();

    EXPECT_TRUE(played.empty());
}

TEST_F(MSoundsTest, ReleasedSoundsPlayNothing)
{
    const ScopedEnvironment env("KESTRANE_RESOURCES", KESTRANE_RESOURCES_DIR);
    MSounds::SetupSounds();
    // Shows that the sound was found first, so the silence afterwards is due to the release.
    ASSERT_TRUE(MSounds::pop);
    MSounds::ReleaseSounds();
    MSounds::PlaySoundPop();
    EXPECT_FALSE(MSounds::pop);
    EXPECT_TRUE(played.empty());
}

TEST(CanberraSoundPlayer, AFileThatCannotBePlayedIsAnAnswerNotAFailure)
{
    // Whatever the machine's sound: a missing file is answered with an error
    // code, and the player takes the next file as if nothing had happened.
    CanberraSoundPlayer player;
    player.Play("/no/such/Pop.wav");
    EXPECT_LT(player.lastResult(), 0);
    // The result of this call is not checked, as it depends on the machine's sound system.
    player.Play(fs::path(KESTRANE_RESOURCES_DIR) / "Sounds" / "Pop.wav");
    player.Play("/no/such/Pop.wav");
    EXPECT_LT(player.lastResult(), 0);
}

TEST(MSoundsResource, TheShippedClickIsAShortWaveFile)
{
    const std::string bytes =
        TestFiles::ReadFile(fs::path(KESTRANE_RESOURCES_DIR) / "Sounds" / "Pop.wav");
    // A plain PCM wave file has a 44-byte header, so more than that means there is sample data.
    // Stopping here also keeps substr from throwing on a file shorter than 8 bytes.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    EXPECT_LT(bytes.size(), 20000u);
}

} // namespace
