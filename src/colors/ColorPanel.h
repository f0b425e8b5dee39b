#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/PanelControls.h"
#include "colors/ColorTargets.h"
#include "stage/Clip.h"
#include "utils/BwkColorpicker.h"

namespace fw::app {
class AppRoot;
}

namespace fw::colors {

inline constexpr int kPaletteTabs = 14;
inline constexpr int kColorPages = 20;

// The marker marks the n-th sub-target button of a page at slot n.
inline constexpr double kMarkerY = 310;
inline constexpr std::array<double, 3> kMarkerSlotsX{120, 205, 290};

// What entering a colour page selects. Pages that show the marker put it at slot 1, whose button
// selects the page's default target.
struct ColorPage {
    int page;
    int defaultTarget;
    bool marker;
    bool cover;
    std::array<std::string_view, 3> buttons;  // slots 1 to 3; unused ones stay empty
};

// clang-format off
inline constexpr auto kColorPageTable = std::to_array<ColorPage>({
    {1,  1,  false, true,  {}},
    {2,  3,  true,  false, {"Coloreyebutton", "Colorbodybutton"}},
    {3,  4,  true,  true,  {"Coloreyebrowbutton", "Colorfacialhairbutton"}},
    {4,  2,  false, true,  {}},
    {5,  51, false, true,  {}},
    {6,  52, true,  false, {"Lefthandbutton", "Righthandbutton"}},
    {7,  5,  false, false, {}},
    {8,  6,  false, false, {}},
    {9,  53, false, false, {}},
    {10, 7,  true,  false, {"Colorstrandbutton", "Colortailbutton"}},
    {11, 8,  false, false, {}},
    {12, 15, false, false, {}},
    {13, 23, false, false, {}},
    {14, 10, false, false, {}},
    {15, 54, true,  false, {"Colorhatbutton", "Coloreyewearbutton", "Colorneckwearbutton"}},
    {16, 57, true,  false, {"Colorbackaccsbutton", "Colorhairaccsbutton"}},
    {17, 59, true,  false, {"Colorbuttonsbutton", "Colormasksbutton"}},
    {18, 61, true,  false, {"Coloranimalearsbutton", "Colorhornsbutton"}},
    {19, 63, false, false, {}},
    {20, 11, false, false, {}},
});
// clang-format on
static_assert(kColorPageTable.size() == kColorPages);

// A button that chooses one target of its page; its handler is named after it.
struct SubTargetButton {
    std::string_view button;
    std::string_view handler;
    int code;
    int page;
    int slot;  // 1 to 3
};

// clang-format off
inline constexpr auto kSubTargetButtons = std::to_array<SubTargetButton>({
    {"Coloreyebutton",        "ColoreyebuttonClick",        3,  2,  1},
    {"Colorbodybutton",       "ColorbodybuttonClick",       1,  2,  2},
    {"Coloreyebrowbutton",    "ColoreyebrowbuttonClick",    4,  3,  1},
    {"Colorfacialhairbutton", "ColorfacialhairbuttonClick", 50, 3,  2},
    {"Lefthandbutton",        "LefthandbuttonClick",        52, 6,  1},
    {"Righthandbutton",       "RighthandbuttonClick",       9,  6,  2},
    {"Colorstrandbutton",     "ColorstrandbuttonClick",     7,  10, 1},
    {"Colortailbutton",       "ColortailbuttonClick",       19, 10, 2},
    {"Colorhatbutton",        "ColorhatbuttonClick",        54, 15, 1},
    {"Coloreyewearbutton",    "ColoreyewearbuttonClick",    55, 15, 2},
    {"Colorneckwearbutton",   "ColorneckwearbuttonClick",   56, 15, 3},
    {"Colorbackaccsbutton",   "ColorbackaccsbuttonClick",   57, 16, 1},
    {"Colorhairaccsbutton",   "ColorhairaccsbuttonClick",   58, 16, 2},
    {"Colorbuttonsbutton",    "ColorbuttonsbuttonClick",    59, 17, 1},
    {"Colormasksbutton",      "ColormasksbuttonClick",      60, 17, 2},
    {"Coloranimalearsbutton", "ColoranimalearsbuttonClick", 61, 18, 1},
    {"Colorhornsbutton",      "ColorhornsbuttonClick",      62, 18, 2},
});
// clang-format on
static_assert(kSubTargetButtons.size() == 17);

constexpr int subTargetButtonIndex(std::string_view button) {
    for (std::size_t i = 0; i < kSubTargetButtons.size(); ++i) {
        if (kSubTargetButtons[i].button == button)
            return static_cast<int>(i);
    }
    return -1;
}

inline const SubTargetButton* findSubTargetButton(std::string_view button) {
    const int i = subTargetButtonIndex(button);
    return i < 0 ? nullptr : &kSubTargetButtons[static_cast<std::size_t>(i)];
}

namespace detail {
// Every page's cover follows its default target, and a page's buttons sit at their own slots,
// the first of them selecting the default, so the marker starts right at slot 1.
constexpr bool pagesAgreeWithTargetsAndButtons() {
    for (std::size_t i = 0; i < kColorPageTable.size(); ++i) {
        const ColorPage& page = kColorPageTable[i];
        const int target = colorTargetIndex(page.defaultTarget);
        if (page.page != static_cast<int>(i) + 1 || target < 0 ||
            ColorTargetTable[static_cast<std::size_t>(target)].covered() != page.cover)
            return false;
        if (page.marker != !page.buttons[0].empty())
            return false;
        for (std::size_t slot = 0; slot < page.buttons.size(); ++slot) {
            if (page.buttons[slot].empty())
                continue;
            const int b = subTargetButtonIndex(page.buttons[slot]);
            if (b < 0)
                return false;
            const SubTargetButton& button = kSubTargetButtons[static_cast<std::size_t>(b)];
            if (button.page != page.page || button.slot != static_cast<int>(slot) + 1 ||
                colorTargetIndex(button.code) < 0 || (slot == 0 && button.code != page.defaultTarget))
                return false;
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::pagesAgreeWithTargetsAndButtons());

// The editor's colour panel `Panels2color`: fourteen palette tabs of two palettes each, which tint
// part 1 and part 2 of the current colour target `colorselection`; its 20 frames are the colour
// pages, which the item panel turns to follow the category it shows.
class ColorPanel : public stage::Clip, public app::ColorPanelControl {
  public:
    explicit ColorPanel(const stage::ClipInit& init);
    ~ColorPanel() override;

    // --- Controls the root and the item panel use -------------------------------------------
    void SetColorPanelVisible(bool visible) override;
    void SetGotoitemsVisible(bool visible) override;
    void ShowColorPage(int page) override;

    // --- Handlers ---------------------------------------------------------------------------
    // The tab handlers Colorbutton1Click ... Colorbutton14Click, the swatch handlers Color1color
    // ... Color14color and Color1part2color ... Color14part2color, and the sub-target handlers
    // are families wired from data under those names.
    void GotoitemsClick(stage::Event& e);
    void Randomcolor1Click(stage::Event& e);
    void Randomcolor2Click(stage::Event& e);

    // --- Fields -----------------------------------------------------------------------------
    // The current colour target, a code of ColorTargetTable.
    int colorselection = 1;
    // ColorKcolors (part 1) and ColorKpart2colors (part 2) of tab k, 1 to 14; null until page 1's
    // first set-up has built them.
    utils::BwkColorpicker* colorsOfTab(int tab) const { return palettes_[index(tab)][0].get(); }
    utils::BwkColorpicker* part2colorsOfTab(int tab) const { return palettes_[index(tab)][1].get(); }

  private:
    static std::size_t index(int tab) { return static_cast<std::size_t>(tab - 1); }
    app::AppRoot* app() const;
    stage::DisplayObject* child(std::string_view name) const { return childByName(name); }
    void wire(std::string_view control, stage::Listener handler);

    void setUpPageOne();
    void setUpPage(const ColorPage& page);
    void buildPalettes();
    void showTab(int tab);
    void setCover(int code);
    void placeMarker(int slot);

    void ColorbuttonClick(int tab);
    void swatchClick(int part, stage::Event& e);
    void randomClick(int part);
    void subTargetClick(const SubTargetButton& button);

    std::array<std::array<std::unique_ptr<utils::BwkColorpicker>, 2>, kPaletteTabs> palettes_;
};

}  // namespace fw::colors
