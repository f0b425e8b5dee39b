#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/desktop/RenderCapture.h"
#include "render/Image.h"
#include "stage/Random.h"
#include "stage/Scheduler.h"

namespace fw::testing {

// In-memory stores that outlive the app that opened them, like files do.
class FakeStoreProvider : public platform::StoreProvider {
  public:
    std::unique_ptr<platform::KeyValueStore> open(const std::string& name) override;
    std::map<std::string, std::map<std::string, int>> data;
    std::vector<std::string> opened;
    int writes = 0;
};

class FakeUrlOpener : public platform::UrlOpener {
  public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class FakeChannel : public platform::SoundChannel {
  public:
    void setVolume(double v) override { volume_ = v; }
    double volume() const override { return volume_; }

  private:
    double volume_ = 1.0;
};

// Records every playback: which sound, from where, how often, and its channel.
class FakeAudio : public platform::Audio {
  public:
    struct Play {
        std::string asset;
        double startMs;
        int loops;
        double startVolume;  // the volume of its first sample
        std::shared_ptr<FakeChannel> channel;
    };
    std::shared_ptr<platform::Sound> load(const std::string& assetName) override;
    int playsOf(const std::string& asset) const;
    std::vector<Play> plays;
    std::vector<std::string> loaded;
    bool failPlays = false;  // as when no channel is free
};

// A scripted advertising service: the test answers the consent question when it likes.
class FakeAds : public platform::AdConsentService {
  public:
    void AskConsentRequired(std::function<void()> onRequired, std::function<void()> onNotRequired) override;
    void RecordOptIn() override { ++optIns; }
    void RecordOptOut() override { ++optOuts; }
    bool IsAdReady() override {
        ++readyQueries;
        return adReady;
    }
    void ShowAd() override { ++shown; }

    // Runs the callback the service would run; each question is answered once.
    void answer(bool consentRequired);

    int asks = 0, optIns = 0, optOuts = 0, readyQueries = 0, shown = 0;
    bool adReady = false;

  private:
    std::function<void()> onRequired_, onNotRequired_;
};

class FakeAppControl : public platform::AppControl {
  public:
    void quit() override { ++quits; }
    int quits = 0;
};

class FakeLog : public platform::DebugLog {
  public:
    void line(const std::string& text) override { lines.push_back(text); }
    int count(const std::string& text) const;
    std::vector<std::string> lines;
};

// Seeded, so runs repeat; a test that needs exact draws queues the numbers to hand out first.
class FakeRandom : public stage::RandomSource {
  public:
    double next() override;
    std::deque<double> script;  // each in [0, 1)
    int draws = 0;

  private:
    stage::SeededRandom seeded_{12345};
};

// Keeps every picture added. The harness's pictures come from the render-backed capture, so
// tests can look at their pixels. Each outcome comes on the clock's next turn, as a write on
// another thread would: saved, unless `writeFails` says why not.
class FakeGallery : public platform::PhotoGallery {
  public:
    explicit FakeGallery(stage::Scheduler& clock) : clock_(clock) {}
    bool supportsAddingImages() override {
        ++supportQueries;
        return supported;
    }
    std::optional<platform::SaveProblem> whyNotSupported() override { return problem; }
    void addImage(std::unique_ptr<platform::Picture> picture, Done done) override;
    // The pixels of the picture added `n`th (from 0).
    const render::Image& image(std::size_t n) const;

    bool supported = true;
    int supportQueries = 0;
    std::optional<platform::SaveProblem> problem;     // what whyNotSupported answers
    std::optional<platform::SaveProblem> writeFails;  // the next writes fail so
    std::vector<std::unique_ptr<platform::Picture>> added;

  private:
    stage::Scheduler& clock_;
};

// Storage permission as a test scripts it: while `failRequests` is set a request fails at once;
// otherwise it waits for the test to answer it, as the user would, later.
class FakeStoragePermission : public platform::StoragePermission {
  public:
    using Listener = std::function<void(platform::PermissionStatus)>;

    std::unique_ptr<platform::FileReference> documentsFile(const std::string& name) override;
    // Answers every waiting request, oldest first, through its reference's listener (none for
    // a reference that is gone). Returns how many were answered.
    int answer(platform::PermissionStatus status);
    int waiting() const { return static_cast<int>(waiting_.size()); }

    std::string documentsFolder = "/home/tester/Documents";
    bool failRequests = false;
    std::vector<std::string> references;                   // the URL of every reference made
    std::vector<const platform::FileReference*> requests;  // the reference of each, failed ones too

  private:
    friend class FakeFileReference;
    std::vector<std::weak_ptr<Listener>> waiting_;
};

// The real, render-backed capture, so pictures have the screen's pixels, that also keeps the
// words every box was given.
class FakeCapture : public platform::ScreenCapture {
  public:
    std::unique_ptr<platform::Picture> capture(const stage::DisplayObject& root, const stage::Rect& area,
                                               std::uint32_t background) override {
        return real.capture(root, area, background);
    }
    stage::GraphicPtr text(std::string_view words, const platform::TextStyle& style) override {
        texts.emplace_back(words);
        return real.text(words, style);
    }
    platform::RenderCapture real;
    std::vector<std::string> texts;
};

// Every service faked, with a virtual clock and a seeded random source.
struct FakeServices {
    FakeStoreProvider stores;
    FakeUrlOpener urls;
    FakeAudio audio;
    FakeAds ads;
    FakeAppControl app;
    FakeLog log;
    stage::Scheduler clock;
    FakeRandom random;
    FakeGallery gallery{clock};
    FakeStoragePermission permissions;
    FakeCapture capture;

    platform::Services services() {
        return {&stores, &urls, &audio, &ads, &app, &log, &clock, &random, &gallery, &permissions, &capture};
    }
};

}  // namespace fw::testing
