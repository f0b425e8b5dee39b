// A seeded monkey: random presses at random stage points through real hit testing, window sizes
// from 1 x 1 to 7680 x 4320, focus flips, timer advances and the services' late answers. After
// every event each avatar layer shows a frame it has, and the event made exactly the click sounds
// its control makes: one for a control that clicks, none for the silent ones, for a press that
// hits nothing that listens, and for anything but a press.
//
// For long runs: FW_MONKEY_SEED=7 FW_MONKEY_EVENTS=200000 app_monkey_tests
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "AppHarness.h"
#include "app/LayerCatalogue.h"
#include "stage/Clip.h"

namespace fw::testing {
namespace {

constexpr const char* kClick = "_1Mainbuttons";
constexpr int kMaxWidth = 7680;
constexpr int kMaxHeight = 4320;
// A granted save renders the whole screen; beyond this many pixels it is refused instead, so the
// run stays short.
constexpr double kMaxGrantedPixels = 2e6;

// Controls whose press makes no click sound: the title screen and the consent dialog, the save
// buttons and the permission dialog's OK, the settings panel's close and link buttons, the exit
// button. `Firstbutton` and `Togglesound` depend on the state and are decided in clicksOf.
constexpr std::array<std::string_view, 13> kSilentControls{
    "Linkbutton2",    "privacyPolicyInGame_Btn", "optIn_Btn",      "optOut_Btn",    "privacyPolicy_Btn",
    "Savepicbutton",  "Savepicbuttonlandscape",  "okaybtn",        "closesettings", "creditsbutton3",
    "creditsbutton4", "creditsbutton5",          "Exitgamebutton",
};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

bool listens(const stage::DisplayObject& node) {
    return node.hasEventListener(stage::EventType::Click) ||
           node.hasEventListener(stage::EventType::PointerDown);
}

// From the root down, as the harness names objects ("Panels2/Nextbutton"); "?" for a child
// without a name.
std::string pathOf(const stage::DisplayObject* node) {
    if (node == nullptr)
        return "nothing";
    std::string path;
    for (; node != nullptr && node->parent() != nullptr && node->parent()->parent() != nullptr;
         node = node->parent())
        path = (node->name().empty() ? std::string("?") : node->name()) + (path.empty() ? "" : "/") + path;
    return path.empty() ? "the root" : path;
}

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : seed_(seed), random_(seed), app_(makeApp(random_)) {
        app_->fakes().ads.adReady = chance(0.5);
    }

    // Runs `events` events; stops at the first broken promise and reports it with the seed.
    void run(std::uint64_t events) {
        // First, so that a crash too shows how to repeat the run.
        std::printf("monkey seed %llu, %llu events\n", static_cast<unsigned long long>(seed_),
                    static_cast<unsigned long long>(events));
        std::fflush(stdout);
        for (event_ = 0; event_ < events; ++event_) {
            std::size_t playsBefore = app_->fakes().audio.plays.size();
            int expected = 0;
            try {
                expected = step();
            } catch (const std::exception& e) {
                return fail(std::string("threw: ") + e.what());
            }
            int made = clicksSince(playsBefore);
            if (made != expected)
                return fail("made " + std::to_string(made) + " click sounds, expected " +
                            std::to_string(expected));
            if (std::string fault = layerFault(); !fault.empty())
                return fail(fault);
        }
        std::printf("monkey: %d presses, %zu controls pressed, %d click sounds, editor %s\n", presses_,
                    controlsPressed_.size(), clicks(), app_->root().hasAvatar() ? "reached" : "not reached");
    }

