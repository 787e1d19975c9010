#include "core/sound/CanberraSoundPlayer.h"

#include <canberra.h>

CanberraSoundPlayer::~CanberraSoundPlayer()
{
    if (context_)
        ca_context_destroy(context_);
}

void CanberraSoundPlayer::Play(const std::filesystem::path& file)
{
    if (!triedContext_) {
        triedContext_ = true;
        if (ca_context_create(&context_) != CA_SUCCESS)
            context_ = nullptr;
    }
    if (!context_) {
        lastResult_ = CA_ERROR_NOTAVAILABLE;
        return;
    }
    // Playing is asynchronous; a missing device or file only answers an
    // error code, which the interface sound ignores.
    lastResult_ = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, file.c_str(),
                                  CA_PROP_EVENT_DESCRIPTION, "Result copied", nullptr);
}
