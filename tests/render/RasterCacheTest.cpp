/*
 * Checks that the raster cache serves drawings at the exact scale asked, shares them, and lets
 * them go under a tight budget. The tests load SVG graphics from a temporary folder, ask the cache
 * for views or render a stage, and read the running counters in stats() to tell reuse from new
 * work. Order matters: get() takes images into use for the current frame, and endFrame() is the
 * point where the over-budget test expects the rest to go.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "render/RasterCache.h"
#include "render/Renderer.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::render {
namespace {

using stage::ColorTransform;
using testing::svgDocument;
using testing::swatch;
using testing::TempDir;

// A new fixture is built for each test, so each has its own folder. The loader returns a general
// graphic pointer; the casts narrow it to SvgGraphic and would give null for another type.
class render_RasterCache : public ::testing::Test {
  protected:
    // Soft edges everywhere, so that any resampling would change pixels.
    std::shared_ptr<const SvgGraphic> ellipse() {
        auto g = loadSvgGraphic(
            dir_.write("e.svg", svgDocument(9, 7,
                                            R"(<ellipse cx="4.5" cy="3.5" rx="3.9" ry="2.7")"
                                            R"( fill="#3080c0" stroke="#201008" stroke-width="0.7"/>)")),
            {0, 0, 9, 7});
        return std::dynamic_pointer_cast<const SvgGraphic>(g);
    }
    // A small shape in a wide transparent margin.
    std::shared_ptr<const SvgGraphic> dot() {
        auto g = loadSvgGraphic(
            dir_.write("d.svg",
                       svgDocument(20, 20, R"(<circle cx="9.3" cy="10.6" r="3.2" fill="#c0c0c0"/>)")),
            {0, 0, 20, 20});
        return std::dynamic_pointer_cast<const SvgGraphic>(g);
    }
    TempDir dir_;
};

TEST_F(render_RasterCache, RastersAreDrawnAtTheExactScaleAskedAndSharedByTheSameScale) {
    auto g = ellipse();
    RasterCache cache;
    const auto& stats = cache.stats();
    // 1.08 and 1.0905 lie about one percent apart: a cache that matched scales too loosely would
    // share one raster between them and count four instead of five.
    const double scales[] = {1.0, 1.08, 1.0905, 0.37, 2.16};
    for (double s : scales) {
        const RasterCache::View v = cache.get(g, s, s, {});
        EXPECT_EQ(v.scaleX, s);
        EXPECT_EQ(v.scaleY, s);
    }
    EXPECT_EQ(stats.rasterizations, std::size(scales));
    // The same scale reached through another product of transforms, or flipped, is the same raster.
    const RasterCache::View again = cache.get(g, 1.08 * (1 + 1e-12), -1.08, {});
    EXPECT_EQ(again.scaleX, 1.08);
    EXPECT_EQ(stats.rasterizations, std::size(scales));
}

TEST_F(render_RasterCache, CompositingCopiesTheRastersPixelsAtAnyScale) {
    auto g = ellipse();
    constexpr double scale = 1.3;
    stage::Stage s(16, 12);
    s.setColor(0xFFFFFF);
    auto d = std::make_shared<stage::Drawing>(g);
    d->setTransform({scale, scale, 2, 1});
    s.addChild(d);
    Renderer r;
    r.render(s);

    // The reference is the raster itself, painted by plain cairo at the drawing's position (2, 1)
    // plus the raster's origin. Equal pixels mean that the renderer did not resample, although 1.3
    // is not a whole scale.
    const Raster raster = g->rasterize(scale, scale);
    Image expected(16, 12);
    expected.fill(0xFFFFFFFF);
    cairo_t* cr = cairo_create(expected.surface());
    cairo_set_source_surface(cr, raster.image.surface(), 2 + raster.originX, 1 + raster.originY);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(testing::formatGrid(testing::gridOf(r.image())),
              testing::formatGrid(testing::gridOf(expected)));
}

TEST_F(render_RasterCache, OverBudgetARawRasterOnlyTintedGoesFirstAndWhatAFrameUsedStays) {
    auto g = dot();
    RasterCache cache(1);  // every image counts as over budget
    const auto& stats = cache.stats();
    const ColorTransform a = swatch(0x804020), b = swatch(0x2040FF);

    const RasterCache::View first = cache.get(g, 2, 2, a);
    // Four bytes a word, times the stride with its padding, times the rows. A raw raster takes as
    // much as its tint, so the last check can use this figure too.
    const std::size_t tintBytes = static_cast<std::size_t>(first.image->strideWords()) * 4 *
                                  static_cast<std::size_t>(first.image->height());
    cache.endFrame();
    EXPECT_EQ(stats.bytes, tintBytes) << "the tint on screen stays, its raw raster goes";

    EXPECT_EQ(cache.get(g, 2, 2, a).image, first.image);
    // The raw raster went at the end of the last frame, so tint b has to start from the drawing
    // again, while tint a was still there.
    const RasterCache::View second = cache.get(g, 2, 2, b);  // a new tint draws the raster again
    EXPECT_EQ(stats.rasterizations, 2u);
    const RasterCache::View firstAgain = cache.get(g, 2, 2, a);
    EXPECT_EQ(firstAgain.image, first.image);
    // The raster drawn again lies where the first did, so copies made from either line up.
    EXPECT_EQ(firstAgain.originX, first.originX);
    EXPECT_EQ(firstAgain.originY, first.originY);
    EXPECT_EQ(second.image->width(), first.image->width());
    EXPECT_EQ(second.image->height(), first.image->height());
    EXPECT_EQ(stats.colorTransforms, 2u);
    cache.endFrame();
    EXPECT_EQ(stats.bytes, 2 * tintBytes);

    cache.get(g, 2, 2, {});  // the untinted drawing on screen keeps its raster
    cache.endFrame();
    EXPECT_EQ(stats.rasterizations, 3u);
    EXPECT_EQ(stats.bytes, tintBytes) << "only the raster on screen is left";
    EXPECT_EQ(stats.entries, 1u);
}

TEST(render_RendererBudget, TheCacheFollowsTheWindowUnlessGivenABudget) {
    stage::Stage s(640, 480);
    Renderer sized;
    sized.render(s);
    // The budget follows the stage's size at the time of render(), so a resize shows in it after
    // the next render.
    EXPECT_EQ(sized.cache().budget(), Renderer::budgetFor(640, 480));
    s.resize(1920, 1080);
    sized.render(s);
    EXPECT_EQ(sized.cache().budget(), Renderer::budgetFor(1920, 1080));
    EXPECT_GT(Renderer::budgetFor(3840, 2160), Renderer::budgetFor(1920, 1080));

    Renderer given(std::size_t{5} << 20);
    given.render(s);
    EXPECT_EQ(given.cache().budget(), std::size_t{5} << 20);
}

}  // namespace
}  // namespace fw::render
