// Memory the editor holds after a long session of random items and random colours at 1080 p,
// each action drawn by the window's renderer. A program of its own, so nothing else it measured
// counts in its resident set.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "AppHarness.h"
#include "Figures.h"
#include "render/Renderer.h"

namespace {

using namespace fw;

constexpr int kWidth = 1920, kHeight = 1080, kPairs = 500;

double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void BM_ResidentAfterRandomPairs(benchmark::State& state) {
    // Where the memory goes, step by step.
    state.counters["processStartMB"] = residentMb();
    testing::AppHarness app(kWidth, kHeight, 1);  // consent settled by an earlier launch
    state.counters["libraryLoadedMB"] = residentMb();
    render::Renderer renderer;
    app.click("Firstassets/Firstbutton");
    app.advance(300);
    state.counters["editorBuiltMB"] = residentMb();
    renderer.render(app.stage());
    state.counters["editorShownMB"] = residentMb();
    state.counters["firstFrameCacheMB"] = static_cast<double>(renderer.cache().stats().bytes) / (1 << 20);
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            app.root().executeaction2();
            renderer.render(app.stage());
            app.root().executeaction3();
            renderer.render(app.stage());
        }
    }
    const double mb = residentMb();
    state.counters["afterMB"] = mb;
    state.counters["cacheMB"] = static_cast<double>(renderer.cache().stats().bytes) / (1 << 20);
    bench::recordFigure(
        {"RSS after 500 random items + colours pairs, in process", "mb", mb, "", {}, "<= 150 MB", mb <= 150});
}
BENCHMARK(BM_ResidentAfterRandomPairs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
