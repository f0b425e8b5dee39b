// The app's own start-up costs, in process: reading the manifest, loading the library, building
// the title screen (root, title set-up and its first frame), and the press of the start button
// up to the editor's first frame. The real program's start, window and all, is measured by
// startup.sh beside this file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "FakeServices.h"
#include "Figures.h"
#include "app/App.h"
#include "app/AppRoot.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "artwork/Manifest.h"
#include "colors/ColorClasses.h"
#include "items/ItemClasses.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Stage.h"

namespace {

using namespace fw;

struct Session {
    testing::FakeServices fakes;
    stage::Stage stage{1600, 1000};
    artwork::Library library{artwork::defaultLibraryFolder(), render::loadSvgGraphic, &fakes.clock};
    render::Renderer renderer;
    std::shared_ptr<app::AppRoot> root;

    Session() {
        fakes.stores.data["FacewrightGDPR"]["consentPicked"] = 1;
        colors::linkClasses(library);
        items::linkClasses(library);
    }
    ~Session() {
        if (root)
            stage.removeChild(root.get());
    }
};

// From a loaded library to the title's first frame on screen.
void BM_TitleScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        session->root = app::start(session->stage, session->library, session->fakes.services());
        session->renderer.render(session->stage);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleScreen)->Unit(benchmark::kMillisecond);

// From the start press to the editor's first frame on screen (editor set-up included).
void BM_StartPressToEditor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->root = app::start(session->stage, session->library, session->fakes.services());
        session->renderer.render(session->stage);
        auto* start = dynamic_cast<stage::Container*>(session->root->childByName("Firstassets"))
                          ->childByName("Firstbutton");
        state.ResumeTiming();
        stage::Event click(stage::EventType::Click, true);
        start->dispatchEvent(click);
        session->renderer.render(session->stage);
        state.PauseTiming();
        if (session->root->currentFrame() != 2)
            state.SkipWithError("the start press did not open the editor");
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartPressToEditor)->Unit(benchmark::kMillisecond);

// Median wall time of `runs` calls, in milliseconds; `prepare` runs untimed before each.
double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& timed) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        timed();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

// The headline figures, each a median of 11, with its anchor measured in the same run.
void BM_StartupFigures(benchmark::State& state) {
    constexpr int kRuns = 11;
    const auto folder = artwork::defaultLibraryFolder();
    std::stringstream text;
    text << std::ifstream(folder / "library.json").rdbuf();
    const std::string manifest = text.str();
    for (auto _ : state) {
        auto none = [] {};
        double plain =
            medianMs(kRuns, none, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(manifest)); });
        double checked = medianMs(
            kRuns, none, [&] { benchmark::DoNotOptimize(artwork::parseManifest(manifest, "library.json")); });
        bench::recordFigure({"start-up: manifest read and checked", "ms", checked,
                             "plain JSON parse, no checks", plain, "ratio <= 3", checked <= 3 * plain});

        auto loadWith = [&](unsigned threads) {
            artwork::LoadOptions options;
            options.threads = threads;
            return medianMs(kRuns, none, [&] {
                artwork::Library library(folder, render::loadSvgGraphic, nullptr, options);
            });
        };
        double oneThread = loadWith(1);
        double pooled = loadWith(0);
        bench::recordFigure({"start-up: library loaded, " +
                                 std::to_string(artwork::Library::defaultLoadThreads()) + " threads",
                             "ms", pooled, "one thread", oneThread, "", std::nullopt});

        std::unique_ptr<Session> session;
        double title = medianMs(
            kRuns, [&] { session = std::make_unique<Session>(); },
            [&] {
                session->root = app::start(session->stage, session->library, session->fakes.services());
                session->renderer.render(session->stage);
            });
        // Pressed through the pointer, as a user does, and answered as the desktop loop answers
        // it: the release, then the frame; the hover test waits for that frame.
        stage::Point centre;
        double press = medianMs(
            kRuns,
            [&] {
                session = std::make_unique<Session>();
                session->root = app::start(session->stage, session->library, session->fakes.services());
                session->renderer.render(session->stage);
                stage::Rect r = dynamic_cast<stage::Container*>(session->root->childByName("Firstassets"))
                                    ->childByName("Firstbutton")
                                    ->drawnStageBounds();
                centre = {r.x + r.width / 2, r.y + r.height / 2};
                session->stage.pointerMove(centre);
                session->stage.pointerDown(centre);
            },
            [&] {
                session->stage.pointerRelease(centre);
                session->renderer.render(session->stage);
            });
        session.reset();
        bench::recordFigure({"start-up: title built and drawn (in process)", "ms", title, "", std::nullopt,
                             "", std::nullopt});
        bench::recordFigure({"start-up: start press to the editor's first frame (in process)", "ms", press,
                             "title built and drawn", title, "<= 30 ms", press <= 30});
    }
}
BENCHMARK(BM_StartupFigures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
