/*
 * Checks the editor's start state, settings panel, links, exit button, sound toggles and reaction
 * to window focus. The fixture enters the editor before each test, which already plays one click
 * and starts the music, so click counts begin at 1. The tests press buttons by path and then read
 * the recorded plays, whose channels still report their current volume. Muting works through those
 * volumes: a silenced sound is still played, and the toggles decide what regains its volume when
 * focus returns.
 */
#include <gtest/gtest.h>

#include "AppHarness.h"
#include "platform/WebLinks.h"

namespace fw::testing {
namespace {

constexpr const char* kClick = "_1Mainbuttons";
constexpr const char* kMusic = "_2FuzzballParade";

// An app that has passed the gate and opened the editor.
class Editor : public ::testing::Test {
  protected:
    // With the choice already stored there is no dialog to pass, so one click is enough. A failed
    // assertion here makes GoogleTest skip the test body, so no test runs on the title screen by
    // mistake.
    void SetUp() override {
        app.click("Firstassets/Firstbutton");
        ASSERT_EQ(app.root().currentFrame(), 2);
    }
    int clicks() { return app.fakes().audio.playsOf(kClick); }
    // Searches from the newest play backwards and reads the channel's volume as it is now, not as
    // it was at the start. The -1 for no click at all cannot be mistaken for silence, which is 0.
    double lastClickVolume() {
        for (auto it = app.fakes().audio.plays.rbegin(); it != app.fakes().audio.plays.rend(); ++it) {
            if (it->asset == kClick)
                return it->channel->volume();
        }
        return -1;
    }
    // A reference has no empty value, so a missing play is thrown; GoogleTest reports the
    // exception as a failure of that test.
    const FakeAudio::Play& music() {
        for (auto& p : app.fakes().audio.plays) {
            if (p.asset == kMusic)
                return p;
        }
        throw std::runtime_error("no music");
    }
    stage::Clip& toggle(const char* name) {
        return dynamic_cast<stage::Clip&>(*app.find(std::string("Settingboxes/Settingbox/") + name));
    }
    // Pressing this button makes a click of its own, so the count is 2 after the first call. It
    // also toggles, so a second call would close the panel again.
    void openSettings() { app.click("Panels3landscape/Settingbuttonlandscape"); }

