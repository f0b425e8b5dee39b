#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "render/SvgGraphic.h"

namespace fw::render {
namespace {

using testing::pixelsAre;
using testing::svgDocument;
using testing::TempDir;

constexpr std::uint32_t R = 0xFFFF0000, _ = 0x00000000;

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

    Raster two = asSvg(g).rasterize(2, 1);
    EXPECT_EQ(two.originX, 2);
    EXPECT_EQ(two.originY, 1);
    EXPECT_TRUE(pixelsAre(two.image, {{R, R, R, R}, {R, R, R, R}}));
}

TEST(render_SvgGraphic, NothingOutsideTheBoundsIsDrawn) {
    TempDir dir;
    auto g = loadSvgGraphic(dir.write("square.svg", redSquare()), {0, 0, 2, 4});
    Raster r = asSvg(g).rasterize(1, 1);
    EXPECT_TRUE(pixelsAre(r.image, {{_, _}, {_, R}, {_, R}, {_, _}}));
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
    const Case cases[] = {
        {{0.5, 0.5}, true},  {{0.99, 1.9}, true},  {{1.5, 0.5}, false},
        {{2.5, 1.5}, false}, {{3.5, 0.5}, true},  // faint is still drawn
        {{3.5, 1.5}, false}, {{-0.5, 0.5}, false}, {{4.0, 0.5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->hitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST(render_SvgGraphic, LoadErrorsNameTheFileAndTheReason) {
    TempDir dir;
    const std::filesystem::path files[] = {
        dir.path() / "missing.svg",
        dir.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"),
        dir.write("empty.svg", ""),
        dir.write("text.svg", "hello"),
    };
    for (const auto& file : files) {
        try {
            loadSvgGraphic(file, {0, 0, 1, 1});
            ADD_FAILURE() << "no error for " << file;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_GT(message.size(), message.find(file.string()) + file.string().size() + 3)
                << "no reason: " << message;
        }
    }
}

}  // namespace
}  // namespace fw::render
