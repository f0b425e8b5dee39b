#pragma once

#include <memory>

#include "platform/Audio.h"

namespace fw::app {

// A volume setting: it takes effect only when applied to a channel.
struct SoundTransform {
    double volume = 1.0;
};

// Applies a volume setting to a channel; a sound that could not start has no channel.
inline void applyTo(const std::shared_ptr<platform::SoundChannel>& channel, const SoundTransform& st) {
    if (channel)
        channel->setVolume(st.volume);
}

}  // namespace fw::app
