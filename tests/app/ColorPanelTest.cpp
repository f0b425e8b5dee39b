/*
 * Checks the colour panel from its tables up to real pointer presses in the running editor. The
 * table tests compare the panel's targets with the layer catalogue and the hidden palettes. The
 * fixture opens the editor and puts the panel on page 1; from there a page or sub-target button
 * sets colorselection, a tab picks the palettes on show, and a swatch or random button tints the
 * layers of the chosen target's part. Most effects are measured by difference: tints and click
 * sounds are recorded just before an action and compared just after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "app/HiddenPalettes.h"
#include "app/LayerCatalogue.h"
#include "colors/ColorPanel.h"
#include "utils/ColorSchemes.h"
#include "utils/Common.h"

namespace fw::testing {
namespace {

using colors::ColorPanel;
using colors::ColorTargetTable;
using colors::findColorTarget;
using stage::ColorTransform;

std::set<std::string> asSet(std::span<const std::string_view> layers) {
    // A set drops order and duplicates, so comparisons made through it only say which layers are
    // involved.
    return {layers.begin(), layers.end()};
}

std::span<const std::uint32_t> scheme(std::string_view name) {
    for (const auto& s : utils::defaultColorSchemes()) {
        if (s.name == name)
            return s.colors;
    }
    // An unknown name gives an empty span, which callers that index the result must not meet.
    return {};
}

// --- The tables agree with the root's --------------------------------------------------------

TEST(ColorTargetTable, EachPartTintsWhatItsHiddenPaletteAndTheCatalogueSay) {
    std::map<std::pair<int, int>, std::set<std::string>> catalogue;
    for (const app::CatalogueRow& row : app::kLayerCatalogue) {
        // Code 0 marks a row without a colour target; it is left out, so the final loop does not
        // look for it in the table.
        if (row.colorTarget.code != 0)
            catalogue[{row.colorTarget.code, row.colorTarget.part}].insert(std::string(row.child));
    }
    std::set<std::string_view> palettesUsed;
    for (const colors::ColorTarget& target : ColorTargetTable) {
        for (int part = 1; part <= 2; ++part) {
            SCOPED_TRACE("code " + std::to_string(target.code) + " part " + std::to_string(part));
            const std::set<std::string> layers = asSet(target.layers(part));
            // Looking up an absent key creates an empty set, so a part without layers passes only
            // if the catalogue has no layer for it either.
            EXPECT_EQ(layers, (catalogue[{target.code, part}]));
            if (layers.empty()) {
                // A part that tints nothing must not name a palette, and there is then no palette
                // row to look up.
                EXPECT_TRUE(target.palette(part).empty());
                continue;
            }
            auto row = std::find_if(app::kHiddenPalettes.begin(), app::kHiddenPalettes.end(),
                                    [&](const auto& r) { return r.palette == target.palette(part); });
            // Has to be an ASSERT, since the lines below dereference the iterator.
            ASSERT_NE(row, app::kHiddenPalettes.end());
            EXPECT_EQ(row->target.code, target.code);
            EXPECT_EQ(row->target.part, part);
            // Compares the sequences, so the order of the layers has to agree here as well, unlike
            // in the set comparison above.
            EXPECT_TRUE(std::ranges::equal(row->tinted(), target.layers(part)));
            palettesUsed.insert(row->palette);
        }
    }
    // Every hidden palette serves exactly one target part of the table, and every catalogue
    // target part is in the table.
    EXPECT_EQ(palettesUsed.size(), app::kHiddenPalettes.size());
    for (const auto& [key, layers] : catalogue)
        EXPECT_NE(findColorTarget(key.first), nullptr) << key.first;
}

TEST(ColorTargetTable, ExactlyTheFiveOnePartTargetsAreCovered) {
    std::set<int> covered;
    for (const auto& target : ColorTargetTable) {
        if (target.covered())
            covered.insert(target.code);
    }
    // Both a missing and an extra code fail. For these targets the panel lays Hidesecondpalette
    // over the second palette.
    EXPECT_EQ(covered, (std::set<int>{1, 2, 4, 50, 51}));
}

// --- The panel in the editor ------------------------------------------------------------------

class ColorPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.click("Firstassets/Firstbutton");
        // The ASSERTs stop the set-up before a null panel can be used; the pages and buttons are
        // reached from this frame of the root.
        ASSERT_EQ(app.root().currentFrame(), 2);
        panel = dynamic_cast<ColorPanel*>(app.root().Panels2color);
        ASSERT_NE(panel, nullptr);
        // The editor hides the panel; the wide layout hides its Gotoitems.
        panel->SetColorPanelVisible(true);
        panel->SetGotoitemsVisible(true);
        panel->ShowColorPage(1);
    }
    // A running total of plays of the button sound. Tests compare it before and after an action,
    // because the clicks made during set-up may already have counted.
    int clicks() { return app.fakes().audio.playsOf("_1Mainbuttons"); }
    stage::DisplayObject& part(std::string_view name) {
        return *app.find("Panels2color/" + std::string(name));
    }
    bool shown(std::string_view name) { return part(name).visible(); }
    stage::Container& picker(int tab, int which) {
        // Palette 1 is the tab's first palette; any other value of which selects the second one.
        return *(which == 1 ? panel->colorsOfTab(tab) : panel->part2colorsOfTab(tab))->picker();
    }
    // Collects every visible container instead of stopping at the first, so two tabs shown at once
    // fail the comparison.
    std::vector<int> shownTabs() {
        std::vector<int> tabs;
        for (int k = 1; k <= colors::kPaletteTabs; ++k) {
            if (shown("Color" + std::to_string(k) + "container"))
                tabs.push_back(k);
        }
        return tabs;
    }
    // Presses the pointer where the object is drawn, through the stage's hit testing.
    void pressAt(stage::Point p) {
        // Move, down and up follow the order of a real pointer, so whatever lies on top at that
        // point receives the press, not necessarily the object the caller had in mind.
        app.stage().pointerMove(p);
        app.stage().pointerDown(p);
        app.stage().pointerUp(p);
    }
    stage::Point centreOf(const stage::DisplayObject& o) {
        // Uses the bounds as drawn on the stage, so the result can go straight to targetAt and
        // pressAt without converting coordinates.
        stage::Rect r = o.drawnStageBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void pressSwatch(int tab, int which, std::size_t swatch) {
        stage::DisplayObject& s = *picker(tab, which).childAt(swatch);
        const stage::Point p = centreOf(s);
        // Confirms that nothing covers the swatch before pressing it. A failed ASSERT returns from
        // this helper only: the press is skipped, and the calling test goes on and reports that no
        // tint changed.
        ASSERT_EQ(app.stage().targetAt(p), &s) << "tab " << tab << " palette " << which;
        pressAt(p);
    }
    std::map<std::string, ColorTransform> tints() {
        std::map<std::string, ColorTransform> all;
        // Takes every catalogue row, containers included, and reads the child's own transform. A
        // tint on the piercing container therefore shows up under that container and not under its
        // slots.
        for (const auto& row : app::kLayerCatalogue)
            all[std::string(row.child)] = app.root().avatar().child(row.child).colorTransform();
        return all;
    }
    // The layers whose transform changed between two snapshots.
    static std::set<std::string> changed(const std::map<std::string, ColorTransform>& before,
                                         const std::map<std::string, ColorTransform>& after) {
        std::set<std::string> out;
        for (const auto& [layer, t] : after) {
            // A layer tinted with the colour it already has does not count as changed, so a test
            // case needs a colour its layers do not yet carry. Both snapshots must hold the same
            // layers, because at() throws on a missing one.
            if (!(before.at(layer) == t))
                out.insert(layer);
        }
        return out;
    }
    // Goes to a page and, if given, presses one of its sub-target buttons.
    void selectTarget(int page, std::string_view button) {
        // The page comes first, because sub-target buttons exist only on their own page and
        // entering a page resets the target to its default.
        panel->ShowColorPage(page);
        if (!button.empty())
            app.click("Panels2color/" + std::string(button));
    }

    AppHarness app{1600, 1000, 1};  // consent settled by an earlier launch
    ColorPanel* panel = nullptr;
};

TEST_F(ColorPanelTest, PageOneBuildsTheTwentyEightPalettesOnceEachTabWithItsScheme) {
    for (int k = 1; k <= colors::kPaletteTabs; ++k) {
        SCOPED_TRACE("tab " + std::to_string(k));
        const std::string tab = std::to_string(k);
        auto& container = dynamic_cast<stage::Container&>(part("Color" + tab + "container"));
        ASSERT_EQ(container.numChildren(), 2U);
        EXPECT_EQ(container.childAt(0), &picker(k, 1));
        EXPECT_EQ(container.childAt(1), &picker(k, 2));
        EXPECT_EQ(picker(k, 1).name(), "Color" + tab + "colors");
        EXPECT_EQ(picker(k, 2).name(), "Color" + tab + "part2colors");
        const auto colours = scheme("Color" + tab);
        for (int which = 1; which <= 2; ++which) {
            stage::Container& p = picker(k, which);
            ASSERT_EQ(p.numChildren(), colours.size());
            // Sampling the first swatch is enough to tell whether the palette was filled from its
            // own tab's scheme; the count above covers the length.
            EXPECT_TRUE(p.childAt(0)->colorTransform() == utils::Common::GetColorTransform(colours[0]));
            // First swatch at x 5 (first palette) or 315 (second) of the container.
            EXPECT_EQ(p.x() + p.childAt(0)->x(), which == 1 ? 5 : 315);
            // Adding the palette's position to the swatch's gives container coordinates, so the
            // check does not depend on how the offset is split between them. Tab 2 sits one unit
            // higher than the others.
            EXPECT_EQ(p.y() + p.childAt(0)->y(), k == 2 ? 74 : 75);
        }
    }
    // Leaves tab 1 and page 1, then enters page 1 twice in a row. The second entry must neither
    // build the palettes again nor attach their listeners again, which the loop below checks by
    // child and listener counts.
    app.click("Panels2color/Colorbutton5");
    panel->ShowColorPage(3);
    panel->ShowColorPage(1);
    panel->ShowColorPage(1);
    EXPECT_EQ(shownTabs(), std::vector<int>{1});
    EXPECT_EQ(panel->colorselection, 1);
    EXPECT_FALSE(shown("Colorselectionmarker"));
    EXPECT_TRUE(shown("Hidesecondpalette"));
    for (int k = 1; k <= colors::kPaletteTabs; ++k) {
        auto& container = dynamic_cast<stage::Container&>(part("Color" + std::to_string(k) + "container"));
        EXPECT_EQ(container.numChildren(), 2U) << k;
        EXPECT_EQ(container.childAt(0), &picker(k, 1));
        // Wired once: one press makes one click.
        EXPECT_EQ(picker(k, 1).childAt(0)->listenerCount(stage::EventType::Click), 1U);
    }
}

TEST_F(ColorPanelTest, ATabShowsOnlyItsContainerAndChangesNothingElse) {
    // Page 15 with its eyewear button gives target 55 and marker x 205. Neither is a page default,
    // so a tab that reset the target or the marker would be noticed.
    panel->ShowColorPage(15);
    app.click("Panels2color/Coloreyewearbutton");
    // 14 comes twice to show that pressing the tab already on display keeps it and still makes its
    // click.
    for (int k : {5, 14, 14, 2, 1}) {
        const int before = clicks();
        app.click("Panels2color/Colorbutton" + std::to_string(k));
        EXPECT_EQ(shownTabs(), std::vector<int>{k});
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(panel->colorselection, 55);
        EXPECT_TRUE(shown("Colorselectionmarker"));
        EXPECT_EQ(part("Colorselectionmarker").x(), 205);
        EXPECT_FALSE(shown("Hidesecondpalette"));
    }
    // Another page keeps the tab; page 1 brings tab 1 back.
    app.click("Panels2color/Colorbutton5");
    // Going to page 9 changes the target to 53 but leaves tab 5 showing; only page 1 was seen
    // above to return to tab 1.
    panel->ShowColorPage(9);
    EXPECT_EQ(shownTabs(), std::vector<int>{5});
    EXPECT_EQ(panel->colorselection, 53);
}

// One press to try: how to reach the target, which swatch to press, and the target code that must
// be selected at that moment.
struct SwatchCase {
    int page;
    std::string_view button;  // a sub-target button pressed after entering the page, or none
    int tab;
    int palette;  // 1 or 2
    // Zero-based, and used both as the child index in the picker and as the index into the tab's
    // scheme, so the two orders have to match.
    std::size_t swatch;
    int code;
};

TEST_F(ColorPanelTest, ASwatchTintsExactlyTheCurrentTargetsPartWithItsColour) {
    const SwatchCase cases[] = {
        {1, "", 1, 1, 3, 1},                       // skin: six layers, the hands' skin among them
        {9, "", 2, 1, 34, 53},                     // full hair, the small swatches of tab 2
        {9, "", 3, 2, 9, 53},                      //
        {5, "", 7, 1, 0, 51},                      // the piercing container as a whole
        {12, "", 4, 2, 19, 15},                    // effect's part 2 is the background base
        {13, "", 8, 1, 6, 23},                     //
        {19, "", 14, 2, 12, 63},                   // pets 2 and 3
        {6, "Righthandbutton", 11, 1, 2, 9},       // the right hand's first and third layers
        {2, "", 14, 2, 18, 3},                     //
        {15, "Colorneckwearbutton", 6, 2, 4, 56},  //
    };
    for (const SwatchCase& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " tab " + std::to_string(c.tab));
        selectTarget(c.page, c.button);
        app.click("Panels2color/Colorbutton" + std::to_string(c.tab));
        ASSERT_EQ(panel->colorselection, c.code);
        // Taken after the page, button and tab clicks, so the difference belongs to the swatch
        // press alone. Tints from earlier cases remain on the avatar and are part of this starting
        // point.
        const auto before = tints();
        const int clicksBefore = clicks();
        pressSwatch(c.tab, c.palette, c.swatch);
        const auto after = tints();
        const ColorTransform colour =
            utils::Common::GetColorTransform(scheme("Color" + std::to_string(c.tab))[c.swatch]);
        // The palette number doubles as the part number. For page 12, tab 4, palette 2, swatch 19,
        // the colour is Color4[19] and the layers are part 2 of code 15.
        const auto layers = findColorTarget(c.code)->layers(c.palette);
        // Set equality catches both a layer that was missed and one tinted by mistake; the loop
        // below then checks the colour itself.
        EXPECT_EQ(changed(before, after), asSet(layers));
        for (std::string_view layer : layers)
            EXPECT_TRUE(after.at(std::string(layer)) == colour) << layer;
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(panel->colorselection, c.code);
    }
}

TEST_F(ColorPanelTest, TheSecondPaletteOfAOnePartTargetIsCoveredAndTintsNothing) {
    // These pages open on targets 1, 4, 2 and 51, which are covered. The fifth covered target, 50,
    // is reached by a button and not by a page default.
    for (int page : {1, 3, 4, 5}) {
        panel->ShowColorPage(page);
        // A real press lands on the cover; a click from the swatch itself tints nothing.
        stage::DisplayObject& swatch = *picker(1, 2).childAt(0);
        EXPECT_EQ(app.stage().targetAt(centreOf(swatch)), &part("Hidesecondpalette"));
        const auto before = tints();
        const int clicksBefore = clicks();
        // Sends the click to the swatch directly, past the hit test that would have found the
        // cover. This shows that the empty second part, and not just the cover, prevents a tint.
        utils::Common::dispatchClickEventFrom(swatch);
        EXPECT_TRUE(changed(before, tints()).empty());
        EXPECT_EQ(clicks(), clicksBefore + 1);
    }
}

// One press of a random button. A drawn of -1 means the target has no such part, so no random
// number may be used and no layer may change.
struct RandomCase {
    int page;
    std::string_view button;
    int randomButton;
    int drawn;  // the AllColors entry the hidden palette draws
    int code;
};

TEST_F(ColorPanelTest, TheRandomButtonsTintTheCurrentTargetsPartFromItsHiddenPalette) {
    const auto all = scheme("AllColors");
    const int n = static_cast<int>(all.size());
    const RandomCase cases[] = {
        {1, "", 1, 0, 1},
        {1, "", 2, -1, 1},  // no second part: no draw, no tint
        {9, "", 2, 284, 53},
        {6, "Righthandbutton", 2, 77, 9},
        {18, "Colorhornsbutton", 1, 140, 62},
        {3, "Colorfacialhairbutton", 2, -1, 50},
        {12, "", 2, 10, 15},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " button " + std::to_string(c.randomButton));
        selectTarget(c.page, c.button);
        ASSERT_EQ(panel->colorselection, c.code);
        // Turns the page into some tab from 1 to 14, for example page 18 into tab 5. It is clicked
        // before the sound total is read, so its own click is not counted.
        app.click("Panels2color/Colorbutton" + std::to_string(1 + c.page % 14));  // the tab plays no role
        FakeRandom& random = app.fakes().random;
        // Aims at the middle of the entry's share of the range 0 to 1. For entry 284 the value
        // times n is 284.5, half a step from either neighbour, so rounding in the division cannot
        // tip it into another entry.
        if (c.drawn >= 0)
            random.script.push_back((c.drawn + 0.5) / n);
        const int draws = random.draws;
        const auto before = tints();
        const int clicksBefore = clicks();
        app.click("Panels2color/Randomcolor" + std::to_string(c.randomButton));
        const auto after = tints();
        const auto layers = findColorTarget(c.code)->layers(c.randomButton);
        EXPECT_EQ(changed(before, after), asSet(layers));
        // With no layers the body does not run, so a drawn of -1 is never used as an index.
        for (std::string_view layer : layers)
            EXPECT_TRUE(after.at(std::string(layer)) ==
                        utils::Common::GetColorTransform(all[static_cast<std::size_t>(c.drawn)]))
                << layer;
        // One draw for the whole part: its layers share a single colour instead of each getting
        // its own.
        EXPECT_EQ(random.draws - draws, c.drawn >= 0 ? 1 : 0);
        // An empty script shows that the planned number was really taken. A leftover would also
        // spoil the next case, which appends to the same script.
        EXPECT_TRUE(random.script.empty());
        EXPECT_EQ(clicks(), clicksBefore + 1);
    }
}

TEST_F(ColorPanelTest, EachPageSelectsItsDefaultPlacesTheMarkerAndOffersOnlyItsOwnButtons) {
    // Page by page: the default target, and whether the marker shows.
    const int defaults[] = {1, 3, 4, 2, 51, 52, 5, 6, 53, 7, 8, 15, 23, 10, 54, 57, 59, 61, 63, 11};
    const std::set<int> markerPages{2, 3, 6, 10, 15, 16, 17, 18};
    panel->SetColorPanelVisible(false);  // the set-ups run on a hidden panel too
    for (int page = 1; page <= colors::kColorPages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Leave the marker somewhere else first, so each page must place it.
        part("Colorselectionmarker").setPosition(290, 310);
        const int clicksBefore = clicks();
        panel->ShowColorPage(page);
        EXPECT_EQ(panel->currentFrame(), page);
        EXPECT_FALSE(panel->isPlaying());
        EXPECT_EQ(panel->colorselection, defaults[page - 1]);
        EXPECT_EQ(shown("Colorselectionmarker"), markerPages.contains(page));
        if (markerPages.contains(page)) {
            EXPECT_EQ(part("Colorselectionmarker").x(), 120);
        }
        // The expected cover comes from the target's own table entry, so this check follows the
        // table if a target gains or loses its second part.
        EXPECT_EQ(shown("Hidesecondpalette"), findColorTarget(panel->colorselection)->covered());
        // Goes through the buttons of all pages: those of this page must be found, and the rest
        // must be absent altogether, not merely hidden.
        for (const auto& b : colors::kSubTargetButtons)
            EXPECT_EQ(app.find("Panels2color/" + std::string(b.button)) != nullptr, b.page == page)
                << b.button;
        // Changing page from code is silent; the click sound belongs to button presses.
        EXPECT_EQ(clicks(), clicksBefore);
        EXPECT_FALSE(panel->visible());
    }
}

// What one sub-target button must lead to: the target code, the marker's x, and whether the second
// palette is covered.
struct SubTargetCase {
    std::string_view button;
    int code;
    double markerX;
    bool cover;
};

TEST_F(ColorPanelTest, ASubTargetButtonMovesTheMarkerSelectsItsTargetAndSetsTheCover) {
    const SubTargetCase cases[] = {
        {"Coloreyebutton", 3, 120, false},       {"Colorbodybutton", 1, 205, true},
        {"Coloreyebrowbutton", 4, 120, true},    {"Colorfacialhairbutton", 50, 205, true},
        {"Lefthandbutton", 52, 120, false},      {"Righthandbutton", 9, 205, false},
        {"Colorstrandbutton", 7, 120, false},    {"Colortailbutton", 19, 205, false},
        {"Colorhatbutton", 54, 120, false},      {"Coloreyewearbutton", 55, 205, false},
        {"Colorneckwearbutton", 56, 290, false}, {"Colorbackaccsbutton", 57, 120, false},
        {"Colorhairaccsbutton", 58, 205, false}, {"Colorbuttonsbutton", 59, 120, false},
        {"Colormasksbutton", 60, 205, false},    {"Coloranimalearsbutton", 61, 120, false},
        {"Colorhornsbutton", 62, 205, false},
    };
    for (const SubTargetCase& c : cases) {
        SCOPED_TRACE(std::string(c.button));
        // Dereferenced without a check, so a button listed in the cases must also be in the
        // panel's own button table.
        const auto& row = *colors::findSubTargetButton(c.button);
        panel->ShowColorPage(row.page);
        // Pressed twice, from a page whose default may already be this target.
        for (int press = 0; press < 2; ++press) {
            const int clicksBefore = clicks();
            app.click("Panels2color/" + std::string(c.button));
            EXPECT_EQ(panel->colorselection, c.code);
            EXPECT_EQ(part("Colorselectionmarker").x(), c.markerX);
            // Only x tells the buttons of a page apart; the marker's y is 310 for all of them.
            EXPECT_EQ(part("Colorselectionmarker").y(), 310);
            EXPECT_TRUE(shown("Colorselectionmarker"));
            EXPECT_EQ(shown("Hidesecondpalette"), c.cover);
            EXPECT_EQ(clicks(), clicksBefore + 1);
        }
    }
    // Coming back to a page restores its first target.
    panel->ShowColorPage(15);
    app.click("Panels2color/Colorneckwearbutton");
    panel->ShowColorPage(7);
    panel->ShowColorPage(15);
    EXPECT_EQ(panel->colorselection, 54);
    EXPECT_EQ(part("Colorselectionmarker").x(), 120);
}

TEST_F(ColorPanelTest, TheMarkerNeverTakesThePointer) {
    panel->ShowColorPage(2);
    app.click("Panels2color/Colorbodybutton");
    ASSERT_EQ(panel->colorselection, 1);
    // Put the marker back over the eye button without selecting it: a press on the marker's
    // centre reaches the button beneath.
    part("Colorselectionmarker").setPosition(120, 310);
    // Has to be read after the marker is moved, because the centre comes from where it is drawn at
    // that moment.
    const stage::Point p = centreOf(part("Colorselectionmarker"));
    EXPECT_EQ(app.stage().targetAt(p), &part("Coloreyebutton"));
    pressAt(p);
    // The target changes from 1 to 3, which proves that the press passed through the marker and
    // ran the button's handler.
    EXPECT_EQ(panel->colorselection, 3);
    EXPECT_FALSE(part("Colorselectionmarker").mouseEnabled());
}

TEST_F(ColorPanelTest, GotoitemsHidesThePanelWithAClick) {
    const int before = clicks();
    app.click("Panels2color/Gotoitems");
    // The button hides the whole panel, whereas SetGotoitemsVisible below hides just the button.
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(clicks(), before + 1);
    panel->SetGotoitemsVisible(false);
    EXPECT_FALSE(shown("Gotoitems"));
}

}  // namespace
}  // namespace fw::testing
