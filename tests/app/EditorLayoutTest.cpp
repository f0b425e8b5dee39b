/*
 * Opens the editor at chosen window sizes and checks where the layout puts the avatar, panels and
 * toolbars. A layout run is started by a timer 200 ms after entry or by a resize, and it picks one
 * of three modes from the window's width to height ratio. The tests count runs and modes through
 * log lines and read positions from the stage tree. Later tests check that the result depends on
 * the window size and not on the item page or on panels opened by hand.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "stage/TreeDump.h"

namespace fw::testing {
namespace {

// Allows for rounding in scaled sizes and positions; the exact comparisons are kept for values
// that should be the very same number.
constexpr double kEps = 1e-6;
// The panels' authored extent, which the layout sizes them by.
constexpr stage::Rect kPanelBounds{0, 0, 440, 410};

// An editor opened in a window of the given size, laid out by its first 200 ms timer tick.
class Layout : public ::testing::Test {
  protected:
    // The stored choice of 1 lets the first click reach the editor without the consent dialog.
    // Each call replaces the harness, so references taken from at() before it must not be used
    // afterwards.
    void open(int w, int h) {
        app = std::make_unique<AppHarness>(w, h, 1);
        app->click("Firstassets/Firstbutton");
        app->advance(200);
    }
    stage::DisplayObject& at(const char* path) { return *app->find(path); }
    // Each layout run logs this line once, whatever the mode, so the count tells runs apart from
    // mode changes.
    int runs() { return app->fakes().log.count("eventcalled"); }
    std::unique_ptr<AppHarness> app;
};

TEST_F(Layout, TheWindowsShapeChoosesTheMode) {
    struct Case {
        int w, h;
        const char* mode;
    };
    // Ratios of 0.7 and 1.441 still belong to the middle mode. At 720 x 1000 the title screen fits
    // the width, because its own limit is 0.7207, yet the editor is not narrow there: the two
    // limits are separate.
    for (Case c : {Case{699, 1000, "mode1"}, Case{700, 1000, "mode3"}, Case{1441, 1000, "mode3"},
                   Case{1442, 1000, "mode2"}, Case{720, 1000, "mode3"}}) {
        open(c.w, c.h);
        EXPECT_EQ(app->fakes().log.count(c.mode), 1) << c.w << "x" << c.h;
        EXPECT_EQ(runs(), 1) << c.w << "x" << c.h;
    }
}

TEST_F(Layout, TheFirstRunComesFromTheTimerUnlessAResizeComesFirst) {
    app = std::make_unique<AppHarness>(1600, 1000, 1);
    app->click("Firstassets/Firstbutton");
    app->advance(199);
    EXPECT_EQ(runs(), 0) << "the editor keeps its authored positions until the first run";
    app->advance(1);
    EXPECT_EQ(runs(), 1);
    app->advance(2000);
    EXPECT_EQ(runs(), 1) << "every run stops the timer";

    app = std::make_unique<AppHarness>(1600, 1000, 1);
    app->click("Firstassets/Firstbutton");
    // The resize comes at 50 ms, ahead of the tick due at 200 ms. Its run has to stop the timer,
    // or the count would reach 2 during the wait below.
    app->advance(50);
    app->resize(800, 1000);
    EXPECT_EQ(runs(), 1);
    app->advance(2000);
    EXPECT_EQ(runs(), 1) << "no second run follows from the timer";
}

TEST_F(Layout, NarrowStacksTheAvatarAbovePanelsThatShareOnePlace) {
    open(600, 1000);
    auto& colors = at("Panels2color");
    auto& items = at("Panels2");
    auto& avatar = at("Character");
    EXPECT_FALSE(colors.visible());
    EXPECT_NEAR(colors.width(), 600, kEps);
    // The panel sits on the bottom edge and the avatar gets the rest. With even scaling, 440 x 410
    // brought to a width of 600 is about 559 high, which leaves about 441 for the avatar.
    EXPECT_NEAR(colors.y() + colors.height(), 1000, kEps);
    EXPECT_NEAR(avatar.height(), 1000 - colors.height(), kEps);
    EXPECT_NEAR(avatar.x(), (600 - avatar.width()) / 2, kEps);
    EXPECT_EQ(avatar.y(), 0);
    // Both panels have the same transform, so one would cover the other; that is why the colour
    // panel starts hidden and the buttons that switch between them stay visible.
    EXPECT_EQ(items.transform(), colors.transform());
    EXPECT_EQ(at("Panels1").scaleX(), items.scaleX());
    EXPECT_EQ(at("Panels1").x(), 5);
    EXPECT_NEAR(at("Panels3").x(), 600 - at("Panels3").width() * 0.5 - 10, kEps);
    // 420 is 0.7 of the window's width; the wide mode uses 0.7 of the height instead.
    EXPECT_NEAR(at("Settingboxes").width(), 420, kEps);
    EXPECT_TRUE(at("Panels1").visible() && at("Panels3").visible());
    EXPECT_FALSE(at("Panels1landscape").visible() || at("Panels3landscape").visible());
    EXPECT_TRUE(at("Panels2/Gotocolors").visible());
    EXPECT_TRUE(at("Panels2color/Gotoitems").visible());
}

TEST_F(Layout, ThePortraitBarsStayAboveThePanelsInEveryNarrowWindow) {
    // The panels fill the width, so a wider window makes them taller and moves their top up. With
    // even scaling the top lies near 581 at a width of 450 but near 349 at 699, which makes the
    // widest case the tightest for the bars.
    for (int w : {450, 560, 600, 650, 699}) {
        open(w, 1000);
        const double panelTop = at("Panels2").y();
        for (const char* bar : {"Panels1", "Panels3"}) {
            EXPECT_LE(at(bar).y() + at(bar).height(), panelTop) << bar << " in a window " << w << " wide";
        }
    }
}

TEST_F(Layout, SquarePutsPanelsAtAThirdOfTheHeight) {
    open(1000, 1000);
    auto& colors = at("Panels2color");
    // The share used is 0.35 of the height, 350 of 1000, and the avatar takes the remaining 650.
    EXPECT_NEAR(colors.height(), 350, kEps);
    EXPECT_NEAR(colors.x(), (1000 - colors.width()) / 2, kEps);
    EXPECT_NEAR(at("Character").height(), 650, kEps);
    EXPECT_NEAR(at("Panels1").height(), 550, kEps);
    EXPECT_NEAR(at("Panels1").x(), 5, kEps);
    EXPECT_EQ(at("Panels3").scaleY(), at("Panels1").scaleY());
    EXPECT_EQ(app->fakes().log.count("mode3"), 1);
}

TEST_F(Layout, WideShowsBothPanelsInASideColumnAtTheAvatarsScale) {
    open(1800, 1000);
    auto& avatar = at("Character");
    auto& tabs = at("Panels1landscape");
    auto& items = at("Panels2");
    auto& colors = at("Panels2color");
    auto& tools = at("Panels3landscape");
    EXPECT_NEAR(avatar.height(), 1000, kEps);
    // The avatar fills the height and so sets the scale; the whole side column must reuse it.
    const double s = avatar.scaleY();
    for (auto* clip : {&tabs, &items, &colors, &tools})
        EXPECT_DOUBLE_EQ(clip->scaleX(), s);
    EXPECT_NEAR(tabs.x() + tabs.width(), 1800, kEps);
    EXPECT_NEAR(avatar.x(), (1800 - tabs.width() - avatar.width()) / 2, kEps);
    EXPECT_EQ(items.x(), tabs.x());
    // The column is stacked from the top: tabs, items, colours, tools. Each clip starts where the
    // one above ends, so a wrong height shifts those below it.
    EXPECT_NEAR(items.y(), tabs.height(), kEps);
    EXPECT_NEAR(colors.y(), items.y() + items.height(), kEps);
    EXPECT_NEAR(tools.y(), colors.y() + colors.height(), kEps);
    EXPECT_TRUE(colors.visible() && items.visible());
    EXPECT_FALSE(at("Panels1").visible() || at("Panels3").visible());
    // With both panels in view at once there is nothing to switch between, so both switch buttons
    // are hidden.
    EXPECT_FALSE(at("Panels2/Gotocolors").visible());
    EXPECT_FALSE(at("Panels2color/Gotoitems").visible());
    EXPECT_NEAR(at("Settingboxes").height(), 700, kEps);
}

// The layout follows the window, never the item page: on every page, at the modes' thresholds and
// a few other shapes, the panels, the avatar and the bars take the same places, and every tab strip
// and toolbar that is shown lies inside the window.
TEST_F(Layout, EveryItemPageGetsTheSamePlacesWithTheBarsInsideTheWindow) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{699, 1000},  {700, 1000},  {1441, 1000}, {1442, 1000}, {1600, 1000},
                          {1080, 1920}, {1920, 1080}, {450, 1000},  {2560, 1000}, {1000, 1000}};
    const char* placed[] = {"Character",        "Panels2", "Panels2color",    "Panels1",
                            "Panels1landscape", "Panels3", "Panels3landscape"};
    const char* bars[] = {"Panels1", "Panels1landscape", "Panels3", "Panels3landscape"};
    // One app is kept for all pages and sizes, so anything a page or an earlier size left behind
    // would show up as a changed place.
    open(1600, 1000);
    std::vector<std::vector<stage::Affine>> onPageOne;
    for (int page = 1; page <= 20; ++page) {
        if (page > 1)
            app->click("Panels2/Nextbutton");
        // Stops the test if the page did not turn, since the checks below would then repeat an
        // earlier page and prove nothing about this one.
        ASSERT_EQ(dynamic_cast<stage::Clip&>(at("Panels2")).currentFrame(), page);
        // The layout scales the panels by this extent, so a page whose art reached past 440 x 410
        // would change the scale and move everything placed from it.
        for (const char* panel : {"Panels2", "Panels2color"}) {
            EXPECT_EQ(at(panel).localBounds(), kPanelBounds) << panel << " on page " << page << " draws "
                                                             << at(panel).localBounds().width << " x "
                                                             << at(panel).localBounds().height;
        }
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            const auto [w, h] = sizes[i];
            app->resize(w, h);
            SCOPED_TRACE("page " + std::to_string(page) + " in " + std::to_string(w) + " x " +
                         std::to_string(h));
            std::vector<stage::Affine> places;
            for (const char* clip : placed)
                places.push_back(at(clip).transform());
            // The first page fills the reference list in the order of sizes, so index i means the
            // same window on later pages.
            if (page == 1)
                onPageOne.push_back(places);
            for (std::size_t c = 0; c < std::size(placed); ++c)
                EXPECT_EQ(places[c], onPageOne[i][c]) << placed[c];
            for (const char* bar : bars) {
                // Empty bounds mean that the bar draws nothing in this mode, so there is no
                // rectangle to hold inside the window.
                const stage::Rect r = at(bar).drawnStageBounds();
                if (r.empty())
                    continue;
                EXPECT_TRUE(r.x >= -kEps && r.y >= -kEps && r.right() <= w + kEps && r.bottom() <= h + kEps)
                    << bar << " reaches (" << r.x << ", " << r.y << ") to (" << r.right() << ", "
                    << r.bottom() << ")";
            }
        }
        // Returns to one wide window so that the click on the next page button is made in the same
        // layout each time.
        app->resize(1600, 1000);
    }
}

TEST_F(Layout, EveryRunShowsTheSaveButtonsAndTheSameSizeGivesTheSameTree) {
    open(1600, 1000);
    // This window is wide, so the portrait toolbar itself is hidden while its button still reports
    // visible: visible() gives a clip's own flag, not whether it can be seen on the stage.
    for (const char* p : {"Panels3/Savepicbutton", "Panels3landscape/Savepicbuttonlandscape"})
        EXPECT_TRUE(at(p).visible()) << p;
    for (const char* p : {"Panels3/Savepicbuttonfalse", "Panels3landscape/Savepicbuttonlandscapefalse"}) {
        EXPECT_FALSE(at(p).visible()) << p;
    }
    // Splitting the dump lets a failure name the lines that differ instead of printing two whole
    // trees.
    auto lines = [](const std::string& dump) {
        std::vector<std::string> out;
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    // A layout run depends only on the size: the same size laid out again, after another one,
    // gives the same tree (clips a mode leaves alone keep what an earlier mode gave them, so
    // both dumps follow the same sizes).
    app->resize(900, 1000);
    app->resize(1600, 1000);
    auto first = lines(stage::dumpTree(app->root()));
    app->resize(900, 1000);
    app->resize(1600, 1000);
    auto again = lines(stage::dumpTree(app->root()));
    // Must stop the test on a mismatch, because the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again[i], first[i]) << "line " << i;
}

TEST_F(Layout, AResizeHidesAColourPanelOpenedOverTheItemsAndTurningNarrowRestoresThePortraitBars) {
    open(1600, 1000);
    app->resize(600, 1000);
    EXPECT_FALSE(at("Panels2color").visible());
    app->click("Panels2/Gotocolors");
    EXPECT_TRUE(at("Panels2color").visible());
    // 620 x 1000 is narrow as well, so the panel is hidden by the run itself and not by a change
    // of mode.
    app->resize(620, 1000);
    EXPECT_FALSE(at("Panels2color").visible()) << "the item panel is seen in its place again";
    EXPECT_TRUE(at("Panels1").visible());
    EXPECT_FALSE(at("Panels3landscape").visible());
}

}  // namespace
}  // namespace fw::testing
