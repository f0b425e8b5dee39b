/*
 * Checks the pixels Renderer draws, how much of a frame it draws again, and how much raster work
 * that takes. Tests build a small tree of rectangles or SVG drawings, render it, and compare the
 * image with a grid of colour letters or with another run. A renderer carries its last target and
 * its raster cache from one render() to the next, so the order of changes and renders is part of
 * what is checked. renderToImage() stands apart and draws one node over white.
 */
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "render/WorkerPool.h"
#include "stage/Button.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::render {
namespace {

using stage::ColorTransform;
using stage::Container;
using stage::Drawing;
using stage::FilledRect;
using stage::Rect;
using testing::formatGrid;
using testing::Grid;
using testing::gridOf;
using testing::pixelsAre;
using testing::svgDocument;
using testing::swatch;
using testing::TempDir;

// Opaque colours for the grids.
constexpr std::uint32_t W = 0xFFFFFFFF, K = 0xFF000000, R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF,
                        Y = 0xFFFFFF00, M = 0xFFFF00FF, X = 0xFF123456;

// The position is part of the graphic's rectangle and is not set on the node, which stays at 0, 0.
// A later setX(1) therefore shifts the rectangle by one pixel instead of placing it at x 1.
std::shared_ptr<Drawing> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    return std::make_shared<Drawing>(std::make_shared<FilledRect>(Rect{x, y, w, h}, rgb, alpha));
}

TEST(render_Renderer, ChildrenDrawBackToFrontOverTheStageColourAndHiddenOnesNotAtAll) {
    stage::Stage s(4, 3);
    s.setColor(0x0000FF);
    s.addChild(rect(0, 0, 3, 2, 0xFF0000));
    auto group = std::make_shared<Container>();
    // Moved to (1, 1), the green rectangle covers columns 1 to 3 of rows 1 and 2. The red one
    // covers columns 0 to 2 of rows 0 and 1, and where they overlap the later child wins.
    group->setPosition(1, 1);
    group->addChild(rect(0, 0, 3, 2, 0x00FF00));
    auto hidden = rect(0, 0, 4, 3, 0xFFFF00);
    hidden->setVisible(false);
    s.addChild(group);
    s.addChild(hidden);

    Renderer r;
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {
                                         {R, R, R, B},
                                         {R, G, G, G},
                                         {B, G, G, G},
                                     }));

    // The swap puts the group beneath the red rectangle. Yellow hides this at first; the frame
    // after shows it, with row 1 changed from R G G G to R R R G.
    s.swapChildren(s.childAt(0), group.get());
    hidden->setVisible(true);
    group->setVisible(false);
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {{Y, Y, Y, Y}, {Y, Y, Y, Y}, {Y, Y, Y, Y}}));
    hidden->setVisible(false);
    group->setVisible(true);
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {
                                         {R, R, R, B},
                                         {R, R, R, G},
                                         {B, G, G, G},
                                     }));
}

TEST(render_Renderer, AButtonDrawsOnlyTheLookOfItsState) {
    // The third look is one pixel narrower than the others, so the white second pixel in the Down
    // state shows that no other look was drawn beneath it.
    auto button = std::make_shared<stage::Button>(rect(0, 0, 2, 1, 0xFF0000), rect(0, 0, 2, 1, 0x00FF00),
                                                  rect(0, 0, 1, 1, 0x0000FF), rect(0, 0, 2, 1, 0xFFFF00));
    EXPECT_TRUE(pixelsAre(renderToImage(*button, 2, 1), {{R, R}}));
    button->setState(stage::Button::State::Over);
    EXPECT_TRUE(pixelsAre(renderToImage(*button, 2, 1), {{G, G}}));
    button->setState(stage::Button::State::Down);
    EXPECT_TRUE(pixelsAre(renderToImage(*button, 2, 1), {{B, W}}));
}

