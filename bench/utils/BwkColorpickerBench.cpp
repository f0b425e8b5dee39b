/*
 * Times the building of 51 palettes, from constructor through swatches to click handlers, with
 * their destruction kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "stage/Random.h"
#include "utils/BwkColorpicker.h"

namespace {

// The app's hidden palettes: 51 widgets of the 285 "AllColors" swatches, each wired to a handler.
void BM_Build51AllColorsPalettes(benchmark::State& state) {
    fw::stage::SeededRandom random(1);
    int clicks = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<fw::utils::BwkColorpicker>> palettes;
        palettes.reserve(51);
        for (int i = 0; i < 51; ++i) {
            auto& palette = palettes.emplace_back(std::make_unique<fw::utils::BwkColorpicker>(16, random));
            palette->AddColorsFromScheme("AllColors");
            palette->AddButtonEventhandlers(
                fw::stage::listener(&clicks, "Hats1color", [&clicks](fw::stage::Event&) { ++clicks; }));
        }
        benchmark::DoNotOptimize(palettes.data());
        // Left to the end of the loop body, the palettes would be destroyed after timing had
        // resumed.
        state.PauseTiming();
        palettes.clear();
        state.ResumeTiming();
    }
    // One item is one swatch, 51 * 285 = 14535 per iteration, so the reported rate is swatches per
    // second.
    state.SetItemsProcessed(state.iterations() * 51 * 285);
}
BENCHMARK(BM_Build51AllColorsPalettes)->Unit(benchmark::kMillisecond);

}  // namespace