    AppHarness app{1600, 1000, 1};
};

TEST_F(Editor, SetUpLeavesTheStartState) {
    auto& root = app.root();
    for (const char* hair : {"Hairfront1", "Hairfront2", "Hairback1", "Hairback2"})
        EXPECT_EQ(root.GetVariant(hair), 2) << hair;
    for (const char* dark : {"Eyebrow", "Makeup1", "Makeup2"}) {
        EXPECT_EQ(root.avatar().child(dark).colorTransform(), stage::ColorTransform::nearBlack()) << dark;
    }
    EXPECT_EQ(root.GetVariant("Face"), 1);
    EXPECT_TRUE(root.avatar().child("Face").colorTransform().isIdentity());
    EXPECT_FALSE(root.GetLayerVisible("Watermark"));
    EXPECT_TRUE(root.GetLayerVisible("Mouth2"));
    for (const char* hidden :
         {"Settingboxes/Settingbox", "Settingboxes/areyousurebox", "Settingboxes/dialogBox",
          "Panels3/checkMark", "Panels3landscape/checkMarklandscape", "Panels3/Savepicbuttonfalse",
          "Panels3landscape/Savepicbuttonlandscapefalse"}) {
        EXPECT_FALSE(app.find(hidden)->visible()) << hidden;
    }
    EXPECT_EQ(app.stage().color(), 0xF7B267u);

    EXPECT_EQ(clicks(), 1) << "entering the editor makes one click";
    EXPECT_DOUBLE_EQ(lastClickVolume(), 0.7);
    EXPECT_EQ(app.fakes().audio.playsOf(kMusic), 1);
    EXPECT_EQ(music().loops, 9999);
    EXPECT_EQ(music().startMs, 0);
    EXPECT_DOUBLE_EQ(music().channel->volume(), 0.7);
    // Frame 1 is the look of a toggle that is on and frame 2 of one that is off; both start on.
    EXPECT_EQ(toggle("Togglemusic").currentFrame(), 1);
    EXPECT_EQ(toggle("Togglesound").currentFrame(), 1);
}

TEST_F(Editor, SettingsButtonsOfBothToolbarsToggleThePanelWithAClickAndCloseDoesNot) {
    auto* panel = app.find("Settingboxes/Settingbox");
    openSettings();
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(clicks(), 2);
    // The portrait toolbar is hidden in this wide window; its handler is the same one.
    app.find("Panels3")->setVisible(true);
    app.find("Panels3landscape")->setVisible(false);
    app.click("Panels3/Settingbutton");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(clicks(), 3);
    // The wide toolbar is put back because openSettings() presses the button on that one.
    app.find("Panels3")->setVisible(false);
    app.find("Panels3landscape")->setVisible(true);

    openSettings();
    app.click("Settingboxes/Settingbox/closesettings");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(clicks(), 4) << "closing makes no click";
}

TEST_F(Editor, CreditsLinksOpenTheirPagesWithoutAClick) {
    openSettings();
    // Taken after the panel is opened, so that the click made by opening it is not charged to the
    // links.
    int before = clicks();
    app.click("Settingboxes/Settingbox/creditsbutton3");
    app.click("Settingboxes/Settingbox/creditsbutton4");
    app.click("Settingboxes/Settingbox/creditsbutton5");
    EXPECT_EQ(app.fakes().urls.opened,
              (std::vector<std::string>{std::string(platform::web::soundEffectsSource),
                                        std::string(platform::web::musicSource),
                                        std::string(platform::web::licenceDeed)}));
    EXPECT_EQ(clicks(), before);
}

TEST_F(Editor, ExitQuitsWithoutAClick) {
    openSettings();
    int before = clicks();
    app.click("Settingboxes/Settingbox/Exitgamebutton");
    EXPECT_EQ(app.fakes().app.quits, 1);
    EXPECT_EQ(clicks(), before);
}

TEST_F(Editor, MusicToggleMutesAndRestoresWithAClickEachWay) {
    openSettings();
    app.click("Settingboxes/Settingbox/Togglemusic");
    // Muting only lowers the volume of the channel that is already playing, so the music goes on
    // unheard and needs no second play when it is switched back on.
    EXPECT_DOUBLE_EQ(music().channel->volume(), 0);
    EXPECT_EQ(toggle("Togglemusic").currentFrame(), 2);
    // One click from entry, one from opening the settings and one from this toggle.
    EXPECT_EQ(clicks(), 3);
    app.click("Settingboxes/Settingbox/Togglemusic");
    EXPECT_DOUBLE_EQ(music().channel->volume(), 0.7);
    EXPECT_EQ(toggle("Togglemusic").currentFrame(), 1);
    EXPECT_EQ(clicks(), 4);
    EXPECT_EQ(app.fakes().audio.playsOf(kMusic), 1) << "the music is never restarted";
}

TEST_F(Editor, EffectsOffSilencesTheLastClickAndEveryLaterOneAndOnClicksOnce) {
    openSettings();
    // The newest play at this point is the click made by opening the settings. Its channel is kept
    // so that it can still be read after later plays are recorded.
    auto lastClick = app.fakes().audio.plays.back().channel;
    app.click("Settingboxes/Settingbox/Togglesound");
    EXPECT_DOUBLE_EQ(lastClick->volume(), 0) << "a click still sounding falls silent";
    EXPECT_EQ(clicks(), 2) << "switching off makes no click";
    EXPECT_EQ(toggle("Togglesound").currentFrame(), 2);

    app.click("Panels3landscape/Settingbuttonlandscape");  // a later click of any handler is silent
    EXPECT_DOUBLE_EQ(lastClickVolume(), 0);
    // The starting volume is checked apart from the current one: a click started at 0.7 and turned
    // down at once would pass the check above but could still be heard briefly.
    EXPECT_DOUBLE_EQ(app.fakes().audio.plays.back().startVolume, 0) << "silent from its first sample";
    // The click before this one closed the panel; this one opens it again so that the toggle
    // inside can be pressed.
    app.click("Panels3landscape/Settingbuttonlandscape");

    app.click("Settingboxes/Settingbox/Togglesound");
    EXPECT_EQ(toggle("Togglesound").currentFrame(), 1);
    EXPECT_DOUBLE_EQ(lastClickVolume(), 0.7) << "switching on clicks once, heard";
}

TEST_F(Editor, FocusMutesBothAndRestoresFromTheToggles) {
    openSettings();
    // One sound is off and the other on before focus is lost, so that a return which simply
    // restored both, or neither, would fail.
    app.click("Settingboxes/Settingbox/Togglemusic");  // music off, effects on
    app.focus(false);
    EXPECT_DOUBLE_EQ(music().channel->volume(), 0);
    app.click("Panels3landscape/Settingbuttonlandscape");
    EXPECT_DOUBLE_EQ(lastClickVolume(), 0) << "a click without focus is silent";
    EXPECT_EQ(toggle("Togglemusic").currentFrame(), 2) << "the looks stay while unfocused";

    app.focus(true);
    // Focus alone does not bring the music back: its toggle is still off, while the effects, still
    // on, are heard again below.
    EXPECT_DOUBLE_EQ(music().channel->volume(), 0);
    EXPECT_EQ(toggle("Togglemusic").currentFrame(), 2);
    EXPECT_EQ(toggle("Togglesound").currentFrame(), 1);
    app.click("Panels3landscape/Settingbuttonlandscape");
    EXPECT_DOUBLE_EQ(lastClickVolume(), 0.7);
}

TEST_F(Editor, HandlersStillWorkWhenNoSoundCanPlay) {
    // Set only after the fixture has entered the editor, so the entry sounds were played and just
    // the later ones fail.
    app.fakes().audio.failPlays = true;
    openSettings();
    EXPECT_TRUE(app.find("Settingboxes/Settingbox")->visible());
    app.click("Settingboxes/Settingbox/Togglesound");
    // Switching back on is the step that wants a click; the toggle must return to frame 1 even
    // though that click cannot play.
    app.click("Settingboxes/Settingbox/Togglesound");
    EXPECT_EQ(toggle("Togglesound").currentFrame(), 1);
}

// Uses its own app rather than the fixture, which would already have entered the editor and played
// sounds.
TEST(EditorFocus, TitleScreenFocusChangesTouchNoAudio) {
    AppHarness app(1600, 1000, 1);
    app.focus(false);
    app.focus(true);
    EXPECT_TRUE(app.fakes().audio.plays.empty());
    // Checking loads as well as plays catches a focus handler that prepares a sound without
    // starting it.
    EXPECT_TRUE(app.fakes().audio.loaded.empty());
}

}  // namespace
}  // namespace fw::testing
