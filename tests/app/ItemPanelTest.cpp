/*
 * Drives the item panel inside a whole application that the harness builds, mostly by pressing
 * controls by path as a user would, and checks the page shown, the layers' frames, visibility and
 * stacking, and the click sounds made. The Items fixture enters the editor and then puts a
 * recording colour panel in place of the real one, so that page turns can be compared as an
 * ordered list of calls. Tests reach a page with goTo, press there, and read the result from the
 * application root. The tables of the panel itself (item families, item pages, page controls)
 * drive the exhaustive tests, while tables written out here hold the expected frames and swaps.
 * Sounds and random draws run on from test step to test step, so they are compared as differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "items/ItemPanel.h"
#include "render/Renderer.h"
#include "stage/Button.h"

namespace fw::testing {
namespace {

using items::kItemPages;
using items::kPageControls;

constexpr const char* kClick = "_1Mainbuttons";

// Stands in for the colour panel and records what the item panel asks of it, in order.
class RecordingColors : public stage::Clip, public app::ColorPanelControl {
  public:
    RecordingColors() : Clip(stage::ClipInit{"RecordingColors", nullptr, nullptr}) {}
    void SetColorPanelVisible(bool visible) override { calls.push_back(visible ? "show" : "hide"); }
    // Left out of `calls` on purpose: the exact list comparisons below are about visibility and
    // page turns only.
    void SetGotoitemsVisible(bool) override {}
    void ShowColorPage(int page) override { calls.push_back("page " + std::to_string(page)); }
    std::vector<std::string> calls;
};

class Items : public ::testing::Test {
  protected:
    // The third argument is a stored consent choice, without which the first button would wait for
    // an answer instead of entering the editor. The recorder goes in after that press, so `calls`
    // starts empty whatever the entry itself asked of the colour panel.
    explicit Items(int width = 1600) : app(width, 1000, 1) {
        app.click("Firstassets/Firstbutton");
        colors = std::make_shared<RecordingColors>();
        // The root gets a bare pointer; `colors` is what keeps the recorder alive while presses
        // reach it.
        app.root().Panels2color = colors.get();
    }

    items::ItemPanel& panel() { return dynamic_cast<items::ItemPanel&>(*app.find("Panels2")); }
    int page() { return panel().currentFrame(); }
    // The child must exist on the current page, because the result of find is used unchecked.
    bool shown(const std::string& child) { return app.find("Panels2/" + child)->visible(); }
    // Counts from the start of the application, the entry press included, so callers take the
    // value before a press and compare the difference.
    int clicks() { return app.fakes().audio.playsOf(kClick); }
    // These tabs belong to the wide layout; the narrow window's test presses the ones under
    // Panels1 instead.
    void tab(int t) { app.click("Panels1landscape/Panelsbuttonlandscape" + std::to_string(t)); }
    // The nearest tab at or before `p`, then Next.
    void goTo(int p) {
        // The tabs land on pages 1, 8, 12, 14 and 19. For p = 13 this picks tab 3, which lands on
        // 12, and one Next does the rest. The tab is pressed even when the page is already
        // showing, and each press makes a click sound, so take a click count after goTo and not
        // before it.
        int t = p >= 19 ? 5 : p >= 14 ? 4 : p >= 12 ? 3 : p >= 8 ? 2 : 1;
        tab(t);
        // Ends only because Next moves on one page at a time. Next stays on page 20, so a larger
        // `p` would loop for ever.
        while (page() < p)
            app.click("Panels2/Nextbutton");
    }
    void press(const std::string& path) { app.click("Panels2/" + path); }
    // Visits every item button where a user meets it: on its category page, and on each
    // sub-page of its item page.
    void forEachItemButton(const std::function<void(const std::string&, stage::Button&)>& visit);
    // The position among the character's children, so it works only for direct children of the
    // character and not for a layer inside a container.
    int stacking(std::string_view layer) {
        auto* character = app.root().Character;
        return character->childIndex(character->childByName(layer));
    }

    AppHarness app;
    std::shared_ptr<RecordingColors> colors;
};

class NarrowItems : public Items {
  protected:
    // 500 by 1000, taller than wide, which gives the layout where the two panels hide and show
    // each other.
    NarrowItems() : Items(500) {}
};

TEST_F(Items, StartsOnPageOneWithPreviousHidden) {
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shown("Previousbutton"));
    EXPECT_TRUE(shown("Nextbutton"));
}

TEST_F(Items, PreviousNextAndTabsMoveWithoutWrapAndTurnTheColourPanel) {
    struct Step {
        const char* action;  // "next", "prev" or a tab number
        int page;
        bool previous, next;
    };
    // The rows run in order and each starts from the page the row before it left, so a row put in
    // between changes what "next" and "prev" lead to. Tabs are tried both forwards (1 to 8) and
    // backwards (20 to 1).
    const Step steps[] = {
        {"next", 2, true, true},  {"prev", 1, false, true},  {"5", 19, true, true}, {"next", 20, true, false},
        {"prev", 19, true, true}, {"next", 20, true, false}, {"1", 1, false, true}, {"2", 8, true, true},
        {"3", 12, true, true},    {"4", 14, true, true},     {"5", 19, true, true}, {"1", 1, false, true},
    };
    for (const Step& s : steps) {
        std::string action = s.action;
        // Emptied before each press, so that the comparison below demands exactly one call. A
        // stray "hide" from a tab, or a second page turn, would fail it.
        colors->calls.clear();
        int before = clicks();
        if (action == "next")
            app.click("Panels2/Nextbutton");
        else if (action == "prev")
            app.click("Panels2/Previousbutton");
        else
            tab(std::stoi(action));
        SCOPED_TRACE(action + " to page " + std::to_string(s.page));
        EXPECT_EQ(page(), s.page);
        EXPECT_EQ(shown("Previousbutton"), s.previous);
        EXPECT_EQ(shown("Nextbutton"), s.next);
        // The table counts from 0 and pages from 1, so page 8 reads entry 7.
        std::vector<std::string> expected{
            "page " + std::to_string(items::kColorPageOf[static_cast<std::size_t>(s.page - 1)])};
        EXPECT_EQ(colors->calls, expected) << "wide: no tab hides the colour panel";
        EXPECT_EQ(clicks(), before + 1);
    }
}

TEST_F(Items, TheEndsDoNotWrap) {
    // The end buttons are hidden there; their handlers, reached anyway, stay on the page.
    app.dispatchClick("Panels2/Previousbutton");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shown("Previousbutton"));
    // Arrives by tab 5 and one Next, so the dispatched click below is the first one made on the
    // last page.
    goTo(20);
    app.dispatchClick("Panels2/Nextbutton");
    EXPECT_EQ(page(), 20);
    EXPECT_FALSE(shown("Nextbutton"));
    EXPECT_TRUE(shown("Previousbutton"));
}

TEST_F(Items, EveryPageTurnsTheColourPanelToItsColourPage) {
    std::vector<std::string> expected;
    for (int p = 2; p <= 20; ++p) {
        app.click("Panels2/Nextbutton");
        expected.push_back("page " + std::to_string(items::kColorPageOf[static_cast<std::size_t>(p - 1)]));
    }
    // Nothing is cleared on the way, so this compares the whole run of 19 presses, order included.
    EXPECT_EQ(colors->calls, expected);
    // Entry i belongs to page i + 2, since the run starts with the press that leads to page 2:
    // entry 4 is page 6 and entry 11 is page 13. The two literal values pin the table itself,
    // which the comparison above takes on both sides.
    EXPECT_EQ(expected[4], "page 20") << "make-up";
    EXPECT_EQ(expected[11], "page 14") << "coat";
}

TEST_F(Items, WideLayoutLeavesGotocolorsAsTheLayoutSetIt) {
    // Set by hand to the state a page turn might wrongly undo. In the narrow window the same two
    // kinds of press turn the button on again.
    panel().SetGotocolorsVisible(false);
    app.click("Panels2/Nextbutton");
    tab(1);
    EXPECT_FALSE(shown("Gotocolors"));
}

TEST_F(NarrowItems, GotocolorsShowsTheColourPanelAndATabHidesIt) {
    // Without the colour panel's artwork no layout moves the panel into this window.
    app.dispatchClick("Panels2/Gotocolors");
    EXPECT_EQ(colors->calls, std::vector<std::string>{"show"});
    colors->calls.clear();
    // Hidden first, so that finding it shown afterwards proves the press did it.
    panel().SetGotocolorsVisible(false);
    app.dispatchClick("Panels2/Nextbutton");
    EXPECT_EQ(colors->calls, std::vector<std::string>{"page 2"})
        << "Next leaves the colour panel's visibility";
    EXPECT_TRUE(shown("Gotocolors"));
    colors->calls.clear();
    panel().SetGotocolorsVisible(false);
    app.dispatchClick("Panels1/Panelsbutton2");
    // The order counts: the tab turns the colour panel to the page for item page 8 and only then
    // hides it. Next makes the page call alone.
    EXPECT_EQ(colors->calls, (std::vector<std::string>{"page 7", "hide"}));
    EXPECT_TRUE(shown("Gotocolors"));
}

// Every control a page's set-up wires exists there with exactly one click handler, however often
// the page was entered; the unwired Swaptailbutton2 has none.
TEST_F(Items, EachPageWiresItsControlsOnce) {
    // Together with the detour over tab 1 below, each page is entered several times, so a set-up
    // that adds its handlers again on every entry shows up as a count above one.
    for (int round = 0; round < 2; ++round) {
        for (int p = 1; p <= items::kCategoryPages; ++p) {
            goTo(p);
            tab(1);
            goTo(p);
            for (const auto& c : kPageControls) {
                if (c.page != p)
                    continue;
                std::string name(c.name);
                // The table holds a page button's name without its ending, and for a family of
                // items only the stem. The first item, as in "Nosebutton1", stands for its family
                // here.
                if (c.kind == items::Control::PageButton)
                    name += "button";
                if (c.kind == items::Control::Items)
                    name += "1";
                auto* control = app.find("Panels2/" + name);
                ASSERT_NE(control, nullptr) << name << " on page " << p;
                // Zero would mean the set-up missed the control, two that a later entry wired it
                // again.
                EXPECT_EQ(control->listenerCount(stage::EventType::Click), 1u) << name;
            }
        }
    }
    goTo(11);
    EXPECT_EQ(app.find("Panels2/Swaptailbutton2")->listenerCount(stage::EventType::Click), 0u);
    int before = clicks();
    press("Swaptailbutton2");
    EXPECT_EQ(clicks(), before);
}

// Listens to the effect instead of counting handlers: a doubled one would play its sound twice for
// one press, and a doubled Next would land on page 3.
TEST_F(Items, RepeatedEntryNeverDoublesAHandler) {
    for (int i = 0; i < 3; ++i) {
        tab(1);
        app.click("Panels2/Nextbutton");
        app.click("Panels2/Previousbutton");
    }
    int before = clicks();
    press("Nosebutton3");
    app.click("Panels2/Nextbutton");
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_EQ(page(), 2);
    // Turning the item page over re-enters its sub-pages, which wire buttons of their own.
    for (int i = 0; i < 6; ++i)
        press("Eyesbutton");
    before = clicks();
    press("Eyes/Eyebutton2");
    EXPECT_EQ(clicks(), before + 1);
}

// The page cycle of all 27 item pages: 1, 2, .., last, 1, one click each.
TEST_F(Items, PageButtonsCycleTheirItemPages) {
    for (const auto& row : kItemPages) {
        goTo(row.categoryPage);
        std::string name(row.name);
        auto& page = dynamic_cast<items::ItemPage&>(*app.find("Panels2/" + name));
        EXPECT_EQ(page.currentFrame(), 1) << name;
        EXPECT_EQ(page.totalFrames(), page.subPages()) << name;
        for (int step = 1; step <= page.subPages(); ++step) {
            int before = clicks();
            press(name + "button");
            // The sub-page after `step` presses. With three sub-pages the steps give 2, 3 and 1;
            // with a single one, 1 % 1 + 1 stays at 1, and the press must still click.
            EXPECT_EQ(page.currentFrame(), step % page.subPages() + 1) << name;
            EXPECT_EQ(clicks(), before + 1);
        }
    }
}

TEST_F(Items, ItemPagesAreInstancesOfTheirOwnClasses) {
    goTo(2);
    EXPECT_NE(dynamic_cast<items::EyesPage*>(app.find("Panels2/Eyes")), nullptr);
    goTo(20);
    EXPECT_NE(dynamic_cast<items::BGPage*>(app.find("Panels2/BG")), nullptr);
    // Shows that the page classes are really distinct, and not one class under several names that
    // each cast would accept.
    EXPECT_EQ(dynamic_cast<items::EyesPage*>(app.find("Panels2/BG")), nullptr);
}

// With the real colour panel, not the recording one.
TEST(ItemPanelColors, PagesTurnTheColourPanel) {
    AppHarness app(1600, 1000, 1);
    app.click("Firstassets/Firstbutton");
    auto& colors = dynamic_cast<stage::Clip&>(*app.find("Panels2color"));
    EXPECT_EQ(colors.currentFrame(), 1);
    // Item page and the colour page it calls for. The item pages must ascend, because the loop
    // below only presses Next.
    const std::pair<int, int> pages[] = {{2, 2}, {6, 20}, {7, 6}, {13, 14}, {19, 12}, {20, 13}};
    for (auto [itemPage, colorPage] : pages) {
        while (dynamic_cast<stage::Clip&>(*app.find("Panels2")).currentFrame() < itemPage)
            app.click("Panels2/Nextbutton");
        EXPECT_EQ(colors.currentFrame(), colorPage) << "item page " << itemPage;
    }
}

// --- Item pictures -------------------------------------------------------------------------------

void Items::forEachItemButton(const std::function<void(const std::string&, stage::Button&)>& visit) {
    for (const auto& family : items::kItemFamilies) {
        // A family either has an item page of its own, found by the shared stem, or its buttons
        // lie directly on a category page.
        const auto page = std::find_if(kItemPages.begin(), kItemPages.end(),
                                       [&](const auto& row) { return row.stem == family.stem; });
        std::vector<std::pair<int, int>> ranges;  // first and last item shown together
        std::string under;
        int categoryPage = 0;
        if (page != kItemPages.end()) {
            under = std::string(page->name) + "/";
            categoryPage = page->categoryPage;
            // Each entry is the number of the last item on that sub-page, and a 0 ends a list
            // shorter than four. Entries 12, 24, 0 would give the ranges 1 to 12 and 13 to 24.
            for (int s = 0, first = 1; s < 4 && page->lastItem[static_cast<std::size_t>(s)] != 0; ++s) {
                ranges.emplace_back(first, page->lastItem[static_cast<std::size_t>(s)]);
                first = page->lastItem[static_cast<std::size_t>(s)] + 1;
            }
        } else {
            for (const auto& c : kPageControls) {
                if (c.kind == items::Control::Items && c.name == family.stem)
                    categoryPage = c.page;
            }
            // Without an item page there is nothing to turn, so the whole family is one range.
            ranges.emplace_back(1, family.count);
        }
        goTo(categoryPage);
        for (std::size_t s = 0; s < ranges.size(); ++s) {
            // Only a family with an item page can have a second range, so `page` is not the end
            // iterator here. One press per range is enough as long as the item page stands on its
            // first sub-page on arrival.
            if (s > 0)
                press(std::string(page->name) + "button");
            for (int k = ranges[s].first; k <= ranges[s].second; ++k) {
                std::string path = "Panels2/" + under + std::string(family.stem) + std::to_string(k);
                auto* button = dynamic_cast<stage::Button*>(app.find(path));
                // Ends this method only, not the calling test, and the remaining buttons go
                // unvisited. A caller that needs full coverage has to count its visits.
                ASSERT_NE(button, nullptr) << path;
                visit(path, *button);
            }
        }
    }
}

// An item button's look is its tile with the item's picture above it.
stage::Container& upLook(stage::Button& button) {
    return dynamic_cast<stage::Container&>(button.look(stage::Button::State::Up));
}

TEST_F(Items, EveryItemPictureStaysInsideItsTile) {
    int seen = 0, expected = 0;
    // The total from the table, compared with the visits below, so that a walk cut short cannot
    // pass unnoticed.
    for (const auto& family : items::kItemFamilies)
        expected += family.count;
    forEachItemButton([&](const std::string& path, stage::Button& button) {
        ++seen;
        const stage::Rect tile = button.hitArea().localBounds();
        const stage::Rect drawn = button.localBounds();
        // The union equals the tile only when the drawing adds nothing outside it: a picture one
        // unit too far right would make the union one unit wider.
        EXPECT_EQ(drawn.united(tile), tile)
            << path << ": " << drawn.width << " x " << drawn.height << " at (" << drawn.x << ", " << drawn.y
            << ") in a " << tile.width << " x " << tile.height << " tile";
    });
    EXPECT_EQ(seen, expected);
}

// The share of a tile's face, at the default window's scale, that its picture changes clearly.
double pictureShare(stage::Button& button) {
    // Taken to stage coordinates, because legibility depends on the pixels drawn and not on the
    // size the artwork was made in.
    const stage::Rect r = button.concatenatedTransform().apply(button.hitArea().localBounds());
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    // The images reach from the stage's origin to the tile's far corner, so a pixel has the same
    // coordinates as on the stage and the loops can start at x0 and y0. The added 1 keeps a partly
    // covered last pixel, and leaves at least one pixel to count.
    const int w = static_cast<int>(r.right()) + 1, h = static_cast<int>(r.bottom()) + 1;
    stage::Container& look = upLook(button);
    render::Image shown = render::renderToImage(button, w, h);
    // Child 0 is the tile and the rest is the picture, so the second image shows the bare tile.
    // The children are shown again afterwards, since the same button stays in use; this takes for
    // granted that none was hidden before.
    for (std::size_t i = 1; i < look.numChildren(); ++i)
        look.childAt(i)->setVisible(false);
    render::Image tile = render::renderToImage(button, w, h);
    for (std::size_t i = 1; i < look.numChildren(); ++i)
        look.childAt(i)->setVisible(true);
    // The largest difference in any of the three low bytes; the top byte is ignored. 0x102030
    // against 0x10283A differs by 0, 8 and 10, which gives 10. The bytes become int first, as an
    // unsigned subtraction would wrap below zero.
    auto distance = [](std::uint32_t p, std::uint32_t q) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d = std::max(
                d, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
        return d;
    };
    std::map<std::uint32_t, int> colours;
    for (int y = y0; y < h; ++y) {
        for (int x = x0; x < w; ++x)
            ++colours[tile.pixel(x, y)];
    }
    // The colour found most often on the bare tile is taken as its face. On a tie the lowest
    // colour value wins, because the map is sorted and max_element keeps the first of equals.
    const std::uint32_t face = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                                   return a.second < b.second;
                               })->first;
    int facePixels = 0, changed = 0;
    for (int y = y0; y < h; ++y) {
        for (int x = x0; x < w; ++x) {
            // Borders and shading differ from the face by more than 6 and drop out of both counts,
            // so an elaborate frame does not make a picture look smaller.
            if (distance(tile.pixel(x, y), face) > 6)
                continue;
            ++facePixels;
            // The much higher limit means a picture in nearly the tile's colour does not count as
            // visible, even if it covers the whole face.
            if (distance(shown.pixel(x, y), face) > 40)
                ++changed;
        }
    }
    // With 2000 face pixels and 90 of them changed the share is 0.045, which the legibility test
    // below rejects.
    return facePixels == 0 ? 0 : static_cast<double>(changed) / facePixels;
}

// A tile whose picture changes under a twentieth of its face reads as empty or faint (items spread
// over the canvas and shrunk to a few pixels, thin lines drawn small, dark art on a dark tile).
TEST_F(Items, EveryItemButtonShowsItsItemLegibly) {
    constexpr double kLeast = 0.05;
    // Collected over the whole walk, so one run names every faint picture with its share.
    std::string faint;
    forEachItemButton([&](const std::string& path, stage::Button& button) {
        const double share = pictureShare(button);
        if (share < kLeast)
            faint += "\n  " + path + ": " + std::to_string(share * 100) + " %";
    });
    EXPECT_TRUE(faint.empty()) << "item pictures that read as empty:" << faint;
}

// Item buttons: each step presses one control and expects the layer's frame after it.
struct ItemCase {
    const char* title;
    int page;
    const char* layer;
    std::vector<std::pair<const char*, int>> steps;  // control path under Panels2, frame after
};

TEST_F(Items, ItemButtonsFollowTheirRules) {
    // The titles name the rules. A "set" button shows its own number and a second press changes
    // nothing: Nosebutton4 gives 4 and again 4. A "toggle" shows its number plus one, and a second
    // press goes back to 1: Facialhairbutton3 gives 4, then 1. Slot buttons share a layer, so
    // Piercingbutton2 and Piercingbutton4 both drive Piercing2, with frames 2 and 3.
    const ItemCase cases[] = {
        {"set keeps the part on", 1, "Nose", {{"Nosebutton4", 4}, {"Nosebutton4", 4}, {"Facebutton2", 4}}},
        {"set frame 1 is real", 2, "Eye3", {{"Eyes/Eyebutton7", 7}, {"Eyes/Eyebutton1", 1}}},
        {"toggle off and on",
         3,
         "Facialhair",
         {{"Facialhair/Facialhairbutton3", 4},
          {"Facialhair/Facialhairbutton3", 1},
          {"Facialhair/Facialhairbutton3", 4},
          {"Facialhair/Facialhairbutton5", 6}}},
        {"toggle writes the whole group", 14, "Hats2", {{"Hats/Hatsbutton3", 4}, {"Hats/Hatsbutton3", 1}}},
        {"toggle on a second sub-page", 18, "Pets3", {{"Petsbutton", 0}, {"Pets/Petsbutton17", 18}}},
        {"make-up on the panel", 6, "Makeup2", {{"Makeupbutton1", 2}, {"Makeupbutton1", 1}}},
        {"slot",
         5,
         "Piercing2",
         {{"Piercing/Piercingbutton2", 2}, {"Piercing/Piercingbutton4", 3}, {"Piercing/Piercingbutton4", 1}}},
        {"slot map of the second sub-page",
         5,
         "Tattoo1",
         {{"Tattoo/Tattoobutton1", 2},
          {"Tattoobutton", 0},
          {"Tattoo/Tattoobutton25", 5},
          {"Tattoobutton", 0},
          {"Tattoo/Tattoobutton1", 2}}},
        {"slot button 16 drives Tattoo4", 5, "Tattoo4", {{"Tattoo/Tattoobutton16", 5}}},
        {"switch",
         4,
         "Extra3",
         {{"Extra/Extrabutton3", 2}, {"Extra/Extrabutton3", 1}, {"Extra/Extrabutton3", 2}}},
        {"background pattern", 20, "Background3", {{"BGbutton", 0}, {"BG/BG16", 17}, {"BG/BG16", 1}}},
        {"effect", 19, "Effect", {{"Effectbutton3", 4}, {"Effectbutton1", 2}, {"Effectbutton1", 1}}},
        {"torso", 12, "Torso2", {{"Torso/Torsobutton1", 1}, {"Torsobutton", 0}, {"Torso/Torsobutton13", 13}}},
        {"full hair", 10, "Hairfull4", {{"Hairfull/Hairfullbutton1", 2}, {"Hairfull/Hairfullbutton1", 1}}},
    };
    // The rows share one application, so a layer keeps its frame from row to row. A new toggle row
    // has to start from a layer that does not show the expected frame yet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        goTo(c.page);
        for (const auto& [control, frame] : c.steps) {
            int before = clicks();
            press(control);
            EXPECT_EQ(clicks(), before + 1) << control;
            if (frame != 0) {  // 0: a page button, the layer is not looked at
                EXPECT_EQ(app.root().GetVariant(c.layer), frame) << control;
            }
        }
    }
}

// Hats2 already shows button 3's frame, yet the press puts the hat on, because Hats1 does not show
// it. Then Hats2 shows something else, and the press takes both off, because Hats1 is at 4. The
// first layer decides and the whole group is written.
TEST_F(Items, ToggleReadsOnlyTheFirstLayer) {
    goTo(14);
    app.root().SetVariant("Hats2", 4);
    press("Hats/Hatsbutton3");
    EXPECT_EQ(app.root().GetVariant("Hats1"), 4);
    app.root().SetVariant("Hats2", 9);
    press("Hats/Hatsbutton3");
    EXPECT_EQ(app.root().GetVariant("Hats2"), 1);
}

// Random buttons: scripted draws, then the frames the layers show.
struct RandomCase {
    int page;
    const char* button;
    std::vector<double> draws;
    std::vector<std::pair<const char*, int>> shows;
};

TEST_F(Items, RandomButtonsDrawPerGroupOrPerLayer) {
    // A group shares one draw: 0.5 puts Eye1, Eye2 and Eye3 on 15 alike. Extras, piercings and
    // tattoos take one draw per layer in layer order, so the eighth value of Cat1111random2 lands
    // on Extra8. The extreme draws 0.0 and 0.99 test both ends of the range.
    const RandomCase cases[] = {
        {1, "Cat1random1", {0.99}, {{"Face", 5}}},
        {1, "Cat1random2", {0.0}, {{"Nose", 1}}},  // 0 shows frame 1
        {2, "Cat11random1", {0.5}, {{"Eye1", 15}, {"Eye2", 15}, {"Eye3", 15}}},
        {4,
         "Cat1111random2",
         {0.9, 0.5, 0.0, 0.9, 0.9, 0.5, 0.5, 0.9},
         {{"Extra1", 2}, {"Extra2", 1}, {"Extra3", 1}, {"Extra8", 2}}},
        {5, "Cat11111random1", {0.5, 0.99, 0.7, 0.0}, {{"Piercing1", 1}, {"Piercing2", 7}, {"Piercing3", 2}}},
        {5, "Cat11111random2", {0.3, 0.3, 0.3, 0.3, 0.99}, {{"Tattoo4", 2}, {"Tattoo5", 4}}},
        {9, "Cat2random2", {0.99}, {{"Hairback2", 17}}},  // 18 lies beyond the last frame
        {13, "Cat3random2", {0.99}, {{"Coat1", 25}, {"Coat2", 25}}},
        {18, "Cat3random12", {0.5}, {{"Pets1", 9}, {"Pets3", 9}}},
        {20, "Cat5random2", {0.99}, {{"Background2", 16}, {"Background3", 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        goTo(c.page);
        auto& random = app.fakes().random;
        random.script.assign(c.draws.begin(), c.draws.end());
        int draws = random.draws;
        int before = clicks();
        press(c.button);
        // The draw count is part of the expectation: one draw too many or too few would shift the
        // values of the layers after it, even where the listed frames happen to match.
        EXPECT_EQ(random.draws - draws, static_cast<int>(c.draws.size()));
        EXPECT_EQ(clicks(), before + 1);
        for (const auto& [layer, frame] : c.shows)
            EXPECT_EQ(app.root().GetVariant(layer), frame) << layer;
    }
}

TEST_F(Items, AfterARandomDrawTheDrawnItemTakesThePartOff) {
    goTo(14);
    app.fakes().random.script = {0.25};  // 17 * 0.25 -> frame 4
    press("Cat3random3");
    // Must hold before the next press means anything: from another frame that press would put item
    // 3 on instead of taking it off.
    ASSERT_EQ(app.root().GetVariant("Hats1"), 4);
    press("Hats/Hatsbutton3");
    EXPECT_EQ(app.root().GetVariant("Hats1"), 1);
}

// A toggle goes by the frame the layer shows, not by which button was pressed last, so a drawn
// item counts as worn.
TEST_F(Items, OverlaySwitchesAndTheMouthsWayBack) {
    auto& root = app.root();
    goTo(4);
    struct Step {
        const char* control;
        std::vector<double> draws;
        bool mouth2, mouth3;
    };
    // Mouthbutton12 flips Mouth2 and Mouthbutton11 flips Mouth3. Plain items and page turns leave
    // both alone, but items 15 and 16 show a hidden Mouth2 again, and so does a random draw of
    // frame 15. The rows build on each other: the third last draws 16 while Mouth2 is hidden, and
    // it stays so.
    const Step steps[] = {
        {"Mouthbutton12", {}, false, true},       {"Mouths/Mouthbutton3", {}, false, true},
        {"Mouthsbutton", {}, false, true},        {"Mouths/Mouthbutton15", {}, true, true},
        {"Mouthbutton12", {}, false, true},       {"Mouths/Mouthbutton16", {}, true, true},
        {"Mouthbutton11", {}, true, false},       {"Mouthbutton12", {}, false, false},
        {"Cat1111random1", {0.95}, false, false},  // frame 16 keeps the lips hidden
        {"Cat1111random1", {0.89}, true, false},   // frame 15 shows them
        {"Mouthbutton11", {}, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.control);
        app.fakes().random.script.assign(s.draws.begin(), s.draws.end());
        int frame = root.GetVariant("Mouth1");
        press(s.control);
        EXPECT_EQ(root.GetLayerVisible("Mouth2"), s.mouth2);
        EXPECT_EQ(root.GetLayerVisible("Mouth3"), s.mouth3);
        // Matches only the two switches. The mouth items start with "Mouths/", so Mouthbutton15 is
        // not caught by its number.
        if (std::string(s.control).starts_with("Mouthbutton1")) {
            EXPECT_EQ(root.GetVariant("Mouth1"), frame) << "a switch changes no frame";
        }
    }

    goTo(19);
    // One button flips both background layers together. A pattern chosen in between changes the
    // hidden layer's frame, and the second press brings the layer back showing it.
    press("Blankbackgroundbutton");
    EXPECT_FALSE(root.GetLayerVisible("Background2"));
    EXPECT_FALSE(root.GetLayerVisible("Background3"));
    goTo(20);
    press("BG/BG3");
    EXPECT_EQ(root.GetVariant("Background3"), 4);
    EXPECT_FALSE(root.GetLayerVisible("Background3")) << "items change frames, never visibility";
    goTo(19);
    press("Blankbackgroundbutton");
    EXPECT_TRUE(root.GetLayerVisible("Background2"));
    EXPECT_TRUE(root.GetLayerVisible("Background3"));
}

// Swap buttons: the first press exchanges every pair, a second press of any button sharing the
// pairs restores the stacking.
struct SwapCase {
    // The second button may lie on another page: swapstrands on page 8 is undone by swapstrands3
    // on page 11. Where a row names the same button twice, it undoes its own swap.
    int firstPage;
    const char* first;
    int secondPage;
    const char* second;
    std::vector<std::pair<const char*, const char*>> pairs;
};

TEST_F(Items, SwapButtonsExchangeAndRestoreTheirPairs) {
    // clang-format off
    const SwapCase cases[] = {
        {3, "Facialhairswap", 3, "Facialhairswap", {{"Facialhair", "Facialhair2"}}},
        {4, "Swappiercingbut1", 5, "Swappiercingbut2", {{"Piercing", "Piercingswap"}}},
        {7, "Swaphandbutton", 7, "Swaphandbutton",
         {{"Lefthand1", "Righthand1"}, {"Lefthand2", "Righthand2"}, {"Lefthand3", "Righthand3"}}},
        {8, "swapstrands", 11, "swapstrands3", {{"Hairstrand1", "Hairstrand11"}, {"Hairstrand2", "Hairstrand22"}}},
        {9, "Swapbackaccsbutton", 15, "Swapbackaccsbutton2", {{"Backaccs1", "Backaccs11"}, {"Backaccs2", "Backaccs22"}}},
        {11, "Swaptailbutton", 11, "Swaptailbutton", {{"Hairtail1", "Hairtail11"}, {"Hairtail2", "Hairtail22"}}},
        {14, "Swaphatbutton1", 15, "Swaphatbutton2", {{"Hairaccs1", "Hairaccs11"}, {"Hairaccs2", "Hairaccs22"}}},
        {14, "Swapnecklacebutton2", 14, "Swapnecklacebutton2", {{"Neckwear1", "Neckwear11"}}},
        {16, "Swapmaskbutton", 16, "Swapmaskbutton", {{"Masks2", "Masks22"}}},
        {17, "Swapanimalearsbutton", 17, "Swapanimalearsbutton", {{"Animalears1", "Animalears11"}}},
        {17, "Swaphornsbutton", 17, "Swaphornsbutton", {{"Horns1", "Horns11"}, {"Horns2", "Horns22"}}},
        {18, "Swappetbutton", 18, "Swappetbutton", {{"Pets1", "Pets11"}, {"Pets2", "Pets22"}, {"Pets3", "Pets33"}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Positions are read before the first press and serve both checks. Since the second press
        // restores them, each row leaves the stacking as it found it for the next one.
        std::vector<std::pair<int, int>> before;
        for (const auto& [a, b] : c.pairs)
            before.emplace_back(stacking(a), stacking(b));
        goTo(c.firstPage);
        int clicksBefore = clicks();
        press(c.first);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        // With a at 10 and b at 40, the swapped state is a at 40 and b at 10. Checking both sides
        // catches a layer that was merely moved and not exchanged.
        auto expectSwapped = [&](bool swapped) {
            for (std::size_t i = 0; i < c.pairs.size(); ++i) {
                auto [a, b] = c.pairs[i];
                EXPECT_EQ(stacking(a), swapped ? before[i].second : before[i].first) << a;
                EXPECT_EQ(stacking(b), swapped ? before[i].first : before[i].second) << b;
            }
        };
        expectSwapped(true);
        goTo(c.secondPage);
        press(c.second);
        expectSwapped(false);
    }
}

}  // namespace
}  // namespace fw::testing
