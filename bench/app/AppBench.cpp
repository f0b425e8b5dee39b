// The editor as a user sees it at 1080 p, through the app harness and the window's renderer:
// clicks on a small and a large item drawn before, the first show of every item variant, and the
// whole window drawn again after a resize. Each figure carries an anchor measured in the same run.

#include <benchmark/benchmark.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "Figures.h"
#include "ShownDrawings.h"
#include "app/LayerCatalogue.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Button.h"
#include "stage/Container.h"
#include "stage/Drawing.h"

namespace {

using namespace fw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920, kHeight = 1080;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

double median(std::vector<double> v) {
    return quantile(std::move(v), 0.5);
}

// The editor opened in a 1080 p window, drawn once by the renderer the window uses.
struct Editor {
    testing::AppHarness app{kWidth, kHeight, 1};  // consent settled by an earlier launch
    render::Renderer renderer;

    Editor() {
        app.click("Firstassets/Firstbutton");
        app.advance(300);  // the first layout
        renderer.render(app.stage());
    }
    app::Avatar& avatar() { return app.root().avatar(); }
    // Milliseconds of one change and the frame that shows it; `area` gets the pixels redrawn.
    template <typename Change>
    double frame(Change&& change, std::size_t* area = nullptr) {
        const auto start = Clock::now();
        change();
        const auto areas = renderer.render(app.stage());
        const double ms = msSince(start);
        if (area != nullptr) {
            *area = 0;
            for (const auto& a : areas)
                *area += static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
        }
        return ms;
    }
};

// A goal set in milliseconds on a run where the anchor took `anchorThenMs`. Absolute times on a
// shared machine drift with its load, so the goal is met when the figure keeps to it or to the
// same ratio to the anchor measured in this run. (A memcpy of a small dirty rectangle stays in
// the core's cache and swings several-fold between runs, so the ratio alone would judge noise.)
bench::Figure anchoredFigure(std::string name, double value, std::string anchorName, double anchor,
                             double goalMs, double anchorThenMs) {
    const double ratio = goalMs / anchorThenMs;
    char goal[96];
    std::snprintf(goal, sizeof goal, "<= %g ms, or ratio <= %.2f (anchor %g ms)", goalMs, ratio,
                  anchorThenMs);
    return {std::move(name),
            "ms",
            value,
            std::move(anchorName),
            anchor,
            goal,
            value <= goalMs || (anchor > 0 && value / anchor <= ratio)};
}

// Median milliseconds of copying `bytes` between two buffers already touched.
double memcpyMs(std::size_t bytes, int repeats = 200) {
    std::vector<std::uint8_t> from(bytes, 1), to(bytes, 2);
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        ms.push_back(msSince(start));
    }
    return median(ms);
}

// Back and forth between two variants of `layer` both shown before: what a click on an item
// drawn before costs, up to the composited frame.
void clickDrawnBefore(benchmark::State& state, const char* layer, int a, int b, const char* name,
                      const char* anchorName, double goal, double anchorThen, bool anchorIsFrame) {
    Editor e;
    std::size_t area = 0;
    e.frame([&] { e.avatar().SetVariant(layer, b); });
    e.frame([&] { e.avatar().SetVariant(layer, a); }, &area);
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i, ++n)
            ms.push_back(e.frame([&] { e.avatar().SetVariant(layer, n % 2 ? a : b); }));
    }
    const double value = median(ms);
    const std::size_t anchorBytes = anchorIsFrame ? std::size_t{kWidth} * kHeight * 4 : area * 4;
    const double anchor = memcpyMs(anchorBytes);
    state.counters["ms"] = value;
    state.counters["anchorMs"] = anchor;
    state.counters["dirtyPx"] = static_cast<double>(area);
    bench::recordFigure(anchoredFigure(name, value, anchorName, anchor, goal, anchorThen));
}

