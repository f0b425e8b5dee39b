/*
 * Checks the audio service against the real SDL mixer, using SDL's dummy driver so that no sound
 * hardware is needed. The fixture writes small and large WAV files and a resolver that maps sound
 * names to them, or fails on purpose. Tests load a sound by name, play it, and then compare the
 * returned handle with the state of the mixer itself. The mixer is global to the process, so
 * channel numbers such as 0 are only predictable because each test opens it anew. The driver
 * variable must be set before the audio object is built.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "FakeServices.h"
#include "TempFolder.h"
#include "platform/desktop/SdlAudio.h"

namespace fw::platform {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

// A mono 16-bit WAV of silence, long enough to be still playing when a test looks.
void writeSilentWav(const std::filesystem::path& file, int seconds) {
    // One second takes 22050 samples of 2 bytes, or 44100 bytes. The 10 second file thus holds
    // 441000 bytes of sound and the 30 second one 1323000.
    const std::uint32_t rate = 22050, samples = rate * static_cast<std::uint32_t>(seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the bytes are put out lowest first, whatever the byte
    // order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    // The RIFF size leaves out its own 8 byte header: the file is 44 + dataBytes long, so 36 +
    // dataBytes follow.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

// The mixer channels playing now.
std::vector<int> playingChannels() {
    // Music is not listed here: the mixer plays it apart from its numbered channels.
    std::vector<int> playing;
    for (int i = 0; i < SdlAudio::kChannels; ++i) {
        if (Mix_Playing(i))
            playing.push_back(i);
    }
    return playing;
}

struct SdlAudioTest : ::testing::Test {
    TempFolder temp;
    std::filesystem::path wav = temp.path() / "short.wav";
    // Above the size from which a sound streams.
    std::filesystem::path track = temp.path() / "track.wav";
    std::filesystem::path damagedTrack = temp.path() / "damaged-track.wav";
    fw::testing::FakeLog log;
    std::vector<std::string> resolved;
    // Records every name asked for, then covers the ways to fail: "unknown" throws, "missing"
    // gives a path with no file, and "damaged track" gives a file that is not a sound. Any other
    // name but "track" gets the short file.
    SdlAudio::SoundFileResolver resolver = [this](const std::string& name) {
        resolved.push_back(name);
        if (name == "unknown")
            throw std::runtime_error("no sound symbol \"unknown\"");
        if (name == "missing")
            return temp.path() / "missing.wav";
        if (name == "track")
            return track;
        if (name == "damaged track")
            return damagedTrack;
        return wav;
    };

    void SetUp() override {
        writeSilentWav(wav, 10);
        writeSilentWav(track, 30);
        // If the threshold were raised above this file's size, the streaming tests would silently
        // test ordinary channels instead.
        ASSERT_GE(std::filesystem::file_size(track), SdlAudio::kStreamedFromBytes);
        // Just large enough to be streamed but without a valid header, so the failure happens on
        // the streaming path.
        std::ofstream(damagedTrack, std::ios::binary) << std::string(SdlAudio::kStreamedFromBytes, 'x');
    }
};
using platform_SdlAudio = SdlAudioTest;

TEST_F(platform_SdlAudio, WithoutADeviceItRunsSilentWithOneLineAndChannelsKeepTheirVolumes) {
    // Declared before the audio object, so the variable is in place when the device is opened and
    // is restored only after the object has gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio(resolver, log);
    EXPECT_TRUE(audio.silent());
    auto click = audio.load("_1Mainbuttons");
    auto music = audio.load("_2FuzzballParade");
    ASSERT_TRUE(click && music);
    auto first = click->play();
    auto second = click->play();
    auto loop = music->play(0, 9999);
    ASSERT_TRUE(first && second && loop);
    EXPECT_EQ(first->volume(), 1.0);
    // Three different values show that each handle remembers its own volume even with no mixer
    // behind it.
    first->setVolume(0.7);
    second->setVolume(0);
    loop->setVolume(0.25);
    EXPECT_EQ(first->volume(), 0.7);
    EXPECT_EQ(second->volume(), 0.0);
    EXPECT_EQ(loop->volume(), 0.25);
    // One line for the missing device, and none for the loads and plays that followed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("running silent"), std::string::npos) << log.lines[0];
}

TEST_F(platform_SdlAudio, EveryPlayTakesItsOwnChannelAndAVolumeReachesOnlyThatOne) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resolver, log);
    ASSERT_FALSE(audio.silent()) << (log.lines.empty() ? "" : log.lines[0]);
    auto sound = audio.load("_1Mainbuttons");
    EXPECT_EQ(resolved, std::vector<std::string>{"_1Mainbuttons"});
    auto a = sound->play();
    auto b = sound->play();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(playingChannels(), (std::vector<int>{0, 1}));
    a->setVolume(0.5);
    // A volume of -1 asks the mixer without changing anything. Half of its maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    b->setVolume(0);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_EQ(a->volume(), 0.5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(platform_SdlAudio, AnOldChannelHandleLeavesTheLaterSoundOnItsChannelAlone) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resolver, log);
    ASSERT_FALSE(audio.silent());
    auto sound = audio.load("_1Mainbuttons");
    auto old = sound->play();
    old->setVolume(0.5);
    Mix_HaltChannel(0);  // as if it had played to its end
    auto later = sound->play();
    // The second playback got channel 0 again, so the old handle and the new one now refer to the
    // same channel number.
    ASSERT_EQ(playingChannels(), std::vector<int>{0});
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);  // a playback starts at full volume
    old->setVolume(0);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    // The old handle still keeps the value it was given, although the mixer no longer hears of it.
    EXPECT_EQ(old->volume(), 0.0);
    later->setVolume(0.25);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(platform_SdlAudio, WhenEveryChannelIsBusyAPlayGivesNoChannel) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resolver, log);
    ASSERT_FALSE(audio.silent());
    auto sound = audio.load("_2FuzzballParade");
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // The many loops keep the channels busy, so none can come free by itself during the test.
    for (int i = 0; i < SdlAudio::kChannels; ++i)
        channels.push_back(sound->play(0, 9999));
    for (const auto& c : channels)
        EXPECT_NE(c, nullptr);
    EXPECT_EQ(sound->play(), nullptr);
    Mix_HaltChannel(7);
    EXPECT_NE(sound->play(), nullptr);  // a channel that ends is free again
}

TEST_F(platform_SdlAudio, ASoundThatCannotBeLoadedIsSilentWithALineNamingIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resolver, log);
    ASSERT_FALSE(audio.silent());
    for (const char* name : {"missing", "unknown", "damaged track"}) {
        SCOPED_TRACE(name);
        // The log is cleared for each name, so exactly one line must come from this load and play
        // together.
        log.lines.clear();
        auto sound = audio.load(name);
        ASSERT_NE(sound, nullptr);
        auto channel = sound->play();
        // A failed sound still gives a channel, unlike a busy mixer, which gives null. Callers can
        // set a volume without knowing about the failure.
        ASSERT_NE(channel, nullptr);
        channel->setVolume(0.7);
        EXPECT_EQ(channel->volume(), 0.7);
        EXPECT_TRUE(playingChannels().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
    }
}

TEST_F(platform_SdlAudio, ALongSoundStreamsAndAPlayWhileItStreamsTakesAChannel) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resolver, log);
    ASSERT_FALSE(audio.silent());
    auto sound = audio.load("track");
    auto music = sound->play(0, 9999, 0.5);
    ASSERT_TRUE(music);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(playingChannels().empty());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);  // from its first sample on
    music->setVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());  // muted, not stopped

    // The mixer has a single music stream and it is taken, so the same sound now plays on an
    // ordinary channel with a volume of its own.
    auto overlapping = sound->play();
    ASSERT_TRUE(overlapping);
    EXPECT_EQ(playingChannels(), std::vector<int>{0});
    overlapping->setVolume(0.25);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    Mix_HaltMusic();  // as if it had played to its end
    auto later = sound->play();
    ASSERT_TRUE(later);
    // The new stream starts at full volume, not at the 0 left behind by the muted one.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    music->setVolume(0.7);  // the earlier playback is over: the later one keeps its volume
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(platform_SdlAudio, SoundsAndChannelsMayOutliveTheAudioObject) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Declared outside the block, so they still hold the sounds and playbacks after the audio
    // object is destroyed.
    std::shared_ptr<Sound> sound, music;
    std::shared_ptr<SoundChannel> channel, musicChannel;
    {
        SdlAudio audio(resolver, log);
        sound = audio.load("_1Mainbuttons");
        channel = sound->play();
        music = audio.load("track");
        musicChannel = music->play(0, 9999);
    }
    musicChannel->setVolume(0.5);
    // The sound goes before its channel here, and again below, so neither may rely on the other
    // for keeping the mixer open.
    music.reset();
    musicChannel.reset();
    channel->setVolume(0.3);
    EXPECT_NE(sound->play(), nullptr);
    sound.reset();
    channel->setVolume(0.1);  // its sound is gone, the mixer still open for it
    channel.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // the last holder closed the device
}

}  // namespace
}  // namespace fw::platform
