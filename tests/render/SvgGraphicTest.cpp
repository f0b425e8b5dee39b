/*
 * Checks that an SVG drawing loaded from a file is rasterised at the right place, scale and
 * extent, and that hit tests and load errors agree with the document. The tests write a small
 * document into a temporary directory, load it with a bounds rectangle in user units, and cast the
 * result to reach the rasterising calls. Expected pixels are spelled out as grids or, for the
 * cropped raster, taken from the whole raster at the same scale. Origins are in scaled pixels, so
 * two rasters of one scale line up by the difference of their origins.
 */
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "render/SvgGraphic.h"

namespace fw::render {
namespace {

using testing::pixelsAre;
using testing::svgDocument;
using testing::TempDir;

// Pixels are 0xAARRGGBB, so R is opaque red and _ is fully transparent. The short names let an
// expected grid read like a picture.
constexpr std::uint32_t R = 0xFFFF0000, _ = 0x00000000;

// A reference cast throws std::bad_cast for a graphic of another type, where a pointer cast would
// give a null to check. The reference owns nothing, so the GraphicPtr has to outlive it.
const SvgGraphic& asSvg(const stage::GraphicPtr& g) {
    return dynamic_cast<const SvgGraphic&>(*g);
}

// A 4 x 4 document with a red square from (1, 1) to (3, 3).
std::string redSquare() {
    return svgDocument(4, 4, R"(<rect x="1" y="1" width="2" height="2" fill="#ff0000"/>)");
}

TEST(render_SvgGraphic, RasterCoversTheBoundsAtTheScaleAsked) {
    TempDir dir;
    auto g = loadSvgGraphic(dir.write("square.svg", redSquare()), {1, 1, 2, 2});
    EXPECT_EQ(g->bounds(), (stage::Rect{1, 1, 2, 2}));

    Raster one = asSvg(g).rasterize(1, 1);
    EXPECT_EQ(one.originX, 1);
    EXPECT_EQ(one.originY, 1);
    EXPECT_TRUE(pixelsAre(one.image, {{R, R}, {R, R}}));

    // Each axis has its own scale: the bounds' corner (1, 1) lands on pixel (2, 1), and the 2 x 2
    // bounds become 4 x 2 pixels.
    Raster two = asSvg(g).rasterize(2, 1);
    EXPECT_EQ(two.originX, 2);
    EXPECT_EQ(two.originY, 1);
    EXPECT_TRUE(pixelsAre(two.image, {{R, R, R, R}, {R, R, R, R}}));
}

TEST(render_SvgGraphic, NothingOutsideTheBoundsIsDrawn) {
    TempDir dir;
    // These bounds cut the square in half. It covers columns 1 and 2, but only columns 0 and 1 are
    // inside, so red is left in column 1 of rows 1 and 2.
    auto g = loadSvgGraphic(dir.write("square.svg", redSquare()), {0, 0, 2, 4});
    Raster r = asSvg(g).rasterize(1, 1);
    EXPECT_TRUE(pixelsAre(r.image, {{_, _}, {_, R}, {_, R}, {_, _}}));
}

// The drawn raster is the whole one cut to its visible pixels, at the scale that measured them
// and at others after it, where antialiasing reaches other pixels.
TEST(render_SvgGraphic, DrawnRastersKeepEveryVisiblePixelAndDropTheTransparentMargin) {
    TempDir dir;
    // A thin miter spike and a faint dot, both far from the shapes' boxes librsvg would give,
    // and an edge that reaches a pixel too faintly to show at scale 1 but not at larger ones.
    auto g = loadSvgGraphic(
        dir.write("spike.svg",
                  svgDocument(40, 30,
                              R"(<rect x="-5" y="-5" width="50" height="40" fill="none"/>)"
                              R"(<path d="M8 20 L20 12 L32 20" fill="none" stroke="#204080" stroke-width="3"
                                 stroke-miterlimit="20"/>)"
                              R"(<circle cx="35" cy="26" r="0.6" fill="#000" fill-opacity="0.3"/>)"
                              R"(<rect x="30" y="2" width="8.0018" height="5" fill="#000"/>)")),
        {0, 0, 40, 30});
    const auto& svg = asSvg(g);
    // Scale 1 has to come first. The last rectangle ends at x = 38.0018, which covers 0.0018 of a
    // pixel there, under half of one alpha level in 255. At scale 3 the edge is at 114.0054 and
    // the cover is about 1.4 levels, so a crop measured at scale 1 and merely enlarged would lose
    // that column.
    for (double scale : {1.0, 3.0, 2.7, 0.45, 1.08}) {
        SCOPED_TRACE(scale);
        const Raster whole = svg.rasterize(scale, scale);
        const Raster drawn = svg.rasterizeDrawn(scale, scale);
        // Without this check a rasterizeDrawn that returned the whole raster would pass the pixel
        // comparison below.
        EXPECT_LT(drawn.image.width() * drawn.image.height(), whole.image.width() * whole.image.height());
        int differing = 0;
        for (int y = 0; y < whole.image.height(); ++y) {
            for (int x = 0; x < whole.image.width(); ++x) {
                // Adding one origin and subtracting the other turns a pixel of the whole raster
                // into a pixel of the cropped one. Where that falls outside the crop, the whole
                // raster must hold 0, fully transparent. Mismatches are counted so that a bad crop
                // gives one failure per scale, not one per pixel.
                const int dx = x + whole.originX - drawn.originX, dy = y + whole.originY - drawn.originY;
                const bool inside =
                    dx >= 0 && dy >= 0 && dx < drawn.image.width() && dy < drawn.image.height();
                if (whole.image.premultipliedPixel(x, y) !=
                    (inside ? drawn.image.premultipliedPixel(dx, dy) : 0u))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // With nothing drawn there is no visible pixel to crop to, and the result is an empty image.
    // The second scale checks that this also holds on a later call.
    auto blank = loadSvgGraphic(dir.write("blank.svg", svgDocument(4, 4, "")), {0, 0, 4, 4});
    EXPECT_TRUE(asSvg(blank).rasterizeDrawn(1, 1).image.empty());
    EXPECT_TRUE(asSvg(blank).rasterizeDrawn(2, 2).image.empty());
}

TEST(render_SvgGraphic, HitTestFollowsWhatIsDrawn) {
    TempDir dir;
    auto g = loadSvgGraphic(
        dir.write("two.svg",
                  svgDocument(4, 2,
                              R"(<rect x="0" y="0" width="1" height="2" fill="#00ff00"/>)"
                              R"(<rect x="3" y="0" width="1" height="1" fill="#ff0000" opacity="0.1"/>)")),
        {0, 0, 4, 2});
    struct Case {
        stage::Point p;
        bool hit;
    };
    // Points are in user units. The right edge is outside, so x = 4.0 misses a drawing 4 wide, and
    // -0.5 must not be truncated to column 0, which is green. The red rectangle fills only the top
    // row, so (3.5, 1.5) misses.
    const Case cases[] = {
        {{0.5, 0.5}, true},  {{0.99, 1.9}, true},  {{1.5, 0.5}, false},
        {{2.5, 1.5}, false}, {{3.5, 0.5}, true},  // faint is still drawn
        {{3.5, 1.5}, false}, {{-0.5, 0.5}, false}, {{4.0, 0.5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->hitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
}

// User units are the drawing's units wherever the viewBox starts, whether the viewBox is read at
// load or, when it is missing, the document's size is left to librsvg.
TEST(render_SvgGraphic, UserSpaceFollowsTheViewBoxOrTheDocumentSize) {
    TempDir dir;
    const std::string square = R"(<rect x="1" y="1" width="2" height="2" fill="#ff0000"/>)";
    const std::string ns = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    struct Case {
        const char* name;
        std::string root;
        std::vector<std::vector<std::uint32_t>> pixels;
    };
    // All three roots must give the same grid. For the shifted box, subtracting its origin (1, 1)
    // would move the square to columns 0 and 1; the bounds are in user units, so it stays in
    // columns 1 and 2.
    const Case cases[] = {
        {"ViewBox", ns + R"(viewBox="0 0 4 4">)", {{_, _, _, _}, {_, R, R, _}, {_, R, R, _}, {_, _, _, _}}},
        {"ShiftedViewBox", ns + R"(viewBox="1 1 4 4">)", {{_, _, _, _}, {_, R, R, _}, {_, R, R, _}, {_, _, _, _}}},
        {"SizeOnly", ns + R"(width="4" height="4">)", {{_, _, _, _}, {_, R, R, _}, {_, R, R, _}, {_, _, _, _}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each root is only a start tag, so the square and the end tag complete the document here.
        auto g = loadSvgGraphic(dir.write(std::string(c.name) + ".svg", c.root + square + "</svg>"), {0, 0, 4, 4});
        EXPECT_TRUE(pixelsAre(asSvg(g).rasterize(1, 1).image, c.pixels));
    }
}

TEST(render_SvgGraphic, LoadErrorsNameTheFileAndTheReason) {
    TempDir dir;
    // The first path is never written, so the file cannot be opened. The others exist and fail on
    // their content: cut-off markup, no bytes, plain text, and well-formed XML with another root
    // element.
    const std::filesystem::path files[] = {
        dir.path() / "missing.svg",
        dir.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"),
        dir.write("empty.svg", ""),
        dir.write("text.svg", "hello"),
        dir.write("html.svg", "<html/>"),
    };
    for (const auto& file : files) {
        try {
            loadSvgGraphic(file, {0, 0, 1, 1});
            ADD_FAILURE() << "no error for " << file;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // The sum is the offset just past the path plus 3, so the message must go on for more
            // than a separator such as a colon and a space.
            EXPECT_GT(message.size(), message.find(file.string()) + file.string().size() + 3)
                << "no reason: " << message;
        }
    }
}

}  // namespace
}  // namespace fw::render