void BM_ClickSmallItem(benchmark::State& state) {
    clickDrawnBefore(state, "Nose", 1, 2, "click small item (nose), cached", "memcpy of a full frame", 0.25,
                     0.22, true);
}
BENCHMARK(BM_ClickSmallItem)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClickLargeItem(benchmark::State& state) {
    clickDrawnBefore(state, "Hairfront1", 2, 3, "click large item (front hair), cached",
                     "memcpy of its dirty rectangle", 1.0, 0.08, false);
}
BENCHMARK(BM_ClickLargeItem)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every variant an item button sends, each shown for the first time at this scale.
void BM_FirstShowOfEveryItem(benchmark::State& state) {
    Editor e;
    std::vector<double> ms;
    for (auto _ : state) {
        for (const app::CatalogueRow& row : app::kLayerCatalogue) {
            if (row.page == 0 || (row.role != app::Role::Layer && row.role != app::Role::Slot))
                continue;
            const int start = e.avatar().GetVariant(row.child);
            for (int f = 1; f <= row.minFrames; ++f) {
                if (f != start)
                    ms.push_back(e.frame([&] { e.avatar().SetVariant(row.child, f); }));
            }
            e.frame([&] { e.avatar().SetVariant(row.child, start); });
        }
    }
    const double med = median(ms), p90 = quantile(ms, 0.9);
    state.counters["shows"] = static_cast<double>(ms.size());
    state.counters["medianMs"] = med;
    state.counters["p90Ms"] = p90;
    bench::recordFigure(
        {"first show of a never-seen variant, median", "ms", med, "", {}, "<= 3 ms", med <= 3});
    bench::recordFigure({"first show of a never-seen variant, p90", "ms", p90, "", {}, "<= 8 ms", p90 <= 8});
}
BENCHMARK(BM_FirstShowOfEveryItem)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the window shows, drawing by drawing, as librsvg would draw it straight into the window.
struct DirectLayer {
    RsvgHandle* handle;
    RsvgRectangle viewport;
    stage::Rect bounds;
    stage::Affine toDevice;
};

RsvgRectangle viewportOf(RsvgHandle* handle, const stage::Rect& bounds) {
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &box);
    if (hasViewBox)
        return box;
    double pw = 0, ph = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &pw, &ph))
        pw = bounds.right(), ph = bounds.bottom();
    return {0, 0, pw, ph};
}

void collectShown(const stage::DisplayObject& node, const stage::Affine& toDevice,
                  std::map<std::string, RsvgHandle*>& handles, std::vector<DirectLayer>& out) {
    bench::forEachShownSvg(node, toDevice, [&](const render::SvgGraphic& svg, const stage::Affine& t) {
        RsvgHandle*& h = handles[svg.file().string()];
        if (h == nullptr)
            h = rsvg_handle_new_from_file(svg.file().c_str(), nullptr);
        if (h != nullptr)
            out.push_back({h, viewportOf(h, svg.bounds()), svg.bounds(), t});
    });
}

double librsvgFrameMs(const std::vector<DirectLayer>& layers, int width, int height) {
    const auto start = Clock::now();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const DirectLayer& l : layers) {
        cairo_save(cr);
        cairo_translate(cr, l.toDevice.translateX, l.toDevice.translateY);
        cairo_scale(cr, l.toDevice.scaleX, l.toDevice.scaleY);
        cairo_rectangle(cr, l.bounds.x, l.bounds.y, l.bounds.width, l.bounds.height);
        cairo_clip(cr);
        rsvg_handle_render_document(l.handle, cr, &l.viewport, nullptr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return msSince(start);
}

// The window resized to `width` x `height`, every raster drawn again, against librsvg drawing
// the same drawings straight into a window-sized image on one core.
void BM_FullRedrawAfterResize(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Editor e;
    e.app.resize(width, height);
    e.app.advance(300);
    e.renderer = render::Renderer();
    e.renderer.render(e.app.stage());
    std::vector<double> ms, anchorMs;
    std::map<std::string, RsvgHandle*> handles;
    std::vector<DirectLayer> layers;
    collectShown(e.app.stage(), e.app.stage().transform(), handles, layers);
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            e.renderer.cache().clear();
            ms.push_back(e.frame([&] { e.app.stage().damageAll(); }));
            anchorMs.push_back(librsvgFrameMs(layers, width, height));
        }
    }
    for (auto& [file, h] : handles)
        g_object_unref(h);
    const double value = median(ms), anchor = median(anchorMs);
    const bool large = height > 1080;
    state.counters["ms"] = value;
    state.counters["anchorMs"] = anchor;
    state.counters["drawings"] = static_cast<double>(layers.size());
    bench::recordFigure(
        anchoredFigure("full redraw after a resize, " + std::to_string(width) + "x" + std::to_string(height),
                       value, "librsvg, one core, same drawings", anchor, large ? 30 : 10, large ? 50 : 23));
}
BENCHMARK(BM_FullRedrawAfterResize)
    ->ArgNames({"w", "h"})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
