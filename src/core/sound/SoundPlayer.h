#pragma once
// What plays a sound file for the interface sound: libcanberra in the
// application, a counting stand-in in the tests.
#include <filesystem>

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the file and returns at once; a file that cannot be
    // played, or no sound device, plays nothing and is no error.
    virtual void Play(const std::filesystem::path& file) = 0;
};