TEST(render_Renderer, ColourTransformsApplyToWhatIsDrawn) {
    struct Case {
        const char* what;
        std::uint32_t rgb;
        ColorTransform ct;
        std::uint32_t expected;
    };
    // A swatch on white gives its own colour back: 255 * 0x12 / 255 = 0x12 for red. Near-black
    // takes 255 to 10 and 128 to 0.
    const Case cases[] = {
        {"near-black on white", 0xFFFFFF, ColorTransform::nearBlack(), 0xFF0A0A0A},
        {"near-black on mid grey", 0x808080, ColorTransform::nearBlack(), K},
        {"swatch on white", 0xFFFFFF, swatch(0x123456), X},
        {"identity", 0x123456, ColorTransform::identity(), X},
    };
    for (const Case& c : cases) {
        // Made as a palette makes its swatches: a white rectangle button carrying the transform.
        auto b = stage::Button::filledRect(2, 2, c.rgb);
        b->setColorTransform(c.ct);
        EXPECT_TRUE(pixelsAre(renderToImage(*b, 2, 2), {{c.expected, c.expected}, {c.expected, c.expected}}))
            << c.what;
    }
}

TEST(render_Renderer, ColourTransformsConcatenateFromParentToChild) {
    stage::Stage s(3, 1);
    auto outer = std::make_shared<Container>();
    auto middle = std::make_shared<Container>();
    auto leaf = rect(0, 0, 1, 1, 0xFFFFFF);
    auto sibling = rect(1, 0, 1, 1, 0xFFFFFF);
    // The first four numbers multiply red, green, blue and alpha; the last four are then added on
    // the 0 to 255 scale. Order shows in the result: applied from the outermost inwards, the
    // leaf's red would be (255 * 0.5 - 4) * 0.8 = 98.8, not 100.
    outer->setColorTransform({0.5, 1, 1, 1, 0, 3, 0, 0});
    middle->setColorTransform({1, 0.4, 1, 1, -4, 0, 0, 0});
    leaf->setColorTransform({0.8, 1, 0, 1, 0, 0, 0, 0});
    middle->addChild(leaf);
    middle->addChild(sibling);
    outer->addChild(middle);
    s.addChild(outer);
    s.addChild(rect(2, 0, 1, 1, 0xFFFFFF));  // outside the tinted tree

    // Leaf first, its parent's after, the outermost last: red (255 * 0.8 - 4) * 0.5, green 255 * 0.4 + 3;
    // the sibling has no transform of its own: red (255 - 4) * 0.5 rounds up, blue stays.
    Renderer r;
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {{0xFF646900, 0xFF7E69FF, W}}));
    EXPECT_TRUE(pixelsAre(renderToImage(*leaf, 1, 1), {{0xFF646900}}));
}

TEST(render_Renderer, TranslucentDrawingsBlendOverWhatIsBeneath) {
    auto c = std::make_shared<Container>();
    // An alpha of 0.5 acts as 128 of 255: black leaves 127 (0x7F) of the white below it, and blue
    // over red gives red 127 and blue 128 (0x80).
    c->addChild(rect(0, 0, 1, 1, 0x000000, 0.5));
    c->addChild(rect(1, 0, 1, 1, 0xFF0000));
    c->addChild(rect(1, 0, 1, 1, 0x0000FF, 0.5));
    EXPECT_TRUE(pixelsAre(renderToImage(*c, 2, 1), {{0xFF7F7F7F, 0xFF7F0080}}));
}

TEST(render_Renderer, RenderToImageDrawsTheNodeWhereItIsOnScreenOverWhite) {
    stage::Stage s(4, 4);
    s.setColor(0x000000);  // the stage colour is not part of an off-screen image
    auto parent = std::make_shared<Container>();
    parent->setPosition(1, 1);
    parent->setColorTransform(swatch(0xFF0000));
    auto node = std::make_shared<Container>();
    // Scaled by 2 across and moved by its parent, the unit square covers columns 1 and 2 of row 1,
    // and the parent's tint turns it red. The image has the size asked for, 4 x 3, not the stage's
    // 4 x 4.
    node->setScaleX(2);
    node->addChild(rect(0, 0, 1, 1, 0xFFFFFF));
    parent->addChild(node);
    s.addChild(parent);
    EXPECT_TRUE(pixelsAre(renderToImage(*node, 4, 3), {{W, W, W, W}, {W, R, R, W}, {W, W, W, W}}));

    node->setVisible(false);
    EXPECT_TRUE(pixelsAre(renderToImage(*node, 2, 1), {{W, W}}));
}

