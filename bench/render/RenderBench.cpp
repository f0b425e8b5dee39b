#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "render/ColorKernel.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace {

using namespace fw;

constexpr int kStageWidth = 800, kStageHeight = 1080, kLayers = 80, kLayerSide = 300;

// A part-like drawing: a light shape with a dark outline and a detail, transparent corners.
std::string partSvg(int i) {
    const int s = kLayerSide;
    const std::string grey = std::to_string(200 + i % 50);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(s) + "\" height=\"" +
           std::to_string(s) + "\" viewBox=\"0 0 " + std::to_string(s) + " " + std::to_string(s) + "\">" +
           "<ellipse cx=\"150\" cy=\"150\" rx=\"" + std::to_string(100 + i % 45) +
           "\" ry=\"140\" fill=\"rgb(" + grey + "," + grey + "," + grey +
           ")\" stroke=\"#202020\" stroke-width=\"6\"/>" + "<path d=\"M60 200 Q150 " +
           std::to_string(240 + i % 40) +
           " 240 200\" fill=\"none\" stroke=\"#402010\" stroke-width=\"8\" stroke-linecap=\"round\"/></svg>";
}

// The layers' SVG files, written once per run into a temporary folder removed at exit.
struct Fixtures {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fw-bench-render-" + std::to_string(::getpid()));
    Fixtures() {
        std::filesystem::create_directories(dir);
        for (int i = 0; i < kLayers; ++i)
            std::ofstream(dir / ("part-" + std::to_string(i) + ".svg")) << partSvg(i);
    }
    ~Fixtures() { std::filesystem::remove_all(dir); }
};

const std::filesystem::path& fixtureDir() {
    static const Fixtures fixtures;
    return fixtures.dir;
}

struct Scene {
    std::unique_ptr<stage::Stage> stage;
    std::vector<stage::Drawing*> layers;
};

// Eighty layers over the stage, overlapping as an avatar's parts do (any point lies under about
// fifteen of them); `stacked` puts every one at the same place instead, the worst case.
Scene makeScene(bool stacked) {
    Scene scene;
    scene.stage = std::make_unique<stage::Stage>(kStageWidth, kStageHeight);
    for (int i = 0; i < kLayers; ++i) {
        auto g = render::loadSvgGraphic(fixtureDir() / ("part-" + std::to_string(i) + ".svg"),
                                        {0, 0, kLayerSide, kLayerSide});
        auto d = std::make_shared<stage::Drawing>(g);
        if (stacked) {
            d->setPosition(250, 390);
        } else {
            d->setPosition((i % 5) * 125, (i / 5) * 52);
        }
        if (i % 4 == 0)
            d->setColorTransform({0.8, 0.6, 0.4, 1, 0, 0, 0, 0});
        scene.layers.push_back(d.get());
        scene.stage->addChild(d);
    }
    return scene;
}

// One layer's tint changes each frame (both tints cached after the first two frames).
void BM_CompositeAfterOneLayerChanged(benchmark::State& state) {
    Scene scene = makeScene(state.range(0) != 0);
    render::Renderer renderer;
    renderer.render(*scene.stage);
    stage::Drawing* layer = scene.layers[42];
    const stage::ColorTransform tints[] = {stage::ColorTransform::nearBlack(),
                                           {0.3, 0.5, 0.9, 1, 0, 0, 0, 0}};
    int frame = 0;
    std::size_t pixels = 0;
    for (auto _ : state) {
        layer->setColorTransform(tints[frame++ % 2]);
        for (const auto& r : renderer.render(*scene.stage))
            pixels += static_cast<std::size_t>(r.width * r.height);
    }
    state.counters["px/frame"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CompositeAfterOneLayerChanged)
    ->ArgName("stacked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The whole stage recomposited from cached rasters (what a window resize costs at an unchanged scale).
void BM_CompositeAfterFullInvalidation(benchmark::State& state) {
    Scene scene = makeScene(state.range(0) != 0);
    render::Renderer renderer;
    renderer.render(*scene.stage);
    for (auto _ : state) {
        scene.stage->damageAll();
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
}
BENCHMARK(BM_CompositeAfterFullInvalidation)
    ->ArgName("stacked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The first frame: every SVG rasterised and tinted.
void BM_FirstFrame(benchmark::State& state) {
    Scene scene = makeScene(false);
    for (auto _ : state) {
        render::Renderer renderer;
        scene.stage->damageAll();
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

// An 800 x 1080 layer: artwork-like (flat fills, outlines, transparent margins) or noise, where
// every pixel differs from its neighbour and most are translucent.
render::Image layerImage(bool noise) {
    render::Image img(kStageWidth, kStageHeight);
    if (noise) {
        std::uint32_t seed = 12345;
        for (int y = 0; y < img.height(); ++y) {
            std::uint32_t* row = img.row(y);
            for (int x = 0; x < img.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                row[x] = render::premultiply(seed);
            }
        }
        img.markDirty();
        return img;
    }
    cairo_t* cr = cairo_create(img.surface());
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, 100 + (i * 137) % 600, 100 + (i * 211) % 880, 40 + i % 60, 0, 6.2832);
        cairo_set_source_rgba(cr, (i % 3) / 2.0, (i % 5) / 4.0, (i % 7) / 6.0, i % 4 == 0 ? 0.5 : 1.0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    return img;
}

void BM_ColorTransform800x1080(benchmark::State& state) {
    const render::Image src = layerImage(state.range(0) != 0);
    render::Image dst(src.width(), src.height());
    const render::ColorKernel kernel(stage::ColorTransform::nearBlack());
    for (auto _ : state) {
        for (int y = 0; y < src.height(); ++y) {
            kernel.apply(src.row(y), dst.row(y), static_cast<std::size_t>(src.width()));
        }
        dst.markDirty();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kStageWidth * kStageHeight);
}
BENCHMARK(BM_ColorTransform800x1080)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
