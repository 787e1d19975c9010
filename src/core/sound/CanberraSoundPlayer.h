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

private:
    // Made on the first Play; none when libcanberra cannot make one.
    ca_context* context_ = nullptr;
    bool triedContext_ = false;
};
