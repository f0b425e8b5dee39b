// The avatar as the editor shows it, rasterised at 1080 p: the first frame after a resize (in the
// start state, and dressed and coloured all over), and a change of one layer's variant to a frame
// drawn before and to one never drawn at that scale.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Avatar.h"
#include "app/LayerCatalogue.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "render/WorkerPool.h"
#include "stage/Button.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace {

using namespace fw;

constexpr double kStageWidth = 1920, kStageHeight = 1080;
// The avatar is authored on a 1000 x 1000 canvas.
constexpr double kCanvas = 1000;
// The layer whose variant changes: large, and one the item panel changes often.
constexpr const char* kLayer = "Hairfront1";

// The distinct SVG drawings shown under `node`.
void shownDrawings(const stage::DisplayObject& node, std::set<const void*>& out) {
    if (!node.visible())
        return;
    if (const auto* d = dynamic_cast<const stage::Drawing*>(&node)) {
        if (dynamic_cast<const render::SvgGraphic*>(&d->graphic()) != nullptr)
            out.insert(&d->graphic());
    } else if (const auto* b = dynamic_cast<const stage::Button*>(&node)) {
        shownDrawings(b->displayedLook(), out);
    } else if (const auto* c = dynamic_cast<const stage::Container*>(&node)) {
        for (const auto& child : c->children())
            shownDrawings(*child, out);
    }
}

std::size_t countDrawings(const stage::DisplayObject& node) {
    std::set<const void*> drawings;
    shownDrawings(node, drawings);
    return drawings.size();
}

bool isVariantLayer(const app::CatalogueRow& row) {
    return row.role == app::Role::Layer || row.role == app::Role::Slot;
}

// The real library and the avatar in its start state, centred on a 1080 p stage at full height.
// Loaded once; `error` says why when it cannot be.
struct Scene {
    std::unique_ptr<artwork::Library> library;  // outlives every instance it built
    stage::Stage stage{kStageWidth, kStageHeight};
    std::shared_ptr<stage::Clip> character;
    std::unique_ptr<app::Avatar> avatar;
    std::string error;
    int startFrame = 1, otherFrame = 0;  // of kLayer: its start variant and another that draws
    std::vector<std::pair<std::string_view, int>> startVariants;
    std::vector<std::pair<std::string_view, stage::ColorTransform>> startTints;

    Scene() {
        try {
            library =
                std::make_unique<artwork::Library>(artwork::defaultLibraryFolder(), render::loadSvgGraphic);
            character = std::dynamic_pointer_cast<stage::Clip>(library->instantiate("Character"));
            if (!character)
                throw std::runtime_error("the symbol Character is not a clip");
            avatar = std::make_unique<app::Avatar>(*character);
            avatar->applyStartVariants();
            avatar->applyStartTints();
            avatar->applyStartVisibility();
            for (const app::CatalogueRow& row : app::kLayerCatalogue) {
                if (isVariantLayer(row))
                    startVariants.emplace_back(row.child, avatar->GetVariant(row.child));
                if (row.colorTarget.code != 0)
                    startTints.emplace_back(row.child, avatar->child(row.child).colorTransform());
            }
            const double scale = kStageHeight / kCanvas;
            character->setScaleX(scale);
            character->setScaleY(scale);
            character->setPosition((kStageWidth - kCanvas * scale) / 2, 0);
            stage.addChild(character);

            stage::Clip& layer = avatar->layer(kLayer);
            startFrame = layer.currentFrame();
            for (int f = 1; f <= layer.totalFrames() && otherFrame == 0; ++f) {
                avatar->SetVariant(kLayer, f);
                if (f != startFrame && countDrawings(layer) > 0)
                    otherFrame = f;
            }
            avatar->SetVariant(kLayer, startFrame);
            if (otherFrame == 0)
                throw std::runtime_error(std::string(kLayer) + " has no second variant that draws");
        } catch (const std::exception& e) {
            error = std::string("the artwork library does not load: ") + e.what();
        }
    }
};

// The start state, or every layer group on its second variant (its category's first item; the
// first variant is often none) and everything that takes a colour tinted, as a user leaves an
// avatar dressed and coloured all over.
void wear(Scene& s, bool dressed) {
    if (!dressed) {
        for (const auto& [layer, frame] : s.startVariants)
            s.avatar->SetVariant(layer, frame);
        for (const auto& [layer, tint] : s.startTints)
            s.avatar->SetLayerTint(layer, tint);
        return;
    }
    std::uint32_t rgb = 0x3060C0;
    for (const app::CatalogueRow& row : app::kLayerCatalogue) {
        if (isVariantLayer(row))
            s.avatar->SetVariant(row.child, 2);
        if (row.colorTarget.code != 0) {
            rgb = rgb * 1664525u + 1013904223u;
            s.avatar->SetLayerTint(row.child, {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                               (rgb & 0xFF) / 255.0, 1, 0, 0, 0, 0});
        }
    }
}

Scene& scene() {
    static Scene s;
    return s;
}

bool ready(benchmark::State& state) {
    if (scene().error.empty())
        return true;
    state.SkipWithError(scene().error.c_str());
    return false;
}

