#pragma once

#include <array>
#include <string_view>

#include "app/LayerCatalogue.h"

namespace fw::app {

// The toolbar's random-items action, step by step. The steps run in this order and each draw
// consumes one random number, so the order is part of the behaviour. Its N are its own: some
// differ from those of the item panel's category random buttons.

struct RandomItemStep {
    bool coin;               // a draw with N = 2 that picks the branch of the steps after it
    int onlyIfCoin;          // -1: always; 0 or 1: only when the latest coin gave this
    std::string_view group;  // the first layer of a layer group of the catalogue
    int n;                   // the frame is a draw from 0 to n - 1; 0: no draw, frame 1
    int offset;              // added to the draw
};

namespace random_items {
constexpr RandomItemStep draw(std::string_view group, int n, int offset = 0) {
    return {false, -1, group, n, offset};
}
constexpr RandomItemStep firstFrame(std::string_view group) {
    return {false, -1, group, 0, 0};
}
constexpr RandomItemStep coin() {
    return {true, -1, {}, 2, 0};
}
constexpr RandomItemStep ifCoin(int side, RandomItemStep step) {
    step.onlyIfCoin = side;
    return step;
}
}  // namespace random_items

inline constexpr auto kRandomItemSteps = [] {
    using namespace random_items;
    return std::to_array<RandomItemStep>({
        draw("Effect", 10),
        draw("Background2", 17),
        draw("Nose", 11),
        draw("Face", 6),
        draw("Eye1", 31),
        draw("Ears", 6),
        draw("Eyebrow", 21),
        coin(),  // facial hair or none
        ifCoin(1, draw("Facialhair", 8)),
        ifCoin(0, firstFrame("Facialhair")),
        draw("Extra1", 3),
        draw("Extra2", 3),
        draw("Extra3", 3),
        draw("Extra4", 3),
        draw("Extra5", 3),
        draw("Extra6", 3),
        draw("Extra7", 3),
        draw("Extra8", 3),
        draw("Mouth1", 17),
        draw("Piercing1", 3),
        draw("Piercing2", 8),
        draw("Piercing3", 3),
        draw("Piercing4", 3),
        draw("Tattoo1", 9),
        draw("Tattoo2", 9),
        draw("Tattoo3", 9),
        draw("Tattoo4", 9),
        draw("Tattoo5", 6),
        draw("Lefthand1", 14),
        draw("Righthand1", 15),
        coin(),  // full hair, or front and back hair
        ifCoin(1, draw("Hairfull1", 18)),
        ifCoin(1, firstFrame("Hairfront1")),
        ifCoin(1, firstFrame("Hairback1")),
        ifCoin(0, draw("Hairfront1", 26, 1)),  // never the empty front hair
        ifCoin(0, draw("Hairback1", 18)),
        ifCoin(0, firstFrame("Hairfull1")),
        draw("Hairstrand1", 17),
        draw("Hairtail1", 12),
        draw("Torso1", 31),
        draw("Coat1", 29),
        draw("Eyewear1", 8),
        draw("Hats1", 17),
        draw("Neckwear1", 16),
        draw("Backaccs1", 13),
        draw("Hairaccs1", 18),
        draw("Buttons1", 10),
        draw("Masks1", 13),
        draw("Animalears1", 8),
        draw("Horns1", 12),
        draw("Pets1", 19),
        draw("Makeup1", 13),
    });
}();

// Every step names a layer group, and every layer group gets a step.
static_assert([] {
    auto stepFor = [](std::string_view group) {
        for (const RandomItemStep& step : kRandomItemSteps) {
            if (!step.coin && step.group == group)
                return true;
        }
        return false;
    };
    auto isGroup = [](std::string_view group) {
        for (const CatalogueRow& row : kLayerCatalogue) {
            if (row.groupFirst == group)
                return true;
        }
        return false;
    };
    for (const RandomItemStep& step : kRandomItemSteps) {
        if (!step.coin && !isGroup(step.group))
            return false;
    }
    for (const CatalogueRow& row : kLayerCatalogue) {
        if (!row.groupFirst.empty() && !stepFor(row.groupFirst))
            return false;
    }
    return true;
}());

}  // namespace fw::app
