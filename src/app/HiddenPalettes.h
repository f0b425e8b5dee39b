#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/LayerCatalogue.h"
#include "stage/Scheduler.h"
#include "utils/BwkColorpicker.h"

namespace fw::app {

class AppRoot;

// The palettes that give every colour target part its random colour. Nobody sees or presses
// them: a caller asks one for SetRandomColor, and its tint handler copies the drawn swatch's
// transform onto the layers of its target part.

// Up to six layers; the unused places stay empty.
using TintedLayers = std::array<std::string_view, 6>;

struct HiddenPaletteRow {
    std::string_view palette;  // named after its colour target part, not after the layer it tints
    int columns;               // shapes a grid nobody sees
    std::string_view handler;  // the tint listener's name: the palette's name without its final s
    TintedLayers layers;
    ColorTargetPart target;
    int randomColoursStep;  // position in the toolbar's random-colours run, 0 when it is left out

    constexpr std::span<const std::string_view> tinted() const {
        std::size_t n = 0;
        while (n < layers.size() && !layers[n].empty())
            ++n;
        return {layers.data(), n};
    }
};

// In creation order.
inline constexpr auto kHiddenPalettes = std::to_array<HiddenPaletteRow>({
    {"Background2colors", 16, "Background2color", {"Background1"}, {15, 2}, 1},
    {"Effectcolors", 16, "Effectcolor", {"Effect"}, {15, 1}, 2},
    {"BG2colors", 16, "BG2color", {"Background2"}, {23, 1}, 3},
    {"BG3colors", 16, "BG3color", {"Background3"}, {23, 2}, 4},
    {"Skincolors1colors",
     16,
     "Skincolors1color",
     {"Skincolor", "Nose", "Face", "Ears", "Lefthand2", "Righthand2"},
     {1, 1},
     5},
    {"Eye2colors", 16, "Eye2color", {"Eye2"}, {3, 1}, 6},
    {"Eye3colors", 16, "Eye3color", {"Eye3"}, {3, 2}, 7},
    {"Eyebrowcolors", 16, "Eyebrowcolor", {"Eyebrow"}, {4, 1}, 8},
    {"Facialhaircolors", 16, "Facialhaircolor", {"Facialhair"}, {50, 1}, 0},
    {"Mouthcolors", 16, "Mouthcolor", {"Mouth2"}, {2, 1}, 9},
    {"Piercingcolors", 16, "Piercingcolor", {"Piercing"}, {51, 1}, 10},  // the container, as a whole
    {"Lefthand1colors", 16, "Lefthand1color", {"Lefthand1"}, {52, 1}, 11},
    {"Lefthand2colors", 16, "Lefthand2color", {"Lefthand3"}, {52, 2}, 12},
    {"Righthand1colors", 16, "Righthand1color", {"Righthand1"}, {9, 1}, 13},
    {"Righthand2colors", 16, "Righthand2color", {"Righthand3"}, {9, 2}, 14},
    {"Hairfront1colors", 16, "Hairfront1color", {"Hairfront1"}, {5, 1}, 15},
    {"Hairfront2colors", 16, "Hairfront2color", {"Hairfront2"}, {5, 2}, 16},
    {"Hairback1colors", 18, "Hairback1color", {"Hairback1"}, {6, 1}, 17},
    {"Hairback2colors", 18, "Hairback2color", {"Hairback2"}, {6, 2}, 18},
    {"Hairfull1colors", 18, "Hairfull1color", {"Hairfull1", "Hairfull3"}, {53, 1}, 23},
    {"Hairfull2colors", 18, "Hairfull2color", {"Hairfull2", "Hairfull4"}, {53, 2}, 24},
    {"Hairstrand2colors", 18, "Hairstrand2color", {"Hairstrand2"}, {7, 2}, 20},
    {"Hairstrand1colors", 18, "Hairstrand1color", {"Hairstrand1"}, {7, 1}, 19},
    {"Hairtail2colors", 18, "Hairtail2color", {"Hairtail2"}, {19, 2}, 22},
    {"Hairtail1colors", 18, "Hairtail1color", {"Hairtail1"}, {19, 1}, 21},
    {"Torso1colors", 16, "Torso1color", {"Torso1"}, {8, 1}, 25},
    {"Torso2colors", 16, "Torso2color", {"Torso2"}, {8, 2}, 26},
    {"Coat1colors", 16, "Coat1color", {"Coat1"}, {10, 1}, 27},
    {"Coat2colors", 16, "Coat2color", {"Coat2"}, {10, 2}, 28},
    {"Eyewear1colors", 16, "Eyewear1color", {"Eyewear1"}, {55, 1}, 29},
    {"Eyewear2colors", 16, "Eyewear2color", {"Eyewear2"}, {55, 2}, 30},
    {"Hats1colors", 16, "Hats1color", {"Hats1"}, {54, 1}, 31},
    {"Hats2colors", 16, "Hats2color", {"Hats2"}, {54, 2}, 32},
    {"Neckwear1colors", 16, "Neckwear1color", {"Neckwear1"}, {56, 1}, 33},
    {"Neckwear2colors", 16, "Neckwear2color", {"Neckwear2"}, {56, 2}, 34},
    {"Backaccs1colors", 16, "Backaccs1color", {"Backaccs1"}, {57, 1}, 35},
    {"Backaccs2colors", 16, "Backaccs2color", {"Backaccs2"}, {57, 2}, 36},
    {"Hairaccs1colors", 16, "Hairaccs1color", {"Hairaccs1"}, {58, 1}, 37},
    {"Hairaccs2colors", 16, "Hairaccs2color", {"Hairaccs2"}, {58, 2}, 38},
    {"Buttons1colors", 16, "Buttons1color", {"Buttons1"}, {59, 1}, 39},
    {"Buttons2colors", 16, "Buttons2color", {"Buttons2"}, {59, 2}, 40},
    {"Masks1colors", 16, "Masks1color", {"Masks1"}, {60, 1}, 41},
    {"Masks2colors", 16, "Masks2color", {"Masks2"}, {60, 2}, 42},
    {"Animalears1colors", 16, "Animalears1color", {"Animalears1"}, {61, 1}, 43},
    {"Animalears2colors", 16, "Animalears2color", {"Animalears2"}, {61, 2}, 44},
    {"Horns1colors", 16, "Horns1color", {"Horns1"}, {62, 1}, 45},
    {"Horns2colors", 16, "Horns2color", {"Horns2"}, {62, 2}, 46},
    {"Pets1colors", 16, "Pets1color", {"Pets2"}, {63, 1}, 47},  // Pets1 is never tinted
    {"Pets2colors", 16, "Pets2color", {"Pets3"}, {63, 2}, 48},
    {"Makeup1colors", 16, "Makeup1color", {"Makeup1"}, {11, 1}, 49},
    {"Makeup2colors", 16, "Makeup2color", {"Makeup2"}, {11, 2}, 50},
});

static_assert(kHiddenPalettes.size() == 51);

namespace detail {
constexpr bool handlersNamedAfterTheirPalettes() {
    for (const HiddenPaletteRow& row : kHiddenPalettes) {
        if (row.palette.size() != row.handler.size() + 1 || !row.palette.starts_with(row.handler) ||
            !row.palette.ends_with('s'))
            return false;
    }
    return true;
}
// Steps 1 to the number of used palettes, each once, so the run has one order and no gaps.
constexpr bool randomColoursStepsAreARun() {
    std::size_t used = 0;
    for (const HiddenPaletteRow& row : kHiddenPalettes)
        used += row.randomColoursStep != 0 ? 1 : 0;
    for (std::size_t step = 1; step <= used; ++step) {
        std::size_t found = 0;
        for (const HiddenPaletteRow& row : kHiddenPalettes)
            found += static_cast<std::size_t>(row.randomColoursStep) == step ? 1 : 0;
        if (found != 1)
            return false;
    }
    return used == 50;
}
}  // namespace detail
static_assert(detail::handlersNamedAfterTheirPalettes());
static_assert(detail::randomColoursStepsAreARun(), "random colours uses 50 palettes, each at one step");

// The rows of the toolbar's random-colours run, in its order.
inline constexpr auto kRandomColoursRun = [] {
    std::array<std::size_t, 50> rows{};
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        if (int step = kHiddenPalettes[i].randomColoursStep; step != 0)
            rows[static_cast<std::size_t>(step - 1)] = i;
    }
    return rows;
}();

