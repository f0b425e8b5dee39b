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

// Well after the editor's first frame, then one palette (a fraction of a millisecond) at a time,
// so no turn of the loop waits long for them.
constexpr double kBuildAheadAfterMs = 300;
constexpr double kBuildAheadStepMs = 10;

}  // namespace

HiddenPalettes::HiddenPalettes(AppRoot& root) : root_(root) {
    stage::Scheduler& scheduler = *root_.services().scheduler;
    buildAhead_ = scheduler.callAt(scheduler.now() + kBuildAheadAfterMs, [this] { buildAhead(0); });
}

HiddenPalettes::~HiddenPalettes() {
    if (buildAhead_)
        root_.services().scheduler->cancel(*buildAhead_);
}

void HiddenPalettes::buildAhead(std::size_t row) {
    buildAhead_.reset();
    at(row);
    if (row + 1 < kHiddenPalettes.size()) {
        stage::Scheduler& scheduler = *root_.services().scheduler;
        buildAhead_ =
            scheduler.callAt(scheduler.now() + kBuildAheadStepMs, [this, row] { buildAhead(row + 1); });
    }
}

utils::BwkColorpicker& HiddenPalettes::at(std::size_t row) const {
    std::unique_ptr<utils::BwkColorpicker>& palette = palettes_.at(row);
    if (!palette) {
        const HiddenPaletteRow& spec = kHiddenPalettes[row];
        AppRoot& root = root_;
        palette = std::make_unique<utils::BwkColorpicker>(spec.columns, *root.services().random);
        palette->AddColorsFromScheme("AllColors");
        palette->AddButtonEventhandlers(
            stage::listener(&root, std::string(spec.handler),
                            [&root, &spec](stage::Event& e) { tintFromSwatch(root, spec, e); }));
    }
    return *palette;
}

utils::BwkColorpicker& HiddenPalettes::byName(std::string_view palette) const {
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        if (kHiddenPalettes[i].palette == palette)
            return at(i);
    }
    throw std::out_of_range("no hidden palette \"" + std::string(palette) + "\"");
}

utils::BwkColorpicker* HiddenPalettes::forTarget(ColorTargetPart target) const {
    for (std::size_t i = 0; i < kHiddenPalettes.size(); ++i) {
        if (kHiddenPalettes[i].target.code == target.code && kHiddenPalettes[i].target.part == target.part)
            return &at(i);
    }
    return nullptr;
}

}  // namespace fw::app