  private:
    static std::unique_ptr<AppHarness> makeApp(std::mt19937_64& random) {
        // A first launch that asks the service, or a launch with a stored choice.
        std::optional<int> stored;
        if (int pick = std::uniform_int_distribution<int>(0, 2)(random); pick < 2)
            stored = pick;
        return std::make_unique<AppHarness>(1600, 1000, stored);
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int clicks() const { return clicksSince(0); }
    int clicksSince(std::size_t play) const {
        const auto& plays = app_->fakes().audio.plays;
        return static_cast<int>(std::count_if(plays.begin() + static_cast<std::ptrdiff_t>(play), plays.end(),
                                              [](const FakeAudio::Play& p) { return p.asset == kClick; }));
    }
    stage::Stage& stage() { return app_->stage(); }

    // One random event, noted for the report; returns the click sounds it must make.
    int step() {
        double pick = uniform(0, 1);
        if (pick < 0.35)
            return press(randomPoint());
        if (pick < 0.70)
            return press(pointOnSomethingThatListens());
        if (pick < 0.78)
            resize();
        else if (pick < 0.82)
            flipFocus();
        else if (pick < 0.92)
            advance();
        else if (pick < 0.94)
            answerConsent();
        else if (pick < 0.96)
            flipAdReadiness();
        else
            answerPermission();
        return 0;
    }

    stage::Point randomPoint() {
        return {uniform(0, stage().stageWidth()), uniform(0, stage().stageHeight())};
    }

    // A point inside a visible object that listens for the pointer, so that presses reach the
    // controls often; whatever the hit test finds there is what is pressed.
    stage::Point pointOnSomethingThatListens() {
        if (event_ >= nextCandidateScan_ || app_->root().currentFrame() != candidateFrame_) {
            candidates_.clear();
            collectCandidates(app_->root());
            candidateFrame_ = app_->root().currentFrame();
            nextCandidateScan_ = event_ + 25;
        }
        stage::Rect window{0, 0, stage().stageWidth(), stage().stageHeight()};
        for (int attempt = 0; attempt < 8 && !candidates_.empty(); ++attempt) {
            auto index = std::uniform_int_distribution<std::size_t>(0, candidates_.size() - 1)(random_);
            auto node = candidates_[index].lock();
            if (!node || node->stage() == nullptr)
                continue;
            stage::Rect r = node->drawnStageBounds().intersected(window);
            if (!r.empty())
                return {uniform(r.x, r.right()), uniform(r.y, r.bottom())};
        }
        return randomPoint();
    }

    void collectCandidates(stage::DisplayObject& node) {
        if (!node.visible())
            return;
        if (listens(node))
            candidates_.push_back(node.shared_from_this());
        if (auto* container = dynamic_cast<stage::Container*>(&node)) {
            for (const auto& child : container->children())
                collectCandidates(*child);
        }
    }

    int press(stage::Point p) {
        stage().pointerMove(p);
        stage::DisplayObject* target = stage().targetAt(p);
        const stage::DisplayObject* control = target;
        while (control != nullptr && !listens(*control))
            control = control->parent();
        note("press (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") on " + pathOf(target) +
             (control != nullptr && control != target ? " of " + pathOf(control) : ""));
        int expected = control != nullptr ? clicksOf(*control) : 0;
        ++presses_;
        if (control != nullptr)
            controlsPressed_.insert(pathOf(control));
        stage().pointerDown(p);
        stage().pointerUp(p);
        return expected;
    }

    int clicksOf(const stage::DisplayObject& control) const {
        const app::AppRoot& root = app_->root();
        const std::string& name = control.name();
        if (name == "Firstbutton")  // only entering the editor clicks, and it waits for consent
            return root.currentFrame() == 1 && root.startAds ? 1 : 0;
        if (name == "Togglesound")  // switching the effects on clicks, switching them off does not
            return root.Togglesoundstate == 2 ? 1 : 0;
        return std::find(kSilentControls.begin(), kSilentControls.end(), name) != kSilentControls.end() ? 0
                                                                                                        : 1;
    }

    void resize() {
        // Log-uniform, so that tiny windows come up as often as huge ones; now and then an extreme.
        auto side = [&](int most) {
            if (chance(0.05))
                return chance(0.5) ? 1 : most;
            return std::clamp(static_cast<int>(std::exp(uniform(0, std::log(most + 1.0)))), 1, most);
        };
        int w = side(kMaxWidth), h = side(kMaxHeight);
        note("resize " + std::to_string(w) + " x " + std::to_string(h));
        app_->resize(w, h);
    }

