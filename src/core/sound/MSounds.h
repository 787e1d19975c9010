#pragma once
// The one interface sound, a short click played after a result is copied to
// the clipboard. It is looked up once at start-up in the resources folder;
// without the file, or without a sound device, the interface stays silent.
#include "core/sound/SoundPlayer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace MSounds {

// The loaded sound: the file "Sounds/Pop.wav" of the resources folder, none
// until SetupSounds found it.
extern std::optional<std::filesystem::path> pop;

// Looks for the sound in the resources folder; reports nothing when the
// folder or the file is missing.
void SetupSounds();
// Starts playing the sound and returns at once; nothing without a sound.
void PlaySoundPop();
// Lets the sound go at quit.
void ReleaseSounds();

// Replaces what plays the sound; null restores the libcanberra player.
void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);

} // namespace MSounds
