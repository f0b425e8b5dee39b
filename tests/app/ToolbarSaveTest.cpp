/*
 * Drives the two toolbars' save buttons in an app that runs on fake services, and checks the path
 * from click to permission request, answer, capture, gallery write and tick. The fixture puts the
 * app in the editor and wraps the fakes and clips the tests look at. The fakes hold requests until
 * a test answers them, and the gallery's result arrives only when the clock is advanced, so the
 * tests can look at the state between the steps. Pictures are checked pixel by pixel against a
 * crop of a frame rendered under the conditions of the capture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AppHarness.h"
#include "app/Toolbar.h"
#include "render/Renderer.h"

namespace fw::testing {
namespace {

using platform::PermissionStatus;

// Tests compare the count of this sound before and after a save, because entering the editor may
// already have played it.
constexpr const char* kClick = "_1Mainbuttons";
// The logged line is this prefix followed by the same URL the permission fake records for both
// references.
constexpr const char* kUrlLine = "url_txt:file:///home/tester/Documents/somefile.txt";
constexpr const char* kPortraitSave = "Panels3/Savepicbutton";
constexpr const char* kLandscapeSave = "Panels3landscape/Savepicbuttonlandscape";

// Narrow and Square both use the portrait clips and differ only in how the avatar and the tab
// strip are sized; Wide alone uses the landscape clips.
enum class Mode { Narrow, Square, Wide };

// Returns an empty string for equal images, so a test expects "" for a match and anything else for
// a mismatch, and a failure prints where the images part. Pixels are compared row by row from the
// top, and the first difference ends the search.
std::string firstDifference(const render::Image& actual, const render::Image& expected) {
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               ", expected " + std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    }
    // The bounds of `actual` serve for both images, since unequal sizes have returned above.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
        }
    }
    return {};
}

// An editor past the gate, in the default 1600 x 1000 window, where the landscape toolbar
// is the one a layout would show.
class Save : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test goes on outside the
    // editor. Showing the wide set changes only visibility: the clips stay where the app put them,
    // which gives the avatar the left edge of 80 that later crops use.
    void SetUp() override {
        app.click("Firstassets/Firstbutton");
        ASSERT_EQ(app.root().currentFrame(), 2);
        show(Mode::Wide);
    }

    FakeStoragePermission& permission() { return app.fakes().permissions; }
    FakeGallery& gallery() { return app.fakes().gallery; }
    FakeLog& log() { return app.fakes().log; }
    int clicks() { return app.fakes().audio.playsOf(kClick); }
    // The casts to references throw std::bad_cast when the clip has another type, so a wrong class
    // fails the test at once.
    app::ToolbarPortrait& portrait() { return dynamic_cast<app::ToolbarPortrait&>(*app.find("Panels3")); }
    app::ToolbarLandscape& landscape() {
        return dynamic_cast<app::ToolbarLandscape&>(*app.find("Panels3landscape"));
    }
    stage::DisplayObject& dialog() { return *app.find("Settingboxes/dialogBox"); }
    stage::DisplayObject& notSaved() { return *app.find("Settingboxes/notSavedBox"); }
    // How many drawings of words a box shows, and the words the boxes were last given.
    std::size_t detailsIn(stage::DisplayObject& box) {
        // The count tells replaced words from added ones: it must stay at 1 after a second failure
        // and return to 0 when there is nothing to explain.
        return dynamic_cast<stage::Container&>(*dynamic_cast<stage::Container&>(box).childByName("details"))
            .numChildren();
    }
    // Gives an empty string when no text was captured, which keeps back() off an empty vector and
    // lets a case expect "no words" as "".
    std::string lastWords() {
        auto& texts = app.fakes().capture.texts;
        return texts.empty() ? std::string() : texts.back();
    }
    stage::Clip& tick(const char* path) { return dynamic_cast<stage::Clip&>(*app.find(path)); }
    bool watermarkShown() { return app.root().GetLayerVisible("Watermark"); }

    // Which toolbar and tab strip are shown, as the editor layout decides by the window's shape.
    void show(Mode mode) {
        // All four clips are set on every call, so nothing stays visible from the mode before.
        bool wide = mode == Mode::Wide;
        app.root().Panels1->setVisible(!wide);
        app.root().Panels3->setVisible(!wide);
        app.root().Panels1landscape->setVisible(wide);
        app.root().Panels3landscape->setVisible(wide);
    }

    // Resizes the window and places the avatar, the tab strips and the toolbars as the editor
    // layout does. `panelArea` stands in for the height of the narrow layout's panel area, which
    // the item and colour panels will fill: it decides how wide the avatar is there.
    void layOut(Mode mode, int w, int h, double panelArea = 0) {
        // The window is resized first and show() comes last. In between the order matters too,
        // since widths are read back only after the scale they depend on has been set.
        app.resize(w, h);
        auto& root = app.root();
        // Sets one scale on both axes, so a clip keeps its proportions.
        auto uniform = [](stage::DisplayObject& clip, double scale) {
            clip.setScaleX(scale);
            clip.setScaleY(scale);
        };
        stage::Clip& avatar = *root.Character;
        switch (mode) {
            case Mode::Narrow:
            case Mode::Square: {
                // The narrow area comes from the caller, while the square one is 35% of the
                // height: for h = 1000 it is 350, which leaves the avatar 650.
                double area = mode == Mode::Narrow ? panelArea : h * 0.35;
                // Setting the height changes only the vertical scale; copying that scale across
                // restores the proportions, and only then is the width right for centring. In a
                // 600 wide window an avatar 400 wide lands at (600 - 400) / 2 = 100.
                avatar.setHeight(h - area);
                avatar.setScaleX(avatar.scaleY());
                avatar.setPosition((w - avatar.width()) / 2, 0);
                if (mode == Mode::Narrow) {
                    // The divisor is a double so that the fraction survives: 600 / 440.0 is about
                    // 1.36, where integer division would give 1.
                    uniform(*root.Panels1, w / 440.0);
                    root.Panels1->setPosition(5, 5);
                } else {
                    root.Panels1->setHeight(h * 0.55);
                    root.Panels1->setScaleX(root.Panels1->scaleY());
                    root.Panels1->setPosition(w * 0.005, 5);
                }
                // The toolbar takes the strip's scale, so the strip must have been scaled in the
                // branch above. The toolbar's own width is read after that, for the x position.
                uniform(*root.Panels3, root.Panels1->scaleX());
                root.Panels3->setPosition(w - root.Panels3->width() * 0.5 - 10, 5);
                break;
            }
            case Mode::Wide: {
                // The avatar fills the window's height, and the scale this gives it is shared by
                // the landscape strip and toolbar.
                avatar.setHeight(h);
                avatar.setScaleX(avatar.scaleY());
                double s = avatar.scaleY();
                uniform(*root.Panels1landscape, s);
                root.Panels1landscape->setPosition(w - root.Panels1landscape->width(), 0);
                // The avatar is centred in what the strip leaves free. With a strip 440 wide and
                // an avatar 1000 wide, a window of 1800 gives (1800 - 440 - 1000) / 2 = 180, and
                // one of 1600 gives 80.
                avatar.setPosition((w - root.Panels1landscape->width() - avatar.width()) / 2, 0);
                uniform(*root.Panels3landscape, s);
                // The toolbar shares the strip's left edge and ends at the window's bottom, so the
                // strip must be placed first.
                root.Panels3landscape->setPosition(root.Panels1landscape->x(),
                                                   h - root.Panels3landscape->height());
                break;
            }
        }
        show(mode);
    }

    // The window's frame as the renderer draws it while a capture by the given toolbar runs:
    // the watermark shown and, for the portrait toolbar, its tab strip and itself hidden. With
    // a `height`, the same drawn that much taller.
    render::Image screenAsCaptured(bool byPortrait, int height = 0) {
        // Works on the live display tree and puts it back before returning. The strip and the
        // toolbar get their former visibility, but the watermark is simply hidden, so call this
        // only while it is hidden.
        auto& root = app.root();
        root.SetLayerVisible("Watermark", true);
        bool strips = root.Panels1->visible(), bar = root.Panels3->visible();
        if (byPortrait) {
            root.Panels1->setVisible(false);
            root.Panels3->setVisible(false);
        }
        render::Image image;
        if (height > 0) {
            // Rendering the root over a chosen area reaches below the window's edge, which
            // rendering the stage would not; the stage colour is passed so that the background
            // matches.
            image = render::renderAreaToImage(
                root, {0, 0, static_cast<int>(app.stage().stageWidth()), height}, app.stage().color());
        } else {
            render::Renderer window;
            window.render(app.stage());
            // The clone is taken while the renderer still exists, as it ends with this block.
            image = window.image().clone();
        }
        root.SetLayerVisible("Watermark", false);
        root.Panels1->setVisible(strips);
        root.Panels3->setVisible(bar);
        return image;
    }

    // A press of the permission dialog's OK button (it answers the press, not the click).
    void pressOk() {
        // The event goes straight to the button, without hit testing, so this works whatever lies
        // over the dialog. Tests that care whether the button can be reached use app.click
        // instead.
        stage::Event press(stage::EventType::PointerDown, true);
        app.find("Settingboxes/dialogBox/okaybtn")->dispatchEvent(press);
    }

    // Clicks a save button, grants the request it makes and lets the gallery answer.
    void saveGranted(const char* button) {
        // A failed assertion here leaves only this helper, not the calling test. The count of 1
        // shows that the click made exactly one request, and advancing by 0 delivers the gallery's
        // result without moving the tick.
        app.click(button);
        ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
        app.advance(0);
    }

    // GoogleTest builds a new fixture object for each test, so the fakes' counters and lists start
    // afresh every time.
    AppHarness app{1600, 1000, 1};
};

// The two references share a URL but are separate objects. Later tests rely on this when they
// compare pointers to tell which toolbar asked.
TEST_F(Save, EachToolbarMakesItsReferenceOnceAndLogsItsUrl) {
    EXPECT_EQ(permission().references,
              (std::vector<std::string>(2, "file:///home/tester/Documents/somefile.txt")));
    EXPECT_EQ(log().count(kUrlLine), 2);
    ASSERT_NE(portrait().file(), nullptr);
    ASSERT_NE(landscape().filelandscape(), nullptr);
    EXPECT_NE(portrait().file(), landscape().filelandscape());
    EXPECT_EQ(permission().requests.size(), 0u) << "nothing is asked before a save";
    EXPECT_EQ(gallery().supportQueries, 0);

    portrait().gotoAndStop(1);  // runs the frame's set-up again
    EXPECT_EQ(permission().references.size(), 2u);
    EXPECT_EQ(log().count(kUrlLine), 2);
}

// The picture reaches the gallery during the answer itself, before the clock moves. It must equal
// the frame with the watermark and differ from the frame drawn afterwards without it, which shows
// both that the mark was captured and that it was hidden again.
TEST_F(Save, AGrantSavesOnePictureThatShowsTheWatermarkWhileTheScreenNeverDoes) {
    const int before = clicks();
    app.click(kLandscapeSave);
    ASSERT_EQ(permission().requests,
              (std::vector<const platform::FileReference*>{landscape().filelandscape()}));
    EXPECT_EQ(gallery().added.size(), 0u) << "the save waits for the answer";

    ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
    ASSERT_EQ(gallery().added.size(), 1u);
    const render::Image& picture = gallery().image(0);
    EXPECT_EQ(picture.width(), 1000);
    EXPECT_EQ(picture.height(), 1000);
    render::Image withWatermark = screenAsCaptured(false);
    EXPECT_EQ(firstDifference(picture, render::copyRect(withWatermark, {80, 0, 1000, 1000})), "");
    render::Image screen = render::renderToImage(app.root(), 1600, 1000);
    EXPECT_NE(firstDifference(picture, render::copyRect(screen, {80, 0, 1000, 1000})), "")
        << "the watermark must be in the picture";

    EXPECT_FALSE(watermarkShown());
    EXPECT_TRUE(app.root().Panels3landscape->visible()) << "the landscape capture hides nothing";
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(clicks(), before) << "nothing on the save path clicks";
    EXPECT_EQ(permission().answer(PermissionStatus::Granted), 0) << "one request, one answer";
    EXPECT_EQ(gallery().added.size(), 1u);
}

// Follows the loop of refusal, dialog, OK press and new request twice, and ends it with a grant.
// The gallery is not even asked whether it takes images until permission is given.
TEST_F(Save, ADenialShowsTheDialogWhoseOkPressHidesItAndAsksAgain) {
    const int before = clicks();
    app.click(kLandscapeSave);
    permission().answer(PermissionStatus::Denied);
    EXPECT_TRUE(dialog().visible());
    EXPECT_EQ(gallery().added.size(), 0u);
    EXPECT_EQ(gallery().supportQueries, 0);

    // Sends a click with no press before it, so the dialog must stay and no second request may
    // appear.
    app.dispatchClick("Settingboxes/dialogBox/okaybtn");
    EXPECT_TRUE(dialog().visible()) << "the OK button answers a press, not a click";
    EXPECT_EQ(permission().requests.size(), 1u);

    pressOk();
    EXPECT_FALSE(dialog().visible());
    ASSERT_EQ(permission().waiting(), 1) << "one press, one request, though both toolbars listen";
    EXPECT_EQ(permission().requests.back(), landscape().filelandscape()) << "the toolbar on screen asks";
    permission().answer(PermissionStatus::Denied);
    EXPECT_TRUE(dialog().visible()) << "refused again, asked again";

    app.click("Settingboxes/dialogBox/okaybtn");  // a real press and release
    EXPECT_FALSE(dialog().visible());
    ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
    EXPECT_EQ(gallery().added.size(), 1u);
    EXPECT_EQ(clicks(), before) << "neither the save button nor OK clicks";
}

// Exactly one toolbar may react to a press both listen for. When both are visible, the portrait
// one asks.
TEST_F(Save, TheOkPressIsAnsweredByTheOneToolbarOnScreen) {
    struct Case {
        const char* name;
        bool portraitShown, landscapeShown;
        bool portraitAsks;
    };
    for (const Case& c :
         {Case{"portrait shown", true, false, true}, Case{"landscape shown", false, true, false},
          Case{"both shown, before a layout", true, true, true}}) {
        SCOPED_TRACE(c.name);
        app.root().Panels3->setVisible(c.portraitShown);
        app.root().Panels3landscape->setVisible(c.landscapeShown);
        dialog().setVisible(true);
        // Cleared so that entry 0 is the request of this case's press. The gallery is not cleared,
        // hence three pictures at the end.
        permission().requests.clear();
        pressOk();
        EXPECT_FALSE(dialog().visible());
        ASSERT_EQ(permission().requests.size(), 1u);
        EXPECT_EQ(permission().requests[0],
                  c.portraitAsks ? static_cast<const platform::FileReference*>(portrait().file())
                                 : landscape().filelandscape());
        // Answering in each round keeps a waiting request from being counted in the next case.
        ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
    }
    EXPECT_EQ(gallery().added.size(), 3u) << "one picture per press";
}

// A request that fails at once leaves nothing to answer, so it must neither open the dialog nor
// reach the gallery. The second half starts from an open dialog, which the press still closes.
TEST_F(Save, ARequestThatFailsAtOnceLogsAndDoesNothingElse) {
    permission().failRequests = true;
    app.click(kLandscapeSave);
    EXPECT_EQ(log().count("request error..."), 1);
    EXPECT_EQ(permission().waiting(), 0);
    EXPECT_FALSE(dialog().visible());

    dialog().setVisible(true);  // as a refusal left it
    pressOk();
    EXPECT_EQ(log().count("request error..."), 2);
    EXPECT_FALSE(dialog().visible()) << "the press has hidden it before the request failed";
    EXPECT_EQ(gallery().added.size(), 0u);
    EXPECT_EQ(gallery().supportQueries, 0);
}

// The refusal comes after the grant, so this checks that the watermark, the strips and the tick
// are left as they were for both toolbars.
TEST_F(Save, AGalleryThatTakesNoImagesLogsAndLeavesTheScreenAsItWas) {
    gallery().supported = false;
    struct Case {
        Mode mode;
        const char* button;
        const char* tick;
    };
    for (const Case& c : {Case{Mode::Square, kPortraitSave, "Panels3/checkMark"},
                          Case{Mode::Wide, kLandscapeSave, "Panels3landscape/checkMarklandscape"}}) {
        SCOPED_TRACE(c.button);
        c.mode == Mode::Square ? layOut(Mode::Square, 1000, 1000) : layOut(Mode::Wide, 1600, 1000);
        // Drops the lines logged during set-up, since the check below wants the whole log to be
        // one line.
        log().lines.clear();
        saveGranted(c.button);
        EXPECT_EQ(log().lines, std::vector<std::string>{"not supported."});
        EXPECT_EQ(gallery().added.size(), 0u);
        EXPECT_FALSE(watermarkShown());
        bool portrait = c.mode == Mode::Square;
        EXPECT_EQ(app.root().Panels1->visible(), portrait);
        EXPECT_EQ(app.root().Panels3->visible(), portrait);
        EXPECT_FALSE(tick(c.tick).visible()) << "no tick";
        EXPECT_FALSE(tick(c.tick).isPlaying());
    }
}

// At 12 frames a second, 990 ms is 11.88 frames, so the clip is on frame 12; at 1010 ms it is
// 12.12 frames, so on frame 13, where it hides.
TEST_F(Save, TheTickShowsAndPlaysFromFrameOneThenHidesOnThirteenAndStopsOnOne) {
    stage::Clip& mark = tick("Panels3landscape/checkMarklandscape");
    saveGranted(kLandscapeSave);
    EXPECT_TRUE(mark.visible());
    EXPECT_TRUE(mark.isPlaying());
    EXPECT_EQ(mark.currentFrame(), 1);
    EXPECT_FALSE(tick("Panels3/checkMark").visible()) << "only the saving toolbar's tick";

    app.advance(990);  // 12 frames a second
    EXPECT_EQ(mark.currentFrame(), 12);
    EXPECT_TRUE(mark.visible());
    app.advance(20);
    EXPECT_EQ(mark.currentFrame(), 13);
    EXPECT_FALSE(mark.visible());
    EXPECT_TRUE(mark.isPlaying()) << "it plays on, hidden, to its last frame";
    // Advances by what is left of one full run, plus 1 ms to cross the last frame boundary. If the
    // clip had 24 frames, that would be 2000 - 1010 + 1 = 991 ms.
    app.advance(1000.0 / 12 * mark.totalFrames() - 1010 + 1);
    EXPECT_EQ(mark.currentFrame(), 1);
    EXPECT_FALSE(mark.isPlaying());
    EXPECT_FALSE(mark.visible());
}

// After 400 ms the tick is on frame 5. The further 610 ms make 1010 in all and reach frame 13; a
// tick restarted by the second save would only be on frame 8.
TEST_F(Save, ASaveWhileTheTickPlaysShowsItAndLetsItPlayOn) {
    stage::Clip& mark = tick("Panels3landscape/checkMarklandscape");
    saveGranted(kLandscapeSave);
    app.advance(400);
    const int frame = mark.currentFrame();
    ASSERT_GT(frame, 1);
    saveGranted(kLandscapeSave);
    EXPECT_EQ(gallery().added.size(), 2u);
    EXPECT_EQ(mark.currentFrame(), frame) << "not started again";
    EXPECT_TRUE(mark.isPlaying());
    app.advance(1000 - 400 + 10);
    EXPECT_EQ(mark.currentFrame(), 13);
    EXPECT_FALSE(mark.visible());
}

// The picture of each layout: exactly which part of the screen it holds, hence its size.
TEST_F(Save, EachLayoutsPictureIsItsPartOfTheScreen) {
    struct Case {
        const char* name;
        Mode mode;
        int w, h;
        double panelArea;
        stage::Rect cut;  // the picture's part of the screen
    };
    const Case cases[] = {
        // The avatar, 700 wide at x = -50, is wider than the window: the band at its height.
        {"narrow, avatar wider than the window", Mode::Narrow, 600, 1000, 300, {0, 0, 600, 700}},
        // The avatar, 400 wide at x = 100, is narrower: the band still spans the window, with
        // the stage colour the screen shows beside the avatar.
        {"narrow, avatar narrower than the window", Mode::Narrow, 600, 1000, 600, {0, 0, 600, 400}},
        // The avatar, 650 wide at x = 25, lies under the tab strip and the toolbar, which are not
        // in the picture.
        {"square", Mode::Square, 700, 1000, 0, {25, 0, 650, 650}},
        {"wide", Mode::Wide, 1800, 1000, 0, {180, 0, 1000, 1000}},
    };
    // The cases share one app, so each lays out again and empties the gallery, which makes image 0
    // the picture of the current case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOut(c.mode, c.w, c.h, c.panelArea);
        gallery().added.clear();
        const bool byPortrait = c.mode != Mode::Wide;
        // The expected frame is drawn before the save, so the tick that this save brings up cannot
        // be in it.
        render::Image screen = screenAsCaptured(byPortrait);
        saveGranted(byPortrait ? kPortraitSave : kLandscapeSave);
        ASSERT_EQ(gallery().added.size(), 1u);
        const render::Image& picture = gallery().image(0);
        EXPECT_EQ(picture.width(), c.cut.width);
        EXPECT_EQ(picture.height(), c.cut.height);
        EXPECT_EQ(firstDifference(picture, render::copyRect(screen, c.cut)), "");

        EXPECT_FALSE(watermarkShown());
        EXPECT_EQ(app.root().Panels1->visible(), byPortrait) << "the portrait strips are shown again";
        EXPECT_EQ(app.root().Panels3->visible(), byPortrait);
    }
}

// The expected frame is taken with the settings box open but before the dialog appears. The match
// therefore shows that a grant hides the dialog before the capture, without an OK press.
TEST_F(Save, WhatIsOverTheAvatarIsInThePictureButThePermissionDialogIsNot) {
    app.click("Panels3landscape/Settingbuttonlandscape");
    ASSERT_TRUE(app.find("Settingboxes/Settingbox")->visible());
    render::Image screen = screenAsCaptured(false);

    app.click(kLandscapeSave);
    permission().answer(PermissionStatus::Denied);
    ASSERT_TRUE(dialog().visible());
    app.click(kLandscapeSave);  // asked again while the dialog is open
    ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
    EXPECT_FALSE(dialog().visible());
    ASSERT_EQ(gallery().added.size(), 1u);
    EXPECT_EQ(firstDifference(gallery().image(0), render::copyRect(screen, {80, 0, 1000, 1000})), "");
}

// Moved down by 100, the avatar's rectangle covers rows 100 to 1099, and the last 100 of them lie
// below the window. The expected image is therefore rendered 1100 high.
TEST_F(Save, PartsOfTheAvatarsRectangleBeyondTheWindowShowTheAvatarAsATallerWindowWould) {
    app.root().Character->setY(100);
    render::Image taller = screenAsCaptured(false, 1100);
    saveGranted(kLandscapeSave);
    const render::Image& picture = gallery().image(0);
    ASSERT_EQ(picture.height(), 1000);
    EXPECT_EQ(firstDifference(picture, render::copyRect(taller, {80, 100, 1000, 1000})), "");
}

// Splits the save where saveGranted does not: after the answer the picture is with the gallery,
// but the tick waits for the result that the next advance delivers.
TEST_F(Save, TheTickWaitsForThePictureToBeOnDiskAndAFailedWriteSaysWhereAndWhy) {
    stage::Clip& mark = tick("Panels3landscape/checkMarklandscape");
    EXPECT_FALSE(notSaved().visible()) << "hidden at editor start";
    app.click(kLandscapeSave);
    permission().answer(PermissionStatus::Granted);
    EXPECT_FALSE(mark.visible()) << "not before the gallery says the picture is written";
    app.advance(0);
    EXPECT_TRUE(mark.visible());
    // Long enough for the first tick to pass frame 13 and hide, so that a visible mark after the
    // next save could only come from that save.
    app.advance(2000);

    const int before = clicks();
    gallery().writeFails =
        platform::SaveProblem{"/home/tester/Pictures/Facewright", "No space left on device"};
    saveGranted(kLandscapeSave);
    EXPECT_FALSE(mark.visible()) << "no tick for a picture that is not on disk";
    EXPECT_TRUE(notSaved().visible());
    EXPECT_EQ(detailsIn(notSaved()), 1u);
    EXPECT_EQ(lastWords(),
              "It could not be written in /home/tester/Pictures/Facewright.\nNo space left on device.");
    app.click("Settingboxes/notSavedBox/okaybtn");
    EXPECT_FALSE(notSaved().visible());
    EXPECT_EQ(clicks(), before) << "nothing on the save path clicks";

    // The write problem is still set, so this save fails too, and its words must replace the
    // earlier ones instead of joining them.
    saveGranted(kLandscapeSave);
    EXPECT_EQ(detailsIn(notSaved()), 1u) << "the words of the last failure only";
}

// Covers a problem with a folder, one without a folder and none at all. The last case follows two
// that had words, so it also shows that old words are taken out of the dialog.
TEST_F(Save, ThePermissionDialogNamesTheFolderItCannotWriteAndWhy) {
    struct Case {
        std::optional<platform::SaveProblem> problem;
        std::size_t drawings;
        std::string words;
    };
    const Case cases[] = {
        {platform::SaveProblem{"/home/tester/Pictures/Facewright", "Read-only file system"}, 1,
         "Facewright cannot write in /home/tester/Pictures/Facewright.\nRead-only file system."},
        {platform::SaveProblem{"", "No home folder is known"}, 1,
         "Facewright has nowhere to save pictures.\nNo home folder is known."},
        {std::nullopt, 0, ""},  // a refusal the gallery cannot explain: the artwork's words alone
    };
    for (const Case& c : cases) {
        // Without this, the case with no words would find the text of the case before it.
        app.fakes().capture.texts.clear();
        gallery().problem = c.problem;
        app.click(kLandscapeSave);
        permission().answer(PermissionStatus::Denied);
        ASSERT_TRUE(dialog().visible());
        EXPECT_EQ(detailsIn(dialog()), c.drawings) << c.words;
        EXPECT_EQ(lastWords(), c.words);
        pressOk();
        EXPECT_FALSE(dialog().visible());
        // Settles the request that the OK press made and lets the save finish, so the next case
        // starts with nothing waiting.
        permission().answer(PermissionStatus::Granted);
        app.advance(0);
    }
}

// The opened link shows that the click reached the settings panel and not the dialog under it.
// Closing the panel must leave the dialog open and its button within reach of a real click.
TEST_F(Save, TheSettingsPanelOpenedOverThePermissionDialogIsOnTop) {
    app.click(kLandscapeSave);
    permission().answer(PermissionStatus::Denied);
    app.click("Panels3landscape/Settingbuttonlandscape");
    // The first credits link lies wholly where the dialog is.
    app.click("Settingboxes/Settingbox/creditsbutton3");
    EXPECT_EQ(app.fakes().urls.opened.size(), 1u);
    app.click("Settingboxes/Settingbox/closesettings");
    EXPECT_FALSE(app.find("Settingboxes/Settingbox")->visible());
    app.click("Settingboxes/dialogBox/okaybtn");
    EXPECT_FALSE(dialog().visible());
}

// Each order of opening: the box opened last is on top, and its buttons can be pressed.
TEST_F(Save, ThePermissionDialogAndTheConfirmationBoxNeverHideEachOthersButtons) {
    auto openDialog = [&] {
        app.click(kLandscapeSave);
        permission().answer(PermissionStatus::Denied);
    };
    auto openConfirmation = [&] { app.click("Panels3landscape/Clearbuttonlandscape"); };
    auto* boxes = dynamic_cast<stage::Container*>(app.find("Settingboxes"));
    stage::DisplayObject& confirmation = *app.find("Settingboxes/areyousurebox");
    // The second round starts from the stacking order the first one left, so a box must come to
    // the top each time it opens, not just the first time.
    for (int round = 0; round < 2; ++round) {
        openDialog();
        openConfirmation();
        ASSERT_TRUE(dialog().visible() && confirmation.visible());
        // A higher child index is drawn later, so it means the box is on top.
        EXPECT_GT(boxes->childIndex(&confirmation), boxes->childIndex(&dialog()));
        app.click("Settingboxes/areyousurebox/areyousureboxno");
        EXPECT_FALSE(confirmation.visible());

        openConfirmation();
        pressOk();
        openDialog();
        EXPECT_GT(boxes->childIndex(&dialog()), boxes->childIndex(&confirmation));
        app.click("Settingboxes/dialogBox/okaybtn");  // a real press through hit testing
        EXPECT_FALSE(dialog().visible());
        app.click("Settingboxes/areyousurebox/areyousureboxno");
        EXPECT_FALSE(confirmation.visible());
        // Denying the request made by the OK press brings the dialog back; the press after it
        // hides it again, so the next round begins with both boxes closed.
        permission().answer(PermissionStatus::Denied);
        pressOk();
    }
}

// Here the app's own layout runs, after a resize and 300 ms, instead of layOut. The portrait
// toolbar starts the save but the landscape layout is showing when the grant comes, so the capture
// must not end by showing the portrait strip and toolbar.
TEST_F(Save, ASaveThatWaitsForPermissionAcrossALayoutChangeEndsInTheNewLayout) {
    app.resize(1080, 1920);
    app.advance(300);
    ASSERT_TRUE(app.root().Panels3->visible());
    app.click(kPortraitSave);
    app.resize(1442, 1000);
    app.advance(300);
    ASSERT_TRUE(app.root().Panels3landscape->visible());
    ASSERT_EQ(permission().answer(PermissionStatus::Granted), 1);
    app.advance(0);
    ASSERT_EQ(gallery().added.size(), 1u);
    auto& root = app.root();
    EXPECT_FALSE(root.Panels1->visible());
    EXPECT_FALSE(root.Panels3->visible());
    EXPECT_TRUE(root.Panels1landscape->visible());
    EXPECT_TRUE(root.Panels3landscape->visible());
    EXPECT_FALSE(watermarkShown());
}

}  // namespace
}  // namespace fw::testing
