#pragma once

#include <memory>
#include <string>

namespace fw::platform {

// One playback of a sound. Its volume (0 to 1) can change while it plays.
class SoundChannel {
  public:
    virtual ~SoundChannel() = default;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
};

// A prepared sound, loaded once and played as often as needed.
class Sound {
  public:
    virtual ~Sound() = default;
    // Starts at `startMs` and plays `loops` times in all (1: once), at `volume` from its first
    // sample on. Returns null when it cannot play (no free channel); callers carry on without it.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1.0) {
        return start(startMs, loops, volume);
    }

  protected:
    virtual std::shared_ptr<SoundChannel> start(double startMs, int loops, double volume) = 0;
};

class Audio {
  public:
    virtual ~Audio() = default;
    // A prepared sound by its asset name ("_1Mainbuttons"); never null: without an audio device
    // it is a silent sound whose channels still keep their volumes.
    virtual std::shared_ptr<Sound> load(const std::string& assetName) = 0;
};

}  // namespace fw::platform