TEST(render_Renderer, OnlyTheDamagedAreaIsDrawnAgain) {
    stage::Stage s(5, 4);
    s.setColor(0xFFFFFF);
    auto moving = rect(1, 1, 1, 1, 0xFF0000);
    s.addChild(rect(0, 0, 5, 4, 0x00FF00, 0.0));
    s.addChild(moving);
    s.addChild(rect(3, 2, 2, 2, 0x0000FF));

    Image target(5, 4);
    Renderer r;
    EXPECT_EQ(r.render(s, target),
              std::vector<PixelRect>{(PixelRect{0, 0, 5, 4})});  // the first frame is whole
    EXPECT_TRUE(r.render(s, target).empty());

    // A marker shows which pixels the next frame touches.
    target.fill(M);
    // Nothing moves here, so the damage is pixel (1, 1) grown by one on each side: columns 0 to 2
    // of rows 0 to 2. The blue rectangle starts at column 3, so the marker stays there.
    moving->setColorTransform(swatch(0x000000));
    // The area is the rectangle's pixels and the one pixel around them a snapped raster may reach.
    EXPECT_EQ(r.render(s, target), std::vector<PixelRect>{(PixelRect{0, 0, 3, 3})});
    EXPECT_TRUE(pixelsAre(target, {
                                      {W, W, W, M, M},
                                      {W, K, W, M, M},
                                      {W, W, W, M, M},
                                      {M, M, M, M, M},
                                  }));

    // Areas that overlap are drawn once, as one; apart they stay apart.
    target.fill(M);
    // Both the old and the new place need drawing: columns 0 to 2 and columns 1 to 3 join to {0,
    // 0, 4, 3}. That takes in pixel (3, 2), so the corner of the blue rectangle has to be drawn
    // again as well.
    moving->setX(1);
    auto areas = r.render(s, target);
    EXPECT_EQ(areas, std::vector<PixelRect>{(PixelRect{0, 0, 4, 3})});
    EXPECT_TRUE(pixelsAre(target, {
                                      {W, W, W, W, M},
                                      {W, W, K, W, M},
                                      {W, W, W, B, M},
                                      {M, M, M, M, M},
                                  }));
}

TEST(render_Renderer, AResizeOrANewTargetDrawsEverything) {
    stage::Stage s(2, 2);
    s.addChild(rect(0, 0, 1, 1, 0xFF0000));
    Renderer r;
    r.render(s);
    s.resize(3, 1);
    EXPECT_EQ(r.render(s), std::vector<PixelRect>{(PixelRect{0, 0, 3, 1})});
    EXPECT_TRUE(pixelsAre(r.image(), {{R, W, W}}));

    // Size and stage are the same as in the last frame, but the new image holds nothing of it, so
    // drawing just the damage would leave it blank.
    Image other(3, 1);
    EXPECT_EQ(r.render(s, other), std::vector<PixelRect>{(PixelRect{0, 0, 3, 1})});
    EXPECT_TRUE(pixelsAre(other, {{R, W, W}}));
}

TEST(render_Renderer, DebugOutlinesFrameEveryNode) {
    stage::Stage s(4, 3);
    s.addChild(rect(1, 0, 3, 3, 0xFFFFFF));
    Renderer r;
    r.setDebugOutlines(true);
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {{W, M, M, M}, {W, M, W, M}, {W, M, M, M}}));
    // No node changes here, so the switch itself has to cause a new drawing, or the magenta frame
    // would stay in the image.
    r.setDebugOutlines(false);
    EXPECT_FALSE(r.render(s).empty());
    EXPECT_TRUE(pixelsAre(r.image(), {{W, W, W, W}, {W, W, W, W}, {W, W, W, W}}));
}

