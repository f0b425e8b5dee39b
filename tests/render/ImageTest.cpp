/*
 * Checks how render images store pixels, how they are clipped and copied, and how they pass
 * through PNG files. Small images are built from grids of straight colours and compared as
 * straight colours again; where the stored words matter, the tests read premultipliedPixel
 * instead. Files go into a TempDir that is removed when the test ends, so no test can see
 * another's output.
 */
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "render/Image.h"
#include "render/Png.h"

namespace fw::render {
namespace {

using testing::Grid;
using testing::imageOf;
using testing::pixelsAre;
using testing::TempDir;

TEST(render_Image, PixelsReadBackStraightAndStorePremultiplied) {
    // Half-transparent red tells the two forms apart: straight 0x80FF0000 is stored with red
    // scaled by alpha, 255 * 128 / 255 = 128, which gives 0x80800000.
    Image img = imageOf({{0xFF336699, 0x80FF0000, 0x00000000}});
    EXPECT_TRUE(pixelsAre(img, {{0xFF336699, 0x80FF0000, 0x00000000}}));
    EXPECT_EQ(img.premultipliedPixel(1, 0), 0x80800000u);
    // A new image is transparent.
    EXPECT_TRUE(pixelsAre(Image(2, 1), {{0, 0}}));
}

TEST(render_Image, LargeImagesStartTransparentAlsoOnABufferUsedBefore) {
    constexpr int side = 300;  // large enough for the pooled buffers
    // Round 0 may pass on fresh memory. The later rounds follow an image filled with opaque grey,
    // so a reused buffer that was not cleared would show visible pixels.
    for (int round = 0; round < 3; ++round) {
        Image img(side, side);
        std::size_t visible = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                visible += img.premultipliedPixel(x, y) != 0;
        }
        EXPECT_EQ(visible, 0u) << "round " << round;
        img.fill(0xFF808080);  // left for the next round's image to reuse
    }
}

TEST(render_Image, VisibleBoxHoldsEveryPixelThatIsNotFullyTransparent) {
    // The value a has alpha 1 and no colour, so a box found by looking at colour, or by rounding
    // faint alpha away, would miss it.
    constexpr std::uint32_t o = 0, a = 0x01000000, p = 0xFF102030;
    struct Case {
        const char* what;
        Grid pixels;
        PixelRect box;
    };
    const Case cases[] = {
        {"nothing", {{o, o}, {o, o}}, {}},
        {"one pixel", {{o, o, o}, {o, o, p}}, {2, 1, 1, 1}},
        {"faint corners", {{a, o, o}, {o, o, o}, {o, o, a}}, {0, 0, 3, 3}},
        {"rows apart", {{o, p, o, o}, {o, o, o, o}, {o, o, p, o}, {o, o, o, o}}, {1, 0, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visibleBox(imageOf(c.pixels)), c.box) << c.what;
    EXPECT_EQ(visibleBox(Image()), PixelRect{});
}

TEST(render_Image, WrapDrawsIntoTheCallersBuffer) {
    std::uint32_t buffer[2 * 3] = {};  // rows of three words, two of them used
    // The stride is in bytes, 3 * 4 = 12, so pixel (x, y) lies at word y * 3 + x: the last pixel
    // (1, 1) is buffer[4], and buffer[2] is padding.
    Image img = Image::wrap(buffer, 2, 2, 3 * 4);
    img.fill(0xFF102030);
    EXPECT_EQ(buffer[0], 0xFF102030u);
    EXPECT_EQ(buffer[4], 0xFF102030u);
    EXPECT_EQ(buffer[2], 0u);  // the padding word is not touched
    EXPECT_THROW(Image::wrap(buffer, 2, 2, 4), std::invalid_argument);
}

TEST(render_Image, CopyRectTakesTheWholePixelsOfTheRectangleClippedToTheSource) {
    const Grid src = {
        {0xFF000000, 0xFF000001, 0xFF000002, 0xFF000003},
        {0xFF000010, 0xFF000011, 0xFF000012, 0xFF000013},
        {0xFF000020, 0xFF000021, 0xFF000022, 0xFF000023},
    };
    Image img = imageOf(src);
    struct Case {
        const char* what;
        stage::Rect r;
        Grid expected;
    };
    // Edges round outwards and are then cut to the 4 x 3 source: x 2.5 to 2.6 gives column 2, and
    // x -3 to 2 leaves columns 0 and 1. An empty grid has no rows, so the last two cases need a
    // copy of height 0, not rows of width 0.
    const Case cases[] = {
        {"inside", {1, 1, 2, 2}, {{0xFF000011, 0xFF000012}, {0xFF000021, 0xFF000022}}},
        {"fractional edges widen to whole pixels", {2.5, 0.2, 0.1, 0.5}, {{0xFF000002}}},
        {"overhanging the top-left corner", {-3, -1, 5, 2}, {{0xFF000000, 0xFF000001}}},
        {"overhanging the bottom-right corner", {3, 2, 9, 9}, {{0xFF000023}}},
        {"the whole image", {0, 0, 4, 3}, src},
        {"outside", {4, 0, 2, 2}, {}},
        {"empty", {1, 1, 0, 2}, {}},
    };
    for (const Case& c : cases) {
        Image copy = copyRect(img, c.r);
        EXPECT_TRUE(pixelsAre(copy, c.expected)) << c.what;
    }
}

TEST(render_Image, PngRoundTripKeepsEveryPixel) {
    TempDir dir;
    Image img = imageOf({
        {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF},
        {0x80FF8000, 0x01FFFFFF, 0x00000000, 0xC0123456},
    });
    writePng(img, dir.path() / "out.png");
    Image back = readPng(dir.path() / "out.png");
    ASSERT_EQ(back.width(), 4);
    ASSERT_EQ(back.height(), 2);
    // PNG holds straight colours, so the stored words are converted twice. 0x01FFFFFF is stored as
    // 0x01010101 and has to come back as that same word.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(back.premultipliedPixel(x, y), img.premultipliedPixel(x, y)) << x << "," << y;
    }
}

// Tall enough to be deflated in several bands, so the joined stream and its checksum count.
TEST(render_Image, PngRoundTripOfALargeImageKeepsEveryPixel) {
    TempDir dir;
    for (const std::uint32_t alpha : {0xFFu, 0x80u}) {
        Image img(301, 1000);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // The rows hold premultiplied words, in which no channel may exceed alpha, so the
                // channels are scaled before packing. At x 40, y 0, v is 280 and red 280 & 0xFF =
                // 24; with alpha 0x80 it becomes 12.
                const auto v = static_cast<std::uint32_t>(x * 7 + y * 13 + (x * y) % 251);
                const std::uint32_t r = (v & 0xFF) * alpha / 255, g = ((v >> 3) & 0xFF) * alpha / 255,
                                    b = ((x / 40 + y / 90) % 2 ? 0xC0u : 0x10u) * alpha / 255;
                img.row(y)[x] = alpha << 24 | r << 16 | g << 8 | b;
            }
        }
        // cairo has to be told about pixels written directly into a surface's memory before it
        // reads the surface again.
        img.markDirty();
        writePng(img, dir.path() / "large.png");
        Image back = readPng(dir.path() / "large.png");
        ASSERT_EQ(back.width(), img.width());
        ASSERT_EQ(back.height(), img.height());
        int differing = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x)
                differing += back.premultipliedPixel(x, y) != img.premultipliedPixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "alpha " << alpha;
    }
}

