#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "app/LayerCatalogue.h"
#include "stage/ColorTransform.h"

namespace fw::app {

// What the toolbar's clear action does, read off the layer catalogue: every layer whose frames
// any code sets goes to frame 1 (for most categories the empty variant), and every layer that a
// colour handler tints gets its base transform. Nothing else of the avatar changes.

constexpr bool resetSendsToFrame1(const CatalogueRow& row) {
    return row.role == Role::Layer || row.role == Role::Slot;
}
constexpr bool resetTints(const CatalogueRow& row) {
    return row.colorTarget.code != 0;
}

// The one base transform that is not the identity: the eyebrows are drawn near black.
inline constexpr std::string_view kResetNearBlack = "Eyebrow";

// The layers sent to frame 1 that keep their transform, since no colour target holds them.
inline constexpr auto kResetKeepsTransform = std::to_array<std::string_view>({
    "Eye1",      "Mouth1",  "Mouth3",  "Extra1",  "Extra2",    "Extra3",    "Extra4",
    "Extra5",    "Extra6",  "Extra7",  "Extra8",  "Piercing1", "Piercing2", "Piercing3",
    "Piercing4", "Tattoo1", "Tattoo2", "Tattoo3", "Tattoo4",   "Tattoo5",   "Pets1",
});

struct ResetTint {
    std::string_view layer;
    stage::ColorTransform transform;
};

inline constexpr std::size_t kResetFrameCount = static_cast<std::size_t>(
    std::count_if(kLayerCatalogue.begin(), kLayerCatalogue.end(), resetSendsToFrame1));
inline constexpr std::size_t kResetTintCount =
    static_cast<std::size_t>(std::count_if(kLayerCatalogue.begin(), kLayerCatalogue.end(), resetTints));

// In catalogue order.
inline constexpr auto kResetFrames = [] {
    std::array<std::string_view, kResetFrameCount> layers{};
    std::size_t i = 0;
    for (const CatalogueRow& row : kLayerCatalogue) {
        if (resetSendsToFrame1(row))
            layers[i++] = row.child;
    }
    return layers;
}();

inline constexpr auto kResetTints = [] {
    std::array<ResetTint, kResetTintCount> tints{};
    std::size_t i = 0;
    for (const CatalogueRow& row : kLayerCatalogue) {
        if (resetTints(row)) {
            tints[i++] = {row.child, row.child == kResetNearBlack ? stage::ColorTransform::nearBlack()
                                                                  : stage::ColorTransform::identity()};
        }
    }
    return tints;
}();

static_assert(kResetFrames.size() == 76, "every layer whose frames code sets");
static_assert(kResetTints.size() == 58, "every layer a colour handler tints");
static_assert(
    [] {
        std::size_t i = 0;
        for (const CatalogueRow& row : kLayerCatalogue) {
            if (resetSendsToFrame1(row) && !resetTints(row) &&
                (i >= kResetKeepsTransform.size() || kResetKeepsTransform[i++] != row.child))
                return false;
        }
        return i == kResetKeepsTransform.size();
    }(),
    "the layers that keep their transform are the untinted ones of the catalogue, in its order");

}  // namespace fw::app