// The 51 palettes, made by the last step of the editor set-up and never added to any container.
// Each swatch carries the root's listener named after its row's handler. A palette builds its
// swatches when it is first asked for, or in small steps on the scheduler once the editor is on
// screen, whichever comes first; nothing happens to it before, so either way it is as if built at
// set-up. Opening the editor does not wait for 51 x 285 swatches that nobody sees.
class HiddenPalettes {
  public:
    explicit HiddenPalettes(AppRoot& root);
    ~HiddenPalettes();
    HiddenPalettes(const HiddenPalettes&) = delete;
    HiddenPalettes& operator=(const HiddenPalettes&) = delete;

    // By the palette's name ("Hats1colors"); the name must be one of the table's.
    utils::BwkColorpicker& byName(std::string_view palette) const;
    // The palette of one colour target part, or null for a part no palette serves.
    utils::BwkColorpicker* forTarget(ColorTargetPart target) const;
    utils::BwkColorpicker& at(std::size_t row) const;

  private:
    void buildAhead(std::size_t row);

    AppRoot& root_;
    mutable std::array<std::unique_ptr<utils::BwkColorpicker>, kHiddenPalettes.size()> palettes_;
    std::optional<stage::Scheduler::TaskId> buildAhead_;
};

}  // namespace fw::app
