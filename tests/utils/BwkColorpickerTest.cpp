/*
 * Exercises a colour picker that keeps a list of colours and shows them as a grid of swatches in
 * one container. The tests load colours singly or by named scheme, then read the swatches'
 * positions and colours, or press them and look at the recorded indexes. Much rests on one split:
 * changing the colour list and rebuilding the swatches are separate steps, and a rebuild wires up
 * the handler the picker remembers. The scheme registry is shared by pickers, so a scheme set in
 * one test can be seen from another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "stage/Random.h"
#include "utils/BwkColorpicker.h"
#include "utils/ColorSchemes.h"
#include "utils/Common.h"

namespace fw::utils {
namespace {

using stage::ColorTransform;
using stage::DisplayObject;
using stage::Event;

// Answers a script of numbers and counts the draws.
class ScriptedRandom final : public stage::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    // The script repeats from its start when used up, and must hold at least one number, as the
    // index is taken modulo its size.
    double next() override { return values_.at(draws++ % values_.size()); }
    std::size_t draws = 0;

  private:
    std::vector<double> values_;
};

class utils_BwkColorpicker : public ::testing::Test {
  protected:
    // A listener that records the index (in the picker) of each pressed swatch.
    stage::Listener recorder(const BwkColorpicker& picker, std::vector<int>& presses,
                             std::string name = "record") {
        // A plain pointer: the swatches own this listener and the container owns the swatches.
        const stage::Container* container = picker.picker().get();
        // The vector's address and the name identify the handler: the same pair added twice counts
        // as one.
        return stage::listener(&presses, std::move(name), [container, &presses](Event& e) {
            EXPECT_EQ(e.target(), e.currentTarget());
            // The index is looked up at the press, not at wiring, and relies on rebuilds refilling
            // the same container.
            presses.push_back(container->childIndex(e.currentTarget()));
        });
    }

    static void press(const BwkColorpicker& picker, std::size_t index) {
        Common::dispatchClickEventFrom(*picker.picker()->childAt(index));
    }

    // Swatch i gets the value i in all three channels, so 2 gives 0x020202. Adding colours builds
    // no swatches, hence the update at the end.
    static void addGreys(BwkColorpicker& picker, int count) {
        for (int i = 0; i < count; ++i)
            picker.AddColor(static_cast<std::uint32_t>(i) * 0x010101u);
        picker.UpdateButtons();
    }

    stage::SeededRandom random_{20240101};
};

TEST_F(utils_BwkColorpicker, StartsEmptyWithDefaultSizes) {
    BwkColorpicker picker(5, random_);
    EXPECT_EQ(picker.numberOfCols(), 5);
    EXPECT_EQ(picker.margin(), 0);
    EXPECT_EQ(picker.buttonWidth(), 55);
    EXPECT_EQ(picker.buttonHeight(), 55);
    ASSERT_NE(picker.picker(), nullptr);
    EXPECT_EQ(picker.picker()->numChildren(), 0u);
}

// x is the column times (width + margin) and y the row times (height + margin), both counted from
// 1. With width 55 and margin 5, swatch 2 has x 2 * 60 = 120; without a margin, swatch 6 of five
// columns starts row 2 at y 110.
TEST_F(utils_BwkColorpicker, GridPositionsCountRowsAndColumnsFromOne) {
    struct Case {
        int columns, width, height, margin, colors;
        std::size_t swatch;  // counted from 1
        double x, y;
    };
    const Case cases[] = {
        {5, 55, 55, 0, 20, 1, 55, 55},    {5, 55, 55, 0, 20, 5, 275, 55}, {5, 55, 55, 0, 20, 6, 55, 110},
        {5, 55, 55, 0, 20, 20, 275, 220}, {7, 40, 44, 0, 35, 1, 40, 44},  {7, 40, 44, 0, 35, 35, 280, 220},
        {5, 55, 55, 5, 20, 1, 60, 60},    {5, 55, 55, 5, 20, 2, 120, 60},
    };
    for (const Case& c : cases) {
        BwkColorpicker picker(c.columns, random_);
        picker.SetSizesAndMargin(c.width, c.height, c.margin, c.columns);
        addGreys(picker, c.colors);
        ASSERT_EQ(picker.picker()->numChildren(), static_cast<std::size_t>(c.colors));
        const DisplayObject& s = *picker.picker()->childAt(c.swatch - 1);
        EXPECT_EQ(s.x(), c.x) << c.columns << " columns, swatch " << c.swatch;
        EXPECT_EQ(s.y(), c.y) << c.columns << " columns, swatch " << c.swatch;
        EXPECT_EQ(s.width(), c.width);
        EXPECT_EQ(s.height(), c.height);
    }
}

// The scheme has 285 colours: 17 rows of 16 leave 13 for row 18, and 15 rows of 18 leave 15 for
// row 16.
TEST_F(utils_BwkColorpicker, AllColorsRowsForSixteenAndEighteenColumns) {
    struct Case {
        int columns;
        std::size_t rows, lastRow;
    };
    for (const Case c : {Case{16, 18, 13}, Case{18, 16, 15}}) {
        BwkColorpicker picker(c.columns, random_);
        picker.AddColorsFromScheme("AllColors");
        std::vector<std::size_t> perRow;
        for (const auto& child : picker.picker()->children()) {
            // The first row has y 55, so the division counts rows from 1.
            const auto row = static_cast<std::size_t>(child->y() / 55);
            if (perRow.size() < row)
                perRow.resize(row);
            ++perRow.at(row - 1);
        }
        EXPECT_EQ(perRow.size(), c.rows) << c.columns;
        EXPECT_EQ(perRow.back(), c.lastRow) << c.columns;
        EXPECT_EQ(picker.picker()->childAt(0)->x(), 55);
    }
}

TEST_F(utils_BwkColorpicker, SwatchesShowTheSchemeColoursInOrderEachTimeItIsAdded) {
    BwkColorpicker picker(5, random_);
    picker.AddColorsFromScheme("Color1");
    picker.AddColorsFromScheme("Color1");
    const auto color1 = defaultColorSchemes()[0].colors;
    // Adding a scheme again appends it: 20 + 20 swatches, with the first colour showing once more
    // at index 20.
    ASSERT_EQ(picker.picker()->numChildren(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(picker.picker()->childAt(i)->colorTransform(), Common::GetColorTransform(color1[i % 20]))
            << i;
    }
}

TEST_F(utils_BwkColorpicker, UnknownSchemeAddsNothingButRebuilds) {
    BwkColorpicker picker(5, random_);
    picker.AddColor(0x112233);
    picker.AddColor(0x445566);
    EXPECT_EQ(picker.picker()->numChildren(), 0u);  // no rebuild yet
    picker.AddColorsFromScheme("NoSuchScheme");
    EXPECT_EQ(picker.picker()->numChildren(), 2u);
}

TEST_F(utils_BwkColorpicker, StandardAndSkintonesComeFromTheRegistry) {
    // Registered before the picker is built: construction puts back the default schemes and leaves
    // these two as set.
    BwkColorpicker::AddColorScheme("Standard", {0x010101, 0x020202});
    BwkColorpicker::AddColorScheme("Skintones", {0x030303});
    BwkColorpicker picker(5, random_);
    picker.AddStandardColorsAndSkintones();
    // Two standard colours come first and the single skin tone last, at index 2.
    ASSERT_EQ(picker.picker()->numChildren(), 3u);
    EXPECT_EQ(picker.picker()->childAt(2)->colorTransform(), Common::GetColorTransform(0x030303));
}

TEST_F(utils_BwkColorpicker, ConstructionRestoresDefaultSchemesButNotFilledWidgets) {
    BwkColorpicker::AddColorScheme("Color5", {0x010203});
    BwkColorpicker before(5, random_);  // restores "Color5"
    // Set again, because building the first picker has just undone it.
    BwkColorpicker::AddColorScheme("Color5", {0x010203});
    before.AddColorsFromScheme("Color5");
    ASSERT_EQ(before.picker()->numChildren(), 1u);

    BwkColorpicker after(5, random_);
    after.AddColorsFromScheme("Color5");
    ASSERT_EQ(after.picker()->numChildren(), 20u);
    EXPECT_EQ(after.picker()->childAt(0)->colorTransform(), Common::GetColorTransform(0xFCFFF1));

    before.UpdateButtons();  // its colours were copied when loaded
    ASSERT_EQ(before.picker()->numChildren(), 1u);
    EXPECT_EQ(before.picker()->childAt(0)->colorTransform(), Common::GetColorTransform(0x010203));
}

TEST_F(utils_BwkColorpicker, SetSizesAndMarginLaysOutAgainWithOnlyTheNewSwatches) {
    BwkColorpicker picker(5, random_);
    picker.AddColorsFromScheme("Color1");
    std::vector<int> presses;
    picker.AddButtonEventhandlers(recorder(picker, presses));
    // A copy, since the rebuild refills the list and the old swatches are still needed for
    // comparison.
    const auto old = picker.picker()->children();

    picker.SetSizesAndMargin(40, 44, 0, 7);
    EXPECT_EQ(picker.numberOfCols(), 7);
    EXPECT_EQ(picker.buttonWidth(), 40);
    EXPECT_EQ(picker.buttonHeight(), 44);
    const auto& now = picker.picker()->children();
    ASSERT_EQ(now.size(), 20u);
    for (const auto& swatch : now) {
        EXPECT_EQ(std::count(old.begin(), old.end(), swatch), 0);
        EXPECT_EQ(swatch->width(), 40);
    }
    EXPECT_EQ(now[7]->x(), 40);  // swatch 8 starts the second row
    EXPECT_EQ(now[7]->y(), 88);

    // The handler was added before the new layout, so this press shows that the rebuild wired it
    // to the new swatches.
    press(picker, 7);
    EXPECT_EQ(presses, std::vector<int>{7});
}

TEST_F(utils_BwkColorpicker, HandlersRunOncePerPressAndSurviveRebuilds) {
    BwkColorpicker picker(5, random_);
    addGreys(picker, 10);
    std::vector<int> first, second;
    picker.AddButtonEventhandlers(recorder(picker, first, "first"));
    picker.AddButtonEventhandlers(recorder(picker, first, "first"));
    press(picker, 3);
    EXPECT_EQ(first, std::vector<int>{3});

    picker.AddButtonEventhandlers(recorder(picker, second, "second"));
    press(picker, 4);
    EXPECT_EQ(first, (std::vector<int>{3, 4}));  // the earlier handler stays attached
    EXPECT_EQ(second, std::vector<int>{4});

    picker.AddColorsFromScheme("Color3");  // rebuild: only the remembered handler is wired again
    ASSERT_EQ(picker.picker()->numChildren(), 20u);
    // Ten greys and ten scheme colours: index 15 exists only since the rebuild, which knew just
    // the handler added last.
    press(picker, 15);
    EXPECT_EQ(first, (std::vector<int>{3, 4}));
    EXPECT_EQ(second, (std::vector<int>{4, 15}));
}

TEST_F(utils_BwkColorpicker, RemoveEventhandlersKeepsTheRememberedHandler) {
    BwkColorpicker picker(5, random_);
    addGreys(picker, 10);
    std::vector<int> presses;
    const auto handler = recorder(picker, presses);
    picker.AddButtonEventhandlers(handler);

    picker.RemoveEventhandlers(handler.key);
    press(picker, 2);
    EXPECT_TRUE(presses.empty());

    // The removal unhooked the current swatches; the rebuild hooks the remembered handler up to
    // the new ones.
    picker.UpdateButtons();
    press(picker, 2);
    EXPECT_EQ(presses, std::vector<int>{2});
}

TEST_F(utils_BwkColorpicker, RandomPressClicksTheSwatchAtTheFloorOfDrawTimesCount) {
    // The first number, 0.0, is spent on the call made before there is a handler. The four
    // recorded calls then use 0.5 * 285 = 142.5, 0.1 * 285 = 28.5, the largest double below 1,
    // which gives 284 and not 285, and 0.0 again as the script wraps.
    ScriptedRandom scripted({0.0, 0.5, 0.1, 1 - 0x1.0p-53});
    BwkColorpicker picker(16, scripted);
    picker.AddColorsFromScheme("AllColors");
    picker.SetRandomColor();  // no handler yet: nothing happens
    std::vector<int> presses;
    picker.AddButtonEventhandlers(recorder(picker, presses));
    for (int i = 0; i < 4; ++i)
        picker.SetRandomColor();
    EXPECT_EQ(presses, (std::vector<int>{142, 28, 284, 0}));
}

TEST_F(utils_BwkColorpicker, RandomPressesSpreadEvenlyOverAllColors) {
    BwkColorpicker picker(16, random_);
    picker.AddColorsFromScheme("AllColors");
    std::vector<int> presses;
    picker.AddButtonEventhandlers(recorder(picker, presses));
    constexpr int kPerSwatch = 200;
    for (int i = 0; i < 285 * kPerSwatch; ++i)
        picker.SetRandomColor();

    // One slot per swatch, so a swatch that is never pressed keeps 0 and fails the lower bound.
    std::vector<int> counts(285);
    for (int index : presses)
        ++counts.at(static_cast<std::size_t>(index));
    const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
    // About seven standard deviations of a binomial count either side.
    EXPECT_GT(*least, kPerSwatch - 100);
    EXPECT_LT(*most, kPerSwatch + 100);
}

TEST_F(utils_BwkColorpicker, ClearColorsLeavesWiredSwatchesButNothingToDraw) {
    ScriptedRandom scripted({0.5});
    BwkColorpicker picker(5, scripted);
    // Without colours the picker returns before it draws a number; the count of 0 below confirms
    // it for this call and the one after clearing.
    picker.SetRandomColor();  // no swatches at all
    picker.AddColorsFromScheme("Color1");
    std::vector<int> presses;
    picker.AddButtonEventhandlers(recorder(picker, presses));

    // Empties the colour list without a rebuild, so the 20 swatches and their handlers stay, yet a
    // random press has no colour to choose from.
    picker.ClearColors();
    picker.SetRandomColor();
    EXPECT_EQ(scripted.draws, 0u);
    EXPECT_TRUE(presses.empty());
    ASSERT_EQ(picker.picker()->numChildren(), 20u);
    press(picker, 19);
    EXPECT_EQ(presses, std::vector<int>{19});

    // Replaces instead of appending, and rebuilds: 10 swatches, not 30.
    picker.ClearAndSetColorScheme("Color3");
    ASSERT_EQ(picker.picker()->numChildren(), 10u);
    EXPECT_EQ(picker.picker()->childAt(9)->colorTransform(), Common::GetColorTransform(0x202020));
}

}  // namespace
}  // namespace fw::utils
