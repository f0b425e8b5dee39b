#include "app/HiddenPalettes.h"

#include <stdexcept>
#include <string>

#include "app/AppRoot.h"

namespace fw::app {

namespace {

// The one tint handler of the family: the pressed swatch's transform, copied onto the row's layers.
// No click: the button that asked for the random colour makes it.
void tintFromSwatch(AppRoot& root, const HiddenPaletteRow& row, stage::Event& e) {
    const stage::ColorTransform swatch = e.currentTarget()->colorTransform();
    for (std::string_view layer : row.tinted())
        root.SetLayerTint(layer, swatch);
}

}  // namespace

HiddenPalettes::HiddenPalettes(AppRoot& root) {
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        const HiddenPaletteRow& row = kHiddenPalettes[i];
        auto palette = std::make_unique<utils::BwkColorpicker>(row.columns, *root.services().random);
        palette->AddColorsFromScheme("AllColors");
        palette->AddButtonEventhandlers(
            stage::listener(&root, std::string(row.handler),
                            [&root, &row](stage::Event& e) { tintFromSwatch(root, row, e); }));
        palettes_[i] = std::move(palette);
    }
}

utils::BwkColorpicker& HiddenPalettes::byName(std::string_view palette) const {
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        if (kHiddenPalettes[i].palette == palette)
            return *palettes_[i];
    }
    throw std::out_of_range("no hidden palette \"" + std::string(palette) + "\"");
}

utils::BwkColorpicker* HiddenPalettes::forTarget(ColorTargetPart target) const {
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        if (kHiddenPalettes[i].target.code == target.code && kHiddenPalettes[i].target.part == target.part)
            return palettes_[i].get();
    }
    return nullptr;
}

}  // namespace fw::app
