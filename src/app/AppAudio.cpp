/*
 * Plays the click effect and the looping music, and keeps their volumes in step with the settings
 * toggles and with the app being activated or deactivated. Each sound has a channel, a transform
 * that holds the wanted volume, and an on/off state; handlers change the transform first and then
 * push it to the channel with applyTo. startAudio has to run before the handlers, because
 * PlayClickSound uses the loaded effect without a check.
 */
#include "app/AppRoot.h"
#include "app/ShowOnTop.h"
#include "stage/Stage.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

namespace {
constexpr double kVolumeOn = 0.7;
constexpr int kMusicLoops = 9999;
constexpr int kOn = 1;
constexpr int kOff = 2;
}  // namespace

void AppRoot::PlayClickSound() {
    // Started at the effects volume, so a click while the effects are off is silent throughout.
    channel2 = mySound3->play(0, 1, stmusic.volume);
    // channel2 now holds the newest click only, so later volume changes no longer reach an earlier
    // one.
    applyTo(channel2, stmusic);
}

void AppRoot::startAudio() {
    mySound3 = services_.audio->load("_1Mainbuttons");
    channel2 = mySound3->play();
    // With no channel the transform starts from 1.0; either way the next line sets the volume to
    // 0.7.
    stmusic = SoundTransform{channel2 ? channel2->volume() : 1.0};
    stmusic.volume = kVolumeOn;
    applyTo(channel2, stmusic);

    mySound = services_.audio->load("_2FuzzballParade");
    channel = mySound->play(0, kMusicLoops);
    st = SoundTransform{channel ? channel->volume() : 1.0};
    st.volume = kVolumeOn;
    applyTo(channel, st);

    Togglesoundstate = kOn;
    Togglemusicstate = kOn;
}

void AppRoot::wireSettingsControls() {
    togglemusic_->setUseHandCursor(true);
    togglemusic_->addEventListener(EventType::Click,
                                   listener(this, "TogglemusicClick", &AppRoot::TogglemusicClick));
    togglesound_->setUseHandCursor(true);
    togglesound_->addEventListener(EventType::Click,
                                   listener(this, "TogglesoundClick", &AppRoot::TogglesoundClick));

    // OnActivate moves both toggle clips, so these listeners are added only after EditorSetup has
    // bound them.
    stage()->addEventListener(EventType::Activate, listener(this, "OnActivate", &AppRoot::OnActivate));
    stage()->addEventListener(EventType::Deactivate, listener(this, "OnDeactivate", &AppRoot::OnDeactivate));
}

void AppRoot::TogglemusicClick(stage::Event&) {
    stage::Clip& toggle = *togglemusic_;
    if (Togglemusicstate == kOn) {
        st.volume = 0;
        applyTo(channel, st);
        Togglemusicstate = kOff;
        toggle.gotoAndStop(2);
    } else {
        st.volume = kVolumeOn;
        applyTo(channel, st);
        Togglemusicstate = kOn;
        toggle.gotoAndStop(1);
    }
    // Sounds in both directions, since the click follows the effects volume and not the music's.
    PlayClickSound();
}

void AppRoot::TogglesoundClick(stage::Event&) {
    stage::Clip& toggle = *togglesound_;
    if (Togglesoundstate == kOn) {
        stmusic.volume = 0;
        applyTo(channel2, stmusic);
        Togglesoundstate = kOff;
        toggle.gotoAndStop(2);
        return;  // switching the effects off makes no click
    }
    // The volume goes back up before PlayClickSound, which starts the click at stmusic.volume; in
    // the other order the click would be silent.
    stmusic.volume = kVolumeOn;
    applyTo(channel2, stmusic);
    Togglesoundstate = kOn;
    toggle.gotoAndStop(1);
    PlayClickSound();
}

// Mutes both sounds but leaves the two states alone, so that OnActivate can rebuild the volumes
// from them. With music off and effects on, the return gives 0 for the music and 0.7 for the
// effects.
void AppRoot::OnDeactivate(stage::Event&) {
    stmusic.volume = 0;
    applyTo(channel2, stmusic);
    st.volume = 0;
    applyTo(channel, st);
}

void AppRoot::OnActivate(stage::Event&) {
    bool effectsOn = Togglesoundstate == kOn;
    stmusic.volume = effectsOn ? kVolumeOn : 0;
    applyTo(channel2, stmusic);
    togglesound_->gotoAndStop(effectsOn ? 1 : 2);
    bool musicOn = Togglemusicstate == kOn;
    st.volume = musicOn ? kVolumeOn : 0;
    applyTo(channel, st);
    togglemusic_->gotoAndStop(musicOn ? 1 : 2);
}

void AppRoot::Settingbuttonclick(stage::Event&) {
    if (settingbox_->visible())
        settingbox_->setVisible(false);
    else
        showOnTop(*settingbox_);
    PlayClickSound();
}

void AppRoot::Exitgamebuttonclick(stage::Event&) {
    services_.app->quit();
}

}  // namespace fw::app
