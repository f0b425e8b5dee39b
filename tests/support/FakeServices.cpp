/*
 * Records what the app asks of its platform services and lets a test choose the replies. The
 * stores, sounds and file references handed out are thin handles: they write into the fake that
 * made them, which must therefore outlive them, and tests read the records there. Replies that
 * would come later are held back, consent and permission until the test calls answer, a gallery
 * write until the clock's next turn.
 */
#include "FakeServices.h"

#include <algorithm>

namespace fw::testing {

namespace {

class FakeStore : public platform::KeyValueStore {
  public:
    FakeStore(FakeStoreProvider& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    std::optional<int> getInt(const std::string& key) const override {
        // operator[] adds an empty map for a name not seen before, so even a read can create an
        // entry in data.
        const auto& values = owner_.data[name_];
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void setInt(const std::string& key, int value) override {
        owner_.data[name_][key] = value;
        ++owner_.writes;
    }

  private:
    FakeStoreProvider& owner_;
    std::string name_;
};

class FakeSound : public platform::Sound {
  public:
    FakeSound(FakeAudio& owner, std::string asset) : owner_(owner), asset_(std::move(asset)) {}

  protected:
    std::shared_ptr<platform::SoundChannel> start(double startMs, int loops, double volume) override {
        // A refused play leaves no record in plays.
        if (owner_.failPlays)
            return nullptr;
        // The caller and the record share the channel, so a test sees later volume changes, while
        // startVolume keeps the first value.
        auto channel = std::make_shared<FakeChannel>();
        channel->setVolume(volume);
        owner_.plays.push_back({asset_, startMs, loops, volume, channel});
        return channel;
    }

  private:
    FakeAudio& owner_;
    std::string asset_;
};

}  // namespace

std::unique_ptr<platform::KeyValueStore> FakeStoreProvider::open(const std::string& name) {
    opened.push_back(name);
    return std::make_unique<FakeStore>(*this, name);
}

std::shared_ptr<platform::Sound> FakeAudio::load(const std::string& assetName) {
    loaded.push_back(assetName);
    return std::make_shared<FakeSound>(*this, assetName);
}

int FakeAudio::playsOf(const std::string& asset) const {
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const Play& p) { return p.asset == asset; }));
}

void FakeAds::AskConsentRequired(std::function<void()> onRequired, std::function<void()> onNotRequired) {
    ++asks;
    onRequired_ = std::move(onRequired);
    onNotRequired_ = std::move(onNotRequired);
}

void FakeAds::answer(bool consentRequired) {
    // Both callbacks are cleared before the chosen one runs, so it may ask again without its new
    // question being wiped, and a second answer does nothing.
    auto callback = consentRequired ? std::move(onRequired_) : std::move(onNotRequired_);
    onRequired_ = nullptr;
    onNotRequired_ = nullptr;
    if (callback)
        callback();
}

// Scripted numbers do not advance the seeded source: with 0.5 queued, the first call gives 0.5 and
// the second the seeded source's first number.
double FakeRandom::next() {
    ++draws;
    if (script.empty())
        return seeded_.next();
    double value = script.front();
    script.pop_front();
    return value;
}

void FakeGallery::addImage(std::unique_ptr<platform::Picture> picture, Done done) {
    added.push_back(std::move(picture));
    platform::SaveOutcome outcome{true, {"/home/tester/Pictures/Facewright/picture.png", ""}};
    // The outcome is settled here; changing writeFails before the clock turns does not alter it.
    if (writeFails)
        outcome = {false, *writeFails};
    clock_.callAt(clock_.now(), [outcome, done = std::move(done)] {
        if (done)
            done(outcome);
    });
}

const render::Image& FakeGallery::image(std::size_t n) const {
    return platform::RenderedPicture::of(*added.at(n));
}

// The reference owns its listener and the permission fake holds it weakly: destroying the
// reference cancels its answer, while a listener set after the request still receives it.
class FakeFileReference : public platform::FileReference {
  public:
    FakeFileReference(FakeStoragePermission& owner, std::string url)
        : owner_(owner),
          url_(std::move(url)),
          listener_(std::make_shared<FakeStoragePermission::Listener>()) {}

    std::string url() const override { return url_; }
    void setPermissionListener(FakeStoragePermission::Listener listener) override {
        *listener_ = std::move(listener);
    }
    bool requestPermission() override {
        owner_.requests.push_back(this);
        if (owner_.failRequests)
            return false;
        owner_.waiting_.push_back(listener_);
        return true;
    }

  private:
    FakeStoragePermission& owner_;
    std::string url_;
    std::shared_ptr<FakeStoragePermission::Listener> listener_;
};

std::unique_ptr<platform::FileReference> FakeStoragePermission::documentsFile(const std::string& name) {
    references.push_back("file://" + documentsFolder + "/" + name);
    return std::make_unique<FakeFileReference>(*this, references.back());
}

int FakeStoragePermission::answer(platform::PermissionStatus status) {
    // Requests made while answering wait for the next answer.
    auto answering = std::move(waiting_);
    waiting_.clear();
    int answered = 0;
    for (auto& weak : answering) {
        // Requests whose reference is gone or has no listener are dropped and not counted.
        if (auto listener = weak.lock(); listener && *listener) {
            // A copy, so the callback may replace its own listener while it runs.
            auto call = *listener;
            call(status);
            ++answered;
        }
    }
    return answered;
}

// Counts lines equal to the whole text, not lines that contain it.
int FakeLog::count(const std::string& text) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace fw::testing
