#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/System.h"

namespace fw::platform {

class MixerDevice;

// Sound through SDL_mixer. Every play takes a free mixer channel of its own (a long sound the
// music stream, while that is free), so clicks in quick succession overlap; a channel handle
// controls only the playback it started, even after the mixer has reused its channel for a later
// sound.
//
// Without an audio device (none present, SDL_AUDIODRIVER naming an unusable driver, the device
// refusing to open) the app runs silent: one line says so, and every sound is a silent one whose
// channels still keep their volumes, so the app's handlers do all their work. A WAV file that
// cannot be loaded makes that one sound silent, also with one line.
class SdlAudio final : public Audio {
  public:
    // Maps an asset name to its WAV file (the app passes the artwork library's soundFile); it
    // may throw for an unknown name, which gives a silent sound.
    using SoundFileResolver = std::function<std::filesystem::path(const std::string& assetName)>;

    // Mixer channels: enough that overlapping clicks and the music never run out.
    static constexpr int kChannels = 32;
    // Files this long (the music) are streamed on the mixer's music stream rather than decoded
    // when they load: decoding a track of a few megabytes takes milliseconds that the editor's
    // opening waits for.
    static constexpr std::uintmax_t kStreamedFromBytes = 1 << 20;

    // Opens the audio device now; closes it when this and every sound and channel are gone.
    SdlAudio(SoundFileResolver resolveFile, DebugLog& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // play(startMs, loops) on the sounds made here: `loops` plays in all (below 1 counts as 1);
    // only a start at 0 ms is supported (the app starts every sound from its beginning), a
    // later start plays from the beginning too. Returns null only when all channels are busy.
    std::shared_ptr<Sound> load(const std::string& assetName) override;

    bool silent() const { return device_ == nullptr; }

  private:
    SoundFileResolver resolveFile_;
    DebugLog& log_;
    std::shared_ptr<MixerDevice> device_;
};

}  // namespace fw::platform