// The two-pixel graphic has its edges on whole pixels, so at whole scales its colours come out
// pure and can be compared as letters.
class render_SvgLayers : public ::testing::Test {
  protected:
    // Two pixels: red on the left, green on the right.
    stage::GraphicPtr redGreen() {
        return loadSvgGraphic(
            dir_.write("rg.svg", svgDocument(2, 1,
                                             R"(<rect width="1" height="1" fill="#ff0000"/>)"
                                             R"(<rect x="1" width="1" height="1" fill="#00ff00"/>)")),
            {0, 0, 2, 1});
    }
    TempDir dir_;
};

// The warm-up only draws off to the side: a render after it, and a renderer dropped or replaced
// during it, behave as without it, whatever the threads.
TEST_F(render_SvgLayers, AWarmUpChangesNoPixelAndMayBeLeftUnfinished) {
    auto g = redGreen();
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        stage::Stage s(4, 1);
        s.addChild(std::make_shared<Drawing>(g));
        Renderer r;
        r.setRasterThreads(threads);
        r.warmUpInBackground();
        r.warmUpTextInBackground();
        r.render(s);
        EXPECT_TRUE(pixelsAre(r.image(), {{R, G, W, W}}));
        Renderer dropped;
        dropped.setRasterThreads(threads);
        dropped.warmUpInBackground();
        Renderer replaced;
        replaced.warmUpInBackground();
        // The assignment drops a renderer whose warm-up may still be running. Its replacement has
        // had no warm-up and must draw the same pixels.
        replaced = Renderer();
        replaced.render(s);
        EXPECT_TRUE(pixelsAre(replaced.image(), {{R, G, W, W}}));
    }
}

TEST_F(render_SvgLayers, RastersDrawExactlyAtWholeScalesAndFlipped) {
    auto g = redGreen();
    stage::Stage s(4, 3);
    auto plain = std::make_shared<Drawing>(g);
    auto doubled = std::make_shared<Drawing>(g);
    // The four numbers are scale x, scale y, x and y. For the flipped node below, scale -1 and x 4
    // map the local range 0 to 2 onto columns 4 down to 2, so red falls on column 3 and green on
    // column 2.
    doubled->setTransform({2, 1, 0, 1});
    auto flipped = std::make_shared<Drawing>(g);
    flipped->setTransform({-1, 1, 4, 2});
    s.addChild(plain);
    s.addChild(doubled);
    s.addChild(flipped);
    Renderer r;
    r.render(s);
    EXPECT_TRUE(pixelsAre(r.image(), {{R, G, W, W}, {R, R, G, G}, {W, W, G, R}}));
}

TEST_F(render_SvgLayers, ATintedSvgLayerTakesTheTransform) {
    auto white = loadSvgGraphic(
        dir_.write("w.svg", svgDocument(2, 1, R"(<rect width="2" height="1" fill="#fff"/>)")), {0, 0, 2, 1});
    auto layer = std::make_shared<Drawing>(white);
    layer->setColorTransform(ColorTransform::nearBlack());
    EXPECT_TRUE(pixelsAre(renderToImage(*layer, 2, 1), {{0xFF0A0A0A, 0xFF0A0A0A}}));
    // The second tint has to start from the white drawing again: from the near-black result, red
    // would be 10 * 18 / 255, about 1, instead of 0x12.
    layer->setColorTransform(swatch(0x123456));
    EXPECT_TRUE(pixelsAre(renderToImage(*layer, 2, 1), {{X, X}}));
}

TEST_F(render_SvgLayers, EachDrawingIsRasterisedOncePerScaleAndTintedOncePerTransform) {
    auto g = redGreen();
    stage::Stage s(8, 4);
    auto a = std::make_shared<Drawing>(g);
    auto b = std::make_shared<Drawing>(g);  // the same drawing at the same scale shares the raster
    b->setY(1);
    auto c = std::make_shared<Drawing>(g);
    c->setTransform({2, 2, 2, 2});
    s.addChild(a);
    s.addChild(b);
    s.addChild(c);
    Renderer r;
    const auto& stats = r.cache().stats();
    r.render(s);
    // Three nodes need two rasters: a and b share the one at scale 1, and c needs one at scale 2.
    // The counters run on over the frames, so an unchanged 2 below means that nothing was drawn
    // anew.
    EXPECT_EQ(stats.rasterizations, 2u);

    // Showing, hiding and restacking reuse the rasters, and so does a fresh node of a drawing
    // drawn before, as a frame change makes.
    a->setVisible(false);
    r.render(s);
    a->setVisible(true);
    s.swapChildren(a.get(), c.get());
    r.render(s);
    s.removeChild(b.get());
    b = std::make_shared<Drawing>(g);
    s.addChild(b);
    r.render(s);
    EXPECT_EQ(stats.rasterizations, 2u);

    // A tint is worked out once and then reused, also after going back and forth.
    a->setColorTransform(ColorTransform::nearBlack());
    r.render(s);
    EXPECT_EQ(stats.colorTransforms, 1u);
    // The near-black result has to outlive a frame that uses another tint: three frames with two
    // tints count 2, not 3.
    a->setColorTransform(swatch(0x808080));
    r.render(s);
    a->setColorTransform(ColorTransform::nearBlack());
    r.render(s);
    EXPECT_EQ(stats.colorTransforms, 2u);
    EXPECT_EQ(stats.rasterizations, 2u);
}

TEST_F(render_SvgLayers, DrawingsOutsideTheDamageAreNotTouched) {
    auto g = redGreen();
    stage::Stage s(20, 2);
    auto far = std::make_shared<Drawing>(g);
    far->setX(18);
    auto near = rect(0, 0, 1, 1, 0xFF0000);
    s.addChild(far);
    s.addChild(near);
    Renderer r;
    r.render(s);
    // Clearing drops the rasters but keeps the counters. The damage lies around column 0; if the
    // next frame touched the far drawing at column 18, it would need a new raster and the count
    // would be 2.
    r.cache().clear();
    near->setVisible(false);
    r.render(s);
    EXPECT_EQ(r.cache().stats().rasterizations, 1u) << "only the first frame drew the far drawing";
}

TEST_F(render_SvgLayers, ParallelRasterisingGivesTheSamePixelsAndCountsAsSerial) {
    // Overlapping drawings of several files, some sharing a file at two scales, flipped or tinted.
    const char* colours[] = {"#40f080", "#a0c040", "#80a0f0", "#c08040", "#f0400f", "#08f0a0"};
    std::vector<stage::GraphicPtr> graphics;
    for (int i = 0; i < 6; ++i) {
        const std::string colour = colours[i];
        graphics.push_back(loadSvgGraphic(
            dir_.write("g" + std::to_string(i) + ".svg",
                       svgDocument(5, 4,
                                   R"(<ellipse cx="2.5" cy="2" rx=")" + std::to_string(1.5 + i * 0.2) +
                                       R"(" ry="1.7" fill=")" + colour +
                                       R"(" fill-opacity="0.8" stroke="#000" stroke-width="0.4"/>)")),
            {0, 0, 5, 4}));
    }
    // The index decides everything about a node. Node 9 shows graphic 9 % 6 = 3 at scale 1.5,
    // flipped since 9 % 4 = 1, at x 3 + 4 * 2.5 = 13 and y 1 * 2 = 2, and untinted since 9 % 3 =
    // 0.
    auto build = [&](Container& root) {
        std::vector<std::shared_ptr<Drawing>> nodes;
        for (std::size_t i = 0; i < 14; ++i) {
            auto d = std::make_shared<Drawing>(graphics[i % graphics.size()]);
            const double scale = i % 3 == 0 ? 1.5 : 1.0;
            d->setTransform({i % 4 == 1 ? -scale : scale, scale, 3.0 + static_cast<double>(i % 5) * 2.5,
                             static_cast<double>(i / 5) * 2.0});
            if (i % 3 == 2)
                d->setColorTransform(i % 2 ? swatch(0x80C040) : ColorTransform::nearBlack());
            root.addChild(d);
            nodes.push_back(d);
        }
        return nodes;
    };
    struct Run {
        std::vector<Grid> frames;
        std::uint64_t rasterizations = 0, colorTransforms = 0;
    };
    // A run has its own stage and renderer, so its counters start at zero and no cache is carried
    // over; the loaded graphics are shared.
    auto run = [&](unsigned threads) {
        stage::Stage s(16, 10);
        auto root = std::make_shared<Container>();
        s.addChild(root);
        auto nodes = build(*root);
        Renderer r;
        r.setRasterThreads(threads);
        Run out;
        r.render(s);
        out.frames.push_back(gridOf(r.image()));
        // A layer shows another drawing, one drawn before and one not at this scale; then the
        // whole tree is scaled, so every raster is drawn again.
        nodes[3]->setColorTransform(swatch(0x2040FF));
        // The new drawing takes index 7, where the old one was, so the others keep their stacking.
        // Graphic 0 was shown at scale 1.5 so far and appears here at 1, which takes one more
        // raster.
        root->removeChild(nodes[7].get());
        root->addChildAt(std::make_shared<Drawing>(graphics[0]), 7);
        r.render(s);
        out.frames.push_back(gridOf(r.image()));
        root->setScaleX(1.25);
        root->setScaleY(1.25);
        r.render(s);
        out.frames.push_back(gridOf(r.image()));
        out.rasterizations = r.cache().stats().rasterizations;
        out.colorTransforms = r.cache().stats().colorTransforms;
        return out;
    };
    const Run serial = run(1);
    EXPECT_GT(serial.rasterizations, graphics.size());
    // Zero selects the default thread count, as the last check shows. The counts matter besides
    // the pixels: two threads drawing the same raster would leave the picture right but the count
    // too high.
    for (unsigned threads : {2u, 4u, 0u}) {
        const Run parallel = run(threads);
        for (std::size_t f = 0; f < serial.frames.size(); ++f)
            EXPECT_EQ(formatGrid(parallel.frames[f]), formatGrid(serial.frames[f]))
                << threads << " threads, frame " << f;
        EXPECT_EQ(parallel.rasterizations, serial.rasterizations) << threads << " threads";
        EXPECT_EQ(parallel.colorTransforms, serial.colorTransforms) << threads << " threads";
    }
    Renderer r;
    r.setRasterThreads(1);
    EXPECT_EQ(r.rasterThreads(), 1u);
    r.setRasterThreads(0);
    EXPECT_EQ(r.rasterThreads(), WorkerPool::defaultThreads());
}

// Large areas are composited in bands of rows on several threads: every seam must be invisible.
TEST_F(render_SvgLayers, BandsOfAWholeFrameGiveThePixelsOfOneThread) {
    std::vector<stage::GraphicPtr> graphics;
    for (int i = 0; i < 3; ++i) {
        graphics.push_back(loadSvgGraphic(
            dir_.write("b" + std::to_string(i) + ".svg",
                       svgDocument(60, 50,
                                   R"(<ellipse cx="30" cy="25" rx=")" + std::to_string(20 + i * 4) +
                                       R"(" ry="22" fill="#c08040" fill-opacity="0.7" stroke="#102030"/>)")),
            {0, 0, 60, 50}));
    }
    auto frameWith = [&](unsigned threads) {
        stage::Stage s(700, 500);
        for (int i = 0; i < 40; ++i) {
            auto d = std::make_shared<Drawing>(graphics[static_cast<std::size_t>(i) % graphics.size()]);
            // Scales run from 1 to 1 + 6 * 0.37 = 3.22, and each y ends in .4, so positions fall
            // between pixel rows. Node 8 has scale 1.37 and lies at x 20 + 664 % 600 = 84, y
            // 376.4.
            const double scale = 1 + (i % 7) * 0.37;
            d->setTransform(
                {i % 5 == 0 ? -scale : scale, scale, 20.0 + (i * 83) % 600, (i * 47) % 420 + 0.4});
            if (i % 3 == 0)
                d->setColorTransform(swatch(0x40A0F0));
            s.addChild(d);
        }
        // This translucent rectangle lies over the drawings from row 33 to row 433. A row blended
        // twice at a seam would come out greener, and a row left out would lack the tint.
        s.addChild(rect(10.5, 33.25, 650.5, 400.7, 0x00FF00, 0.3));
        Renderer r;
        r.setRasterThreads(threads);
        r.setDebugOutlines(true);
        r.render(s);
        return gridOf(r.image());
    };
    const Grid one = frameWith(1);
    for (unsigned threads : {3u, 0u}) {
        const Grid banded = frameWith(threads);
        // One count is reported instead of two grids of 700 * 500 = 350000 pixels.
        std::size_t differing = 0;
        for (std::size_t y = 0; y < one.size(); ++y) {
            for (std::size_t x = 0; x < one[y].size(); ++x)
                differing += banded[y][x] != one[y][x];
        }
        EXPECT_EQ(differing, 0u) << threads << " threads";
    }
}

}  // namespace
}  // namespace fw::render