TEST(render_Image, ReadPngAcceptsAnOpaquePng) {
    TempDir dir;
    // An RGB24 surface has no alpha and cairo writes it as a PNG without an alpha channel, so the
    // reader has to supply 0xFF itself.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 0, 0x80 / 255.0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(rgb, (dir.path() / "rgb.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(rgb);
    EXPECT_TRUE(pixelsAre(readPng(dir.path() / "rgb.png"), {{0xFF0080FF, 0xFF0080FF}}));
}

TEST(render_Image, PngErrorsNameTheFile) {
    TempDir dir;
    const auto garbage = dir.write("garbage.png", "not a png at all");
    const auto missing = dir.path() / "missing.png";
    const auto unwritable = dir.path() / "no-such-folder" / "out.png";
    auto messageOf = [](auto&& f) {
        // Exceptions of other types pass through and fail the test. A call that does not throw
        // yields a text without the path, which the search below rejects.
        try {
            f();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    for (const auto& [file, message] : {
             std::pair{missing, messageOf([&] { readPng(missing); })},
             std::pair{garbage, messageOf([&] { readPng(garbage); })},
             std::pair{unwritable, messageOf([&] { writePng(Image(1, 1), unwritable); })},
         }) {
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_GT(message.size(), file.string().size() + 20) << "no reason given: " << message;
    }
    EXPECT_THROW(writePng(Image(), dir.path() / "empty.png"), std::runtime_error);
}

}  // namespace
}  // namespace fw::render
