#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <system_error>
#include <vector>

namespace fw::platform {

// The open mixer, shared by the SdlAudio, its sounds and their channels so that it closes only
// after the last of them. Each mixer channel carries a generation, bumped by every playback
// that starts on it, so a handle can tell whether the channel still plays its sound.
class MixerDevice {
  public:
    MixerDevice() : generations(SdlAudio::kChannels, 0) {}
    ~MixerDevice() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    std::vector<std::uint64_t> generations;
    // Bumped by every playback that starts on the mixer's one music stream.
    std::uint64_t musicGeneration = 0;
};

namespace {

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

class SilentChannel final : public SoundChannel {
  public:
    void setVolume(double volume) override { volume_ = std::clamp(volume, 0.0, 1.0); }
    double volume() const override { return volume_; }

  private:
    double volume_ = 1;
};

class SilentSound final : public Sound {
  public:
    std::shared_ptr<SoundChannel> start(double, int, double volume) override {
        auto channel = std::make_shared<SilentChannel>();
        channel->setVolume(volume);
        return channel;
    }
};

class MixerChannel final : public SoundChannel {
  public:
    MixerChannel(std::shared_ptr<MixerDevice> device, int index, double volume)
        : device_(std::move(device)),
          index_(index),
          generation_(device_->generations[slot(index)]),
          volume_(std::clamp(volume, 0.0, 1.0)) {}

    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        // Once the mixer has given the channel to a later sound, this playback is over and the
        // later sound's volume is not ours to change.
        if (device_->generations[slot(index_)] == generation_)
            Mix_Volume(index_, mixerVolume(volume_));
    }
    double volume() const override { return volume_; }

  private:
    static std::size_t slot(int i) { return static_cast<std::size_t>(i); }

    std::shared_ptr<MixerDevice> device_;
    int index_;
    std::uint64_t generation_;
    double volume_;
};

// A playback on the music stream; like a channel, it stops answering once a later playback
// takes the stream.
class MusicChannel final : public SoundChannel {
  public:
    MusicChannel(std::shared_ptr<MixerDevice> device, double volume)
        : device_(std::move(device)),
          generation_(device_->musicGeneration),
          volume_(std::clamp(volume, 0.0, 1.0)) {}

    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        if (device_->musicGeneration == generation_)
            Mix_VolumeMusic(mixerVolume(volume_));
    }
    double volume() const override { return volume_; }

  private:
    std::shared_ptr<MixerDevice> device_;
    std::uint64_t generation_;
    double volume_;
};

// A sound held decoded in memory, played on a mixer channel of its own each time.
class MixerSound final : public Sound {
  public:
    MixerSound(std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk, DebugLog& log)
        : device_(std::move(device)), chunk_(chunk, &Mix_FreeChunk), log_(log) {}

    std::shared_ptr<SoundChannel> start(double, int loops, double volume) override {
        // Finished channels only ever become free on the mixer's thread, so a channel found free
        // here stays free until it is started below.
        int index = Mix_GroupAvailable(-1);
        if (index < 0)
            return nullptr;
        auto slot = static_cast<std::size_t>(index);
        ++device_->generations[slot];
        // A channel keeps the volume of its last playback; set this one's before its first sample,
        // so a click made while the effects are off is silent from the start.
        Mix_Volume(index, mixerVolume(std::clamp(volume, 0.0, 1.0)));
        // SDL_mixer counts extra repeats, the app counts plays.
        if (Mix_PlayChannel(index, chunk_.get(), std::max(loops, 1) - 1) < 0) {
            log_.line(std::string("audio: cannot play a sound: ") + Mix_GetError());
            return nullptr;
        }
        return std::make_shared<MixerChannel>(device_, index, volume);
    }

  private:
    // Declared first so the chunk is freed (which halts its channels) while the mixer is open.
    std::shared_ptr<MixerDevice> device_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
    DebugLog& log_;
};

// A long sound, read from its file as it plays on the music stream, so that loading it decodes
// nothing. While the stream is busy, a further play decodes the file once and takes a channel
// like any other sound, so plays still overlap.
class StreamedSound final : public Sound {
  public:
    StreamedSound(std::shared_ptr<MixerDevice> device, Mix_Music* music, std::filesystem::path file,
                  DebugLog& log)
        : device_(std::move(device)), music_(music, &Mix_FreeMusic), file_(std::move(file)), log_(log) {}

    std::shared_ptr<SoundChannel> start(double startMs, int loops, double volume) override {
        if (Mix_PlayingMusic())
            return decoded().play(startMs, loops, volume);
        ++device_->musicGeneration;
        Mix_VolumeMusic(mixerVolume(volume));
        // The stream counts plays, as the app does.
        if (Mix_PlayMusic(music_.get(), std::max(loops, 1)) < 0) {
            log_.line(std::string("audio: cannot play a sound: ") + Mix_GetError());
            return nullptr;
        }
        return std::make_shared<MusicChannel>(device_, volume);
    }

  private:
    Sound& decoded() {
        if (!decoded_) {
            if (Mix_Chunk* chunk = Mix_LoadWAV(file_.c_str())) {
                decoded_ = std::make_unique<MixerSound>(device_, chunk, log_);
            } else {
                log_.line("audio: cannot load " + file_.string() + " (" + Mix_GetError() + ")");
                decoded_ = std::make_unique<SilentSound>();
            }
        }
        return *decoded_;
    }

    // Declared first so the music is freed (which halts it) while the mixer is open.
    std::shared_ptr<MixerDevice> device_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_;
    std::filesystem::path file_;
    DebugLog& log_;
    std::unique_ptr<Sound> decoded_;
};

}  // namespace

SdlAudio::SdlAudio(SoundFileResolver resolveFile, DebugLog& log)
    : resolveFile_(std::move(resolveFile)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.line(std::string("audio: no audio device (") + SDL_GetError() + "); running silent");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.line(std::string("audio: no audio device (") + Mix_GetError() + "); running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = std::make_shared<MixerDevice>();
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() = default;

std::shared_ptr<Sound> SdlAudio::load(const std::string& assetName) {
    if (!device_)
        return std::make_shared<SilentSound>();
    std::filesystem::path file;
    try {
        file = resolveFile_(assetName);
    } catch (const std::exception& e) {
        log_.line("audio: no sound \"" + assetName + "\" (" + e.what() + "); it stays silent");
        return std::make_shared<SilentSound>();
    }
    auto cannotLoad = [&]() -> std::shared_ptr<Sound> {
        log_.line("audio: cannot load " + file.string() + " (" + Mix_GetError() + "); \"" + assetName +
                  "\" stays silent");
        return std::make_shared<SilentSound>();
    };
    // A file whose size cannot be read fails below, with its line.
    std::error_code unreadable;
    const std::uintmax_t bytes = std::filesystem::file_size(file, unreadable);
    if (!unreadable && bytes >= kStreamedFromBytes) {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (!music)
            return cannotLoad();
        return std::make_shared<StreamedSound>(device_, music, file, log_);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        return cannotLoad();
    return std::make_shared<MixerSound>(device_, chunk, log_);
}

}  // namespace fw::platform
