/*
 * Finds one sound file at set-up and plays it through a replaceable SoundPlayer. PlaySoundPop
 * needs both `pop` and a player. ReleaseSounds drops both, and SetupSounds has to run again before
 * a sound is heard.
 */
#include "core/sound/MSounds.h"

#include "core/sound/CanberraSoundPlayer.h"
#include "core/platform/QWCarbonReplacements.h"

namespace MSounds {

std::optional<std::filesystem::path> pop;

namespace {

std::unique_ptr<SoundPlayer>& Player()
{
    static std::unique_ptr<SoundPlayer> player = std::make_unique<CanberraSoundPlayer>();
    return player;
}

} // namespace

void SetupSounds()
{
    // Cleared first, so that a repeated run that finds no file does not keep the old path.
    pop.reset();
    // A run after a release plays through a new connection.
    if (!Player())
        Player() = std::make_unique<CanberraSoundPlayer>();
    // With an error code passed, a path that cannot be queried counts as absent instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path sounds = QWCarbonReplacements::QWBundleResourceFolder() / "Sounds";
    if (!std::filesystem::is_directory(sounds, ec))
        return;
    const std::filesystem::path file = sounds / "Pop.wav";
    if (std::filesystem::is_regular_file(file, ec))
        pop = file;
}

void PlaySoundPop()
{
    if (pop && Player())
        Player()->Play(*pop);
}

void ReleaseSounds()
{
    pop.reset();
    // Ends the player's connection to the sound service.
    Player().reset();
}

void SetSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    Player() = player ? std::move(player) : std::make_unique<CanberraSoundPlayer>();
}

} // namespace MSounds
