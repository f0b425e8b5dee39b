// The app's own start-up costs, in process: building the title screen (root, title set-up and
// its first frame), and the press of the start button up to the editor's first frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "FakeServices.h"
#include "app/App.h"
#include "app/AppRoot.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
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

}  // namespace
