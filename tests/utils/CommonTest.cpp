/*
 * Fixes the exact results of the Common helpers at their edges: channel scaling, number-to-colour
 * conversion, HSB and HSL conversion, packing, and click listeners. The colour tests compare
 * literal inputs with worked results, often in case tables, while the last two build real stage
 * buttons and count or record what a dispatched click reaches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "stage/Button.h"
#include "stage/Container.h"
#include "utils/Common.h"

namespace fw::utils {
namespace {

using stage::ColorTransform;

TEST(utils_Common, GetColorTransformScalesEachChannelAndIgnoresHighBits) {
    const ColorTransform grey = Common::GetColorTransform(0x808080);
    EXPECT_EQ(grey, (ColorTransform{128 / 255.0, 128 / 255.0, 128 / 255.0, 1, 0, 0, 0, 0}));
    // Full channels give multipliers of 255 / 255 = 1, so white has to leave a picture unchanged;
    // black keeps only the alpha multiplier.
    EXPECT_EQ(Common::GetColorTransform(0xFFFFFF), ColorTransform::identity());
    EXPECT_EQ(Common::GetColorTransform(0x000000), (ColorTransform{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Common::GetColorTransform(0x123456),
              (ColorTransform{0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Common::GetColorTransform(0xAB123456), Common::GetColorTransform(0x123456));
}

TEST(utils_Common, CreateColorArrayDropsFractionsAndWrapsModulo2To32) {
    // The fraction goes first, towards zero, so -0.5 becomes 0, while -1 wraps to 2^32 - 1 and
    // 2^32 + 5 wraps to 5.
    EXPECT_EQ(Common::CreateColorArray(0xF5F2E2, 255.9, -1, 4294967296.0 + 5, -0.5),
              (ColorList{0xF5F2E2, 255, 0xFFFFFFFF, 5, 0}));
    EXPECT_TRUE(Common::CreateColorArray().empty());
}

TEST(utils_Common, Hex2HsbCases) {
    struct Case {
        std::uint32_t color;
        Hsb expected;
    };
    // Results are whole numbers. For 0x123456 the channels are 18, 52 and 86: hue 240 + 60 * (18 -
    // 52) / 68 = 210, saturation 68 / 86 = 79 %, brightness 86 / 255 = 34 %. Greys have no spread
    // between channels, so hue and saturation are 0.
    const Case cases[] = {
        {0xFF0000, {0, 100, 100}},   {0x00FF00, {120, 100, 100}}, {0x0000FF, {240, 100, 100}},
        {0x808080, {0, 0, 50}},      {0x000000, {0, 0, 0}},       {0x123456, {210, 79, 34}},
        {0xFF0001, {360, 100, 100}},  // exact hue 359.76 rounds up past the wrap
        {0xFFFF00, {60, 100, 100}},  {0x00FFFF, {180, 100, 100}}, {0xFF00FF, {300, 100, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::hex2Hsb(c.color), c.expected) << std::hex << c.color;
    }
}

TEST(utils_Common, GetContrastingColorIsBlackAboveHalfBrightness) {
    EXPECT_EQ(Common::GetContrastingColor(0xFFFFFF), 0x000000u);
    EXPECT_EQ(Common::GetContrastingColor(0x000000), 0xFFFFFFu);
    // 128 / 255 is 50.2 %, which rounds to 50 and is not above half; 130 / 255 is 50.98 % and
    // rounds to 51, which is.
    EXPECT_EQ(Common::GetContrastingColor(0x808080), 0xFFFFFFu);  // brightness 50
    EXPECT_EQ(Common::GetContrastingColor(0x828282), 0x000000u);  // brightness 51
}

TEST(utils_Common, RgbToHslCases) {
    struct Case {
        Triple rgb;
        Triple hsl;
    };
    // Hue is a fraction of a full turn. For {255, 128, 128} the lightness 383 / 510 is above one
    // half, so saturation is 127 / (510 - 383) = 1.
    const Case cases[] = {
        {{255, 0, 255}, {5.0 / 6, 1, 0.5}},
        {{128, 128, 128}, {0, 0, 128 / 255.0}},
        {{0, 0, 255}, {2.0 / 3, 1, 0.5}},
        {{255, 0, 1}, {(6 - 1 / 255.0) / 6, 1, 0.5}},  // red is max with g < b: the hue wraps by a full turn
        {{255, 128, 128}, {0, 1, (255 + 128) / 510.0}},  // light: saturation from 2 - max - min
    };
    for (const Case& c : cases) {
        const Triple hsl = Common::rgbToHsl(c.rgb[0], c.rgb[1], c.rgb[2]);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(hsl[i], c.hsl[i], 1e-12) << c.rgb[0] << "," << c.rgb[1];
    }
}

TEST(utils_Common, HslToUintCutsChannels) {
    struct Case {
        Triple hsl;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0.5}, 0x7F7F7F},  // 127.5 is cut, not rounded
        {{0, 1, 0.5}, 0xFF0000},       {{1.0 / 3, 1, 0.5}, 0x00FF00},
        {{2.0 / 3, 1, 0.5}, 0x0000FF}, {{0, 1, 0.75}, 0xFF7F7F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::hslToUint(c.hsl), c.expected) << c.hsl[0] << "," << c.hsl[1] << "," << c.hsl[2];
    }
    // hslToRgb keeps the fraction; the cut to 127 comes with packing.
    const Triple rgb = Common::hslToRgb(0, 0, 0.5);
    EXPECT_EQ(rgb, (Triple{127.5, 127.5, 127.5}));
}

TEST(utils_Common, PackingTruncatesTowardsZeroAndRgb2hexXors) {
    EXPECT_EQ(Common::rgbToUint({18.9, 52.99, 86.5}), 0x123456u);
    EXPECT_EQ(Common::rgbToUint({-0.9, 0, 0}), 0u);
    EXPECT_EQ(Common::rgb2hex({18, 52, 86}), 0x123456u);
    // Overlapping bits tell XOR from OR.
    EXPECT_EQ(Common::rgb2hex({1, 256, 0}), 0u);
    // 1 << 16 and 256 << 8 are both 0x10000: XOR cancels them, while this packing keeps the bit.
    EXPECT_EQ(Common::rgbToUint({1, 256, 0}), 0x10000u);
}

TEST(utils_Common, Hex2rgbKeepsHighBitsInRedAsSigned) {
    EXPECT_EQ(Common::hex2rgb(0x123456), (IntTriple{18, 52, 86}));
    EXPECT_EQ(Common::hex2rgb(0x01123456), (IntTriple{0x0112, 0x34, 0x56}));
    // The shift by 16 carries the sign along: 0xAB12 is 43794, and 43794 - 65536 = -21742.
    EXPECT_EQ(Common::hex2rgb(0xAB123456), (IntTriple{-21742, 0x34, 0x56}));  // 0xFFFFAB12
}

TEST(utils_Common, ClickHandlerIsAttachedOnceAndDetached) {
    auto button = stage::Button::filledRect(10, 10, 0xFFFFFF);
    int first = 0, second = 0;
    const auto one = stage::listener(&first, "one", [&](stage::Event&) { ++first; });
    const auto two = stage::listener(&second, "two", [&](stage::Event&) { ++second; });

    // Three adds under one key must still yield a single call per click, while a listener with
    // another key is attached beside it.
    for (int i = 0; i < 3; ++i)
        Common::AddButtonClickEventhandler(*button, one);
    Common::AddButtonClickEventhandler(*button, two);
    Common::dispatchClickEventFrom(*button);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    Common::RemoveButtonClickEventhandler(*button, one.key);
    Common::RemoveButtonClickEventhandler(*button, one.key);  // absent: nothing happens
    Common::dispatchClickEventFrom(*button);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(utils_Common, DispatchedClickBubblesWithTheObjectAsTarget) {
    auto parent = std::make_shared<stage::Container>();
    auto button = stage::Button::filledRect(10, 10, 0xFFFFFF);
    parent->addChild(button);

    using Seen = std::pair<stage::DisplayObject*, stage::DisplayObject*>;  // target, current target
    // The pointers are compared by identity only and own nothing; the local shared pointers keep
    // both objects alive.
    std::vector<Seen> seen;
    const auto record = [&](stage::Event& e) { seen.emplace_back(e.target(), e.currentTarget()); };
    button->addEventListener(stage::EventType::Click, stage::listener(&seen, "onButton", record));
    parent->addEventListener(stage::EventType::Click, stage::listener(&seen, "onParent", record));

    Common::dispatchClickEventFrom(*button);
    // Fatal because both entries are indexed next. The button hears the click before its parent,
    // and the target stays the button while the current target moves up.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Seen(button.get(), button.get()));
    EXPECT_EQ(seen[1], Seen(button.get(), parent.get()));
}

}  // namespace
}  // namespace fw::utils