// Every shown layer drawn again, as after a resize to a scale nothing was drawn at.
void coldFullFrame(render::Renderer& renderer) {
    renderer.cache().clear();
    scene().stage.damageAll();
    renderer.render(scene().stage);
}

// Milliseconds of the cold frame by (dressed, threads), for the ratio to one thread.
std::map<std::pair<bool, unsigned>, double>& firstFrameMs() {
    static std::map<std::pair<bool, unsigned>, double> ms;
    return ms;
}

// Every shown layer rasterised (on 1 or N threads), then the whole stage composited.
void BM_FirstFrameAfterResize(benchmark::State& state) {
    if (!ready(state))
        return;
    Scene& s = scene();
    const bool dressed = state.range(0) != 0;
    const auto threads = static_cast<unsigned>(state.range(1));
    wear(s, dressed);
    render::Renderer renderer;
    renderer.setRasterThreads(threads);
    const auto& stats = renderer.cache().stats();
    std::uint64_t rasters = 0, tints = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        renderer.cache().clear();
        s.stage.damageAll();
        const std::uint64_t r0 = stats.rasterizations, t0 = stats.colorTransforms;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(renderer.render(s.stage));
        spent += std::chrono::steady_clock::now() - start;
        rasters += stats.rasterizations - r0;
        tints += stats.colorTransforms - t0;
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = std::chrono::duration<double, std::milli>(spent).count() / n;
    firstFrameMs()[{dressed, threads}] = ms;
    state.counters["drawings"] = static_cast<double>(countDrawings(*s.character));
    state.counters["rasterizations"] = static_cast<double>(rasters) / n;
    state.counters["colorTransforms"] = static_cast<double>(tints) / n;
    state.counters["cacheMB"] = static_cast<double>(stats.bytes) / (1 << 20);
    if (auto serial = firstFrameMs().find({dressed, 1}); threads > 1 && serial != firstFrameMs().end())
        state.counters["speedupVs1"] = serial->second / ms;
    wear(s, false);
}
BENCHMARK(BM_FirstFrameAfterResize)
    ->ArgNames({"dressed", "threads"})
    ->ArgsProduct({{0, 1}, {1, static_cast<std::int64_t>(render::WorkerPool::defaultThreads())}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same whole stage composited from the cache: the part of the first frame no thread shares.
void BM_FullFrameFromCache(benchmark::State& state) {
    if (!ready(state))
        return;
    Scene& s = scene();
    wear(s, state.range(0) != 0);
    render::Renderer renderer;
    coldFullFrame(renderer);
    const std::uint64_t r0 = renderer.cache().stats().rasterizations;
    for (auto _ : state) {
        s.stage.damageAll();
        benchmark::DoNotOptimize(renderer.render(s.stage));
    }
    state.counters["rasterizations"] = static_cast<double>(renderer.cache().stats().rasterizations - r0);
    wear(s, false);
}
BENCHMARK(BM_FullFrameFromCache)
    ->ArgName("dressed")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Back and forth between two variants both drawn before at this scale: compositing only.
void BM_VariantChangeDrawnBefore(benchmark::State& state) {
    if (!ready(state))
        return;
    Scene& s = scene();
    render::Renderer renderer;
    coldFullFrame(renderer);
    s.avatar->SetVariant(kLayer, s.otherFrame);
    renderer.render(s.stage);
    s.avatar->SetVariant(kLayer, s.startFrame);
    renderer.render(s.stage);
    const auto& stats = renderer.cache().stats();
    const std::uint64_t r0 = stats.rasterizations;
    bool other = true;
    for (auto _ : state) {
        s.avatar->SetVariant(kLayer, other ? s.otherFrame : s.startFrame);
        other = !other;
        benchmark::DoNotOptimize(renderer.render(s.stage));
    }
    s.avatar->SetVariant(kLayer, s.startFrame);
    state.counters["rasterizations"] = static_cast<double>(stats.rasterizations - r0);
    if (stats.rasterizations != r0)
        state.SkipWithError("a variant drawn before at this scale was rasterised again");
}
BENCHMARK(BM_VariantChangeDrawnBefore)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the start variant to one never drawn at this scale: its drawings rasterised, then composited.
void BM_VariantChangeNeverDrawn(benchmark::State& state) {
    if (!ready(state))
        return;
    Scene& s = scene();
    render::Renderer renderer;
    const auto& stats = renderer.cache().stats();
    s.avatar->SetVariant(kLayer, s.otherFrame);
    const std::size_t expected = countDrawings(s.avatar->layer(kLayer));
    std::uint64_t rasters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.avatar->SetVariant(kLayer, s.startFrame);
        coldFullFrame(renderer);
        const std::uint64_t r0 = stats.rasterizations;
        state.ResumeTiming();
        s.avatar->SetVariant(kLayer, s.otherFrame);
        benchmark::DoNotOptimize(renderer.render(s.stage));
        rasters += stats.rasterizations - r0;
    }
    s.avatar->SetVariant(kLayer, s.startFrame);
    const double perChange = static_cast<double>(rasters) / static_cast<double>(state.iterations());
    state.counters["rasterizations"] = perChange;
    if (perChange != static_cast<double>(expected))
        state.SkipWithError("the new variant was not rasterised once per drawing it shows");
}
BENCHMARK(BM_VariantChangeNeverDrawn)->UseRealTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
