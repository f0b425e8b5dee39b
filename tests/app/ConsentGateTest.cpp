/*
 * Drives the app from its title screen through the consent dialog to the editor, with fakes
 * standing in for adverts, storage, links and log. A test answers the consent question through the
 * advert fake, clicks buttons by path, then reads the fakes and the root's frame to see how far
 * the app got. The order of answer and click matters: until the answer arrives, the start button
 * does not open the editor. Further tests cover the advert retry timer, the title's fit to the
 * window and the thresholds of the layout modes.
 */
#include <gtest/gtest.h>

#include "AppHarness.h"
#include "platform/WebLinks.h"

namespace fw::testing {
namespace {

constexpr const char* kStore = "FacewrightGDPR";

// GoogleTest builds a new fixture for each test, so the app starts again with no stored choice and
// the consent question still unanswered.
class ConsentGate : public ::testing::Test {
  protected:
    bool dialogShown() { return app.find("GDPR_Menu")->visible(); }
    bool inEditor() { return app.root().currentFrame() == 2; }
    // Opting out is stored as 0, so a missing key must come back as nullopt; returning 0 for both
    // would hide a choice that was never written.
    std::optional<int> stored() {
        auto& values = app.fakes().stores.data[kStore];
        auto it = values.find("consentPicked");
        return it == values.end() ? std::nullopt : std::optional<int>(it->second);
    }
    AppHarness app;
};

TEST_F(ConsentGate, FirstLaunchWhereConsentIsRequired) {
    EXPECT_EQ(app.fakes().ads.asks, 1);
    EXPECT_FALSE(dialogShown()) << "asking: no dialog until the service answers";
    app.fakes().ads.answer(true);
    EXPECT_TRUE(dialogShown());

    app.dispatchClick("Firstassets/Firstbutton");  // the dialog covers it
    EXPECT_FALSE(inEditor()) << "start does nothing while consent is needed";
    // Zero queries show that the refused click stopped before the advert step, not merely before
    // the frame change.
    EXPECT_EQ(app.fakes().ads.readyQueries, 0);

    app.click("GDPR_Menu/privacyPolicy_Btn");
    EXPECT_EQ(app.fakes().urls.opened, (std::vector<std::string>{std::string(platform::web::privacyPolicy)}));
    EXPECT_TRUE(dialogShown());

    app.click("GDPR_Menu/optIn_Btn");
    EXPECT_EQ(app.fakes().ads.optIns, 1);
    EXPECT_EQ(stored(), 1);
    EXPECT_FALSE(dialogShown());

    // The advert has to be ready before the click: the editor's first try happens on entry, and a
    // failed one would log a line and put the showing off to a later try.
    app.fakes().ads.adReady = true;
    app.click("Firstassets/Firstbutton");
    EXPECT_TRUE(inEditor());
    EXPECT_EQ(app.fakes().ads.shown, 1);
    EXPECT_EQ(app.fakes().log.count("Inters Not Ready"), 0);
}

TEST_F(ConsentGate, OptingOutIsStoredAsZeroAndStillOpensTheEditor) {
    app.fakes().ads.answer(true);
    app.click("GDPR_Menu/optOut_Btn");
    EXPECT_EQ(app.fakes().ads.optOuts, 1);
    EXPECT_EQ(stored(), 0);
    app.click("Firstassets/Firstbutton");
    EXPECT_TRUE(inEditor());
}

TEST_F(ConsentGate, ConsentNotRequiredStoresNothingAndThePrivacyButtonOpensThePage) {
    app.fakes().ads.answer(false);
    EXPECT_FALSE(dialogShown());
    app.click("Firstassets/privacyPolicyInGame_Btn");
    EXPECT_EQ(app.fakes().urls.opened, (std::vector<std::string>{std::string(platform::web::privacyPolicy)}));
    EXPECT_FALSE(dialogShown());
    app.click("Firstassets/Linkbutton2");
    EXPECT_EQ(app.fakes().urls.opened.back(), platform::web::homePage);
    app.click("Firstassets/Firstbutton");
    EXPECT_TRUE(inEditor());
    // Going on to the editor must not write a choice either, so this count is read last.
    EXPECT_EQ(app.fakes().stores.writes, 0);
}

TEST(ConsentGateStored, AStoredChoiceSkipsTheQuestionAndThePrivacyButtonReopensTheDialog) {
    // Both values are tried because a stored 0 is a choice too; code that tested the value instead
    // of its presence would ask again after an opt-out.
    for (int choice : {0, 1}) {
        AppHarness app(1600, 1000, choice);
        EXPECT_EQ(app.fakes().ads.asks, 0);
        EXPECT_FALSE(app.find("GDPR_Menu")->visible());
        app.click("Firstassets/privacyPolicyInGame_Btn");
        EXPECT_TRUE(app.find("GDPR_Menu")->visible());
        EXPECT_TRUE(app.fakes().urls.opened.empty());
        // Only the pass that starts from 0 proves the replacement, as the other one writes 1 over
        // 1.
        app.click("GDPR_Menu/optIn_Btn");
        EXPECT_EQ(app.fakes().stores.data[kStore]["consentPicked"], 1)
            << "a new choice replaces the stored one";
        app.click("Firstassets/Firstbutton");
        EXPECT_EQ(app.root().currentFrame(), 2);
    }
}

TEST_F(ConsentGate, StartBeforeTheAnswerDoesNothingButStopsTheTitleFollowingResizes) {
    auto* title = app.find("Firstassets");
    app.click("Firstassets/Firstbutton");
    EXPECT_FALSE(inEditor());
    // An empty log shows that the early click did not reach the advert step, which logs a line
    // when no advert is ready.
    EXPECT_TRUE(app.fakes().log.lines.empty());
    // The transform is copied by value, so the resize below cannot change what it is compared
    // with.
    stage::Affine before = title->transform();
    app.resize(700, 1000);
    EXPECT_EQ(title->transform(), before) << "the title no longer follows the window";

    // The early click must not use the button up: once the answer is in, a second click still
    // opens the editor.
    app.fakes().ads.answer(false);
    app.click("Firstassets/Firstbutton");
    EXPECT_TRUE(inEditor());
}

TEST_F(ConsentGate, WithoutAnAdvertTheEditorOpensAndTheRootRetriesEvery600Ms) {
    app.fakes().ads.answer(false);
    app.click("Firstassets/Firstbutton");
    EXPECT_TRUE(inEditor());
    EXPECT_EQ(app.fakes().log.count("Inters Not Ready"), 1);
    int clicksAtEntry = app.fakes().audio.playsOf("_1Mainbuttons");

    // Tries at 0, 600, 1200 ms, and none between.
    app.advance(599);
    // The one query so far was made by the click itself at 0 ms; 599 ms is the last moment before
    // the second.
    EXPECT_EQ(app.fakes().ads.readyQueries, 1);
    app.advance(1);
    EXPECT_EQ(app.fakes().ads.readyQueries, 2);
    app.advance(600);
    EXPECT_EQ(app.fakes().ads.readyQueries, 3);
    EXPECT_EQ(app.fakes().log.count("Inters Not Ready"), 3);
    EXPECT_EQ(app.fakes().audio.playsOf("_1Mainbuttons"), clicksAtEntry) << "the editor set-up ran once";

    // An advert that becomes ready is shown at the next try, and the tries end.
    app.advance(200);
    // The clock stands at 1200 + 200 = 1400 ms here, so the next try falls 400 ms later, at 1800
    // ms, as the fourth query. The 5000 ms that follow would hold eight more tries if the timer
    // were still running.
    app.fakes().ads.adReady = true;
    app.advance(400);
    EXPECT_EQ(app.fakes().ads.shown, 1);
    app.advance(5000);
    EXPECT_EQ(app.fakes().ads.readyQueries, 4);
    EXPECT_EQ(app.fakes().ads.shown, 1);
}

// A 0 marks the side that the case does not fix; the test then checks the other side against the
// window.
struct TitleCase {
    int width, height;
    double expectWidth, expectHeight;
};

TEST(TitleLayout, NarrowWindowsFitTheWidthOthersTheHeight) {
    // 720 x 1000 is just below 0.7207 of the height: the first case.
    for (TitleCase c :
         {TitleCase{720, 1000, 720, 0}, TitleCase{1600, 1000, 0, 1000}, TitleCase{600, 1200, 600, 0}}) {
        AppHarness app(c.width, c.height);
        for (const char* name : {"Firstassets", "GDPR_Menu"}) {
            auto* clip = app.find(name);
            if (c.expectWidth > 0) {
                EXPECT_NEAR(clip->width(), c.expectWidth, 1e-6) << name;
            } else {
                EXPECT_NEAR(clip->height(), c.expectHeight, 1e-6) << name;
            }
            // Equal scales on both axes keep the clip undistorted, which is why checking one side
            // of it is enough.
            EXPECT_DOUBLE_EQ(clip->scaleX(), clip->scaleY()) << name;
            EXPECT_NEAR(clip->x(), (c.width - clip->width()) / 2, 1e-6) << name;
            EXPECT_NEAR(clip->y(), (c.height - clip->height()) / 2, 1e-6) << name;
        }
    }
}

// The cases sit on both sides of each limit: a ratio of 1.441 is not yet wide and 1.442 is, while
// 0.7 exactly is not narrow and 0.699 is.
TEST(LayoutTests, AreStrictAtTheirThresholds) {
    EXPECT_FALSE(app::AppRoot::IsWideLayout(1441, 1000));
    EXPECT_TRUE(app::AppRoot::IsWideLayout(1442, 1000));
    EXPECT_FALSE(app::AppRoot::IsNarrowLayout(700, 1000));
    EXPECT_TRUE(app::AppRoot::IsNarrowLayout(699, 1000));
}

}  // namespace
}  // namespace fw::testing