    void flipFocus() {
        note(stage().focused() ? "focus lost" : "focus gained");
        app_->focus(!stage().focused());
    }

    void advance() {
        static constexpr std::array<double, 6> kSteps{1, 16, 199, 200, 600, 2000};
        double ms = chance(0.5)
                        ? kSteps[std::uniform_int_distribution<std::size_t>(0, kSteps.size() - 1)(random_)]
                        : uniform(0, 3000);
        note("advance " + std::to_string(ms) + " ms");
        app_->advance(ms);
    }

    void answerConsent() {
        bool required = chance(0.5);
        note(required ? "the service asks for consent" : "the service needs no consent");
        app_->fakes().ads.answer(required);
    }

    void flipAdReadiness() {
        bool& ready = app_->fakes().ads.adReady;
        ready = !ready;
        note(ready ? "an advert is ready" : "no advert is ready");
    }

    void answerPermission() {
        bool small = stage().stageWidth() * stage().stageHeight() <= kMaxGrantedPixels;
        bool grant = small && chance(0.5);
        note(grant ? "storage permission granted" : "storage permission denied");
        app_->fakes().permissions.answer(grant ? platform::PermissionStatus::Granted
                                               : platform::PermissionStatus::Denied);
        // The pictures are not looked at, and a long run would keep them all.
        app_->fakes().gallery.added.clear();
    }

    // Empty when every layer shows one of its own frames and reports it; else what is wrong.
    std::string layerFault() const {
        const app::AppRoot& root = app_->root();
        if (!root.hasAvatar())
            return {};
        for (const app::CatalogueRow& row : app::kLayerCatalogue) {
            if (row.role != app::Role::Layer && row.role != app::Role::Slot &&
                row.role != app::Role::TintOnly)
                continue;
            const stage::Clip& layer = root.avatar().layer(row.child);
            int frame = layer.currentFrame();
            std::string name(row.child);
            if (frame < 1 || frame > layer.totalFrames())
                return name + " shows frame " + std::to_string(frame) + " of " +
                       std::to_string(layer.totalFrames());
            if (row.role == app::Role::TintOnly && frame != 1)
                return name + " left frame 1 for frame " + std::to_string(frame);
            if (root.GetVariant(row.child) != frame)
                return name + " reports variant " + std::to_string(root.GetVariant(row.child)) +
                       " but shows " + std::to_string(frame);
        }
        return {};
    }

    void note(std::string what) {
        recent_.push_back(std::to_string(event_) + ": " + std::move(what));
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    void fail(const std::string& what) {
        std::ostringstream report;
        report << "monkey seed " << seed_ << ", event " << event_ << ": " << what
               << "\n  (repeat with FW_MONKEY_SEED=" << seed_ << " FW_MONKEY_EVENTS=" << event_ + 1
               << ")\n  the last events:";
        for (const auto& line : recent_)
            report << "\n    " << line;
        ADD_FAILURE() << report.str();
    }

    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::unique_ptr<AppHarness> app_;
    std::uint64_t event_ = 0;
    std::vector<std::weak_ptr<stage::DisplayObject>> candidates_;
    std::uint64_t nextCandidateScan_ = 0;
    int candidateFrame_ = 0;
    std::deque<std::string> recent_;
    int presses_ = 0;
    std::set<std::string> controlsPressed_;
};

TEST(app_Monkey, EveryEventLeavesTheLayersOnTheirFramesAndMakesTheClicksOfItsControl) {
    std::uint64_t seed = fromEnvironment("FW_MONKEY_SEED", 20270101);
    std::uint64_t events = fromEnvironment("FW_MONKEY_EVENTS", 4000);
    Monkey(seed).run(events);
}

}  // namespace
}  // namespace fw::testing
