#pragma once
// Plays sound files through libcanberra, the desktop's event-sound service.
#include "core/sound/SoundPlayer.h"

struct ca_context;

class CanberraSoundPlayer : public SoundPlayer
{
public:
    CanberraSoundPlayer() = default;
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    void Play(const std::filesystem::path& file) override;
    // libcanberra's answer to the last Play: 0 when playing started, an error
    // code (below 0) when there was no sound service, device or file. The
    // interface sound ignores it.
    int lastResult() const { return lastResult_; }

private:
    // Made on the first Play; none when libcanberra cannot make one.
    ca_context* context_ = nullptr;
    bool triedContext_ = false;
    int lastResult_ = 0;
};
