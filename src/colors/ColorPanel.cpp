/*
 * Turns clicks on palette swatches and random buttons into tints on the layers of the current
 * colour target. Entering a page runs its frame script, which picks a default target, sets the
 * cover over the second palette and wires the page's buttons; sub-target buttons then change the
 * target within the page. The click handlers share colorselection, which they look up in
 * ColorTargetTable at the moment of the click. Page 1 must have been entered once before there are
 * palettes, since its set-up builds them.
 */
#include "colors/ColorPanel.h"

#include <string>

#include "app/AppRoot.h"

namespace fw::colors {

using stage::EventType;
using stage::listener;

namespace {

// One palette of a tab: where its picker sits in the tab's container and which handler it calls.
struct PaletteLayout {
    int columns;
    bool smallSwatches;  // 40 x 44 with no margin instead of the widget's 55 x 55
    std::array<double, 2> firstAt;
    std::array<double, 2> secondAt;
};

// Both palettes' first swatches land at x 5 and x 315 of the container on every tab.
constexpr PaletteLayout layoutOf(int tab) {
    // A picker's x plus one swatch width gives its first swatch's x: -35 + 40 = 5 and 275 + 40 =
    // 315 here, -50 + 55 = 5 and 260 + 55 = 315 below. A new swatch size therefore needs new
    // positions.
    if (tab == 2)
        return {7, true, {-35, 30}, {275, 30}};
    return {5, false, {-50, 20}, {260, 20}};
}

// Builds the numbered child and handler names, so "Color", 3 and "container" give
// "Color3container".
std::string tabName(std::string_view prefix, int tab, std::string_view suffix) {
    return std::string(prefix) + std::to_string(tab) + std::string(suffix);
}

}  // namespace

ColorPanel::ColorPanel(const stage::ClipInit& init) : Clip(init) {
    // Going to the page already shown runs its set-up again (as every clip does): the target,
    // marker and cover are reset, and on page 1 the palette tab too. Re-wiring changes nothing
    // and the palettes are built once, so that repeat is harmless.
    setFrameScript(1, [this] { setUpPageOne(); });
    // The scripts keep a reference to their row, which stays valid because the table has static
    // storage.
    for (const ColorPage& page : kColorPageTable) {
        if (page.page != 1)
            setFrameScript(page.page, [this, &page] { setUpPage(page); });
    }
}

ColorPanel::~ColorPanel() = default;

// Null when the root is not an AppRoot; callers test for that before using it.
app::AppRoot* ColorPanel::app() const {
    return dynamic_cast<app::AppRoot*>(const_cast<ColorPanel*>(this)->root());
}

// A control absent from the artwork is skipped without an error.
void ColorPanel::wire(std::string_view control, stage::Listener handler) {
    if (auto* c = child(control))
        c->addEventListener(EventType::Click, std::move(handler));
}

// --- Operations ------------------------------------------------------------------------------

void ColorPanel::SetColorPanelVisible(bool visible) {
    setVisible(visible);
}

void ColorPanel::SetGotoitemsVisible(bool visible) {
    if (auto* button = child("Gotoitems"))
        button->setVisible(visible);
}

// The page's frame script does the selecting, so a target chosen on an earlier page gives way to
// the new page's default.
void ColorPanel::ShowColorPage(int page) {
    gotoAndStop(page);
}

// --- Page set-ups ----------------------------------------------------------------------------

void ColorPanel::setUpPageOne() {
    stop();
    if (auto* marker = child("Colorselectionmarker")) {
        // The marker must not take the mouse, so that it cannot catch clicks meant for a button it
        // marks.
        marker->setMouseEnabled(false);
        if (auto* c = dynamic_cast<stage::Container*>(marker))
            c->setMouseChildren(false);
    }
    showTab(1);
    wire("Gotoitems", listener(this, "GotoitemsClick", &ColorPanel::GotoitemsClick));
    colorselection = 1;
    for (int tab = 1; tab <= kPaletteTabs; ++tab) {
        wire(tabName("Colorbutton", tab, ""),
             listener(this, tabName("Colorbutton", tab, "Click"),
                      [this, tab](stage::Event&) { ColorbuttonClick(tab); }));
    }
    buildPalettes();
    wire("Randomcolor1", listener(this, "Randomcolor1Click", &ColorPanel::Randomcolor1Click));
    wire("Randomcolor2", listener(this, "Randomcolor2Click", &ColorPanel::Randomcolor2Click));
    if (auto* marker = child("Colorselectionmarker"))
        marker->setVisible(false);
    colorselection = 1;
    // Target 1 has no second part, so this shows the cover.
    setCover(colorselection);
}

void ColorPanel::buildPalettes() {
    // The first set stays for the whole run; later entries into page 1 add nothing.
    if (palettes_[0][0] != nullptr)
        return;
    // Nothing has been stored at this point, so without a root a later entry into page 1 tries
    // again.
    app::AppRoot* root = app();
    if (root == nullptr)
        return;
    for (int tab = 1; tab <= kPaletteTabs; ++tab) {
        auto* container = childAs<stage::Container>(tabName("Color", tab, "container"));
        const PaletteLayout layout = layoutOf(tab);
        for (int part = 1; part <= 2; ++part) {
            auto palette = std::make_unique<utils::BwkColorpicker>(layout.columns, *root->services().random);
            if (layout.smallSwatches)
                palette->SetSizesAndMargin(40, 44, 0, 7);
            // Both pickers of a tab load the same scheme; only the part they tint differs.
            palette->AddColorsFromScheme(tabName("Color", tab, ""));
            const std::string handler = tabName("Color", tab, part == 1 ? "color" : "part2color");
            palette->AddButtonEventhandlers(
                listener(this, handler, [this, part](stage::Event& e) { swatchClick(part, e); }));
            const auto& at = part == 1 ? layout.firstAt : layout.secondAt;
            auto picker = palette->picker();
            // Named as the fields are, so a swatch can be found by path.
            picker->setName(tabName("Color", tab, part == 1 ? "colors" : "part2colors"));
            picker->setPosition(at[0], at[1]);
            // Without its container a palette is still built and kept, only not displayed.
            if (container != nullptr)
                container->addChild(picker);
            // The move comes last because the steps above still use the palette; from here the
            // panel owns it.
            palettes_[index(tab)][static_cast<std::size_t>(part - 1)] = std::move(palette);
        }
    }
}

void ColorPanel::setUpPage(const ColorPage& page) {
    if (auto* marker = child("Colorselectionmarker")) {
        marker->setVisible(page.marker);
        if (page.marker)
            placeMarker(1);
    }
    colorselection = page.defaultTarget;
    setCover(colorselection);
    for (std::string_view name : page.buttons) {
        if (name.empty())
            continue;
        // Never null for a table row: the header's static_assert rejects a page button that has no
        // entry.
        const SubTargetButton& button = *findSubTargetButton(name);
        wire(button.button, listener(this, std::string(button.handler),
                                     [this, &button](stage::Event&) { subTargetClick(button); }));
    }
}

void ColorPanel::showTab(int tab) {
    for (int k = 1; k <= kPaletteTabs; ++k) {
        if (auto* container = child(tabName("Color", k, "container")))
            container->setVisible(k == tab);
    }
}

// Follows the target, not the page: on page 2, code 3 leaves the second palette open while code 1
// covers it. An unknown code hides the cover.
void ColorPanel::setCover(int code) {
    const ColorTarget* target = findColorTarget(code);
    if (auto* cover = child("Hidesecondpalette"))
        cover->setVisible(target != nullptr && target->covered());
}

// Slots count from 1, so slot 2 reads index 1 and puts the marker at x 205.
void ColorPanel::placeMarker(int slot) {
    if (auto* marker = child("Colorselectionmarker"))
        marker->setPosition(kMarkerSlotsX[static_cast<std::size_t>(slot - 1)], kMarkerY);
}

// --- Handlers --------------------------------------------------------------------------------

void ColorPanel::GotoitemsClick(stage::Event&) {
    SetColorPanelVisible(false);
    if (auto* root = app())
        root->PlayClickSound();
}

// Only the visible palettes change; colorselection stays, so the new tab's swatches tint the same
// target.
void ColorPanel::ColorbuttonClick(int tab) {
    showTab(tab);
    if (auto* root = app())
        root->PlayClickSound();
}

void ColorPanel::swatchClick(int part, stage::Event& e) {
    app::AppRoot* root = app();
    if (root == nullptr)
        return;
    // The listener sits on the swatch, so the current target's own transform is the chosen colour.
    const stage::ColorTransform swatch = e.currentTarget()->colorTransform();
    if (const ColorTarget* target = findColorTarget(colorselection)) {
        // With target 53, part 2 tints Hairfull2 and Hairfull4. A target without a second part
        // yields no layers, and the click only makes its sound.
        for (std::string_view layer : target->layers(part))
            root->SetLayerTint(layer, swatch);
    }
    root->PlayClickSound();
}

void ColorPanel::Randomcolor1Click(stage::Event&) {
    randomClick(1);
}

void ColorPanel::Randomcolor2Click(stage::Event&) {
    randomClick(2);
}

void ColorPanel::randomClick(int part) {
    app::AppRoot* root = app();
    if (root == nullptr)
        return;
    // The hidden palette's own handler tints the part and makes no sound.
    if (const ColorTarget* target = findColorTarget(colorselection); target != nullptr) {
        // The name is empty for part 2 of a one-part target, which has no palette to look up.
        if (std::string_view palette = target->palette(part); !palette.empty())
            root->hiddenPalette(palette).SetRandomColor();
    }
    root->PlayClickSound();
}

// On page 2, Colorbodybutton moves the marker to slot 2, selects code 1 and brings the cover back.
void ColorPanel::subTargetClick(const SubTargetButton& button) {
    placeMarker(button.slot);
    colorselection = button.code;
    setCover(colorselection);
    if (auto* root = app())
        root->PlayClickSound();
}

}  // namespace fw::colors
