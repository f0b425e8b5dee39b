#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/Avatar.h"
#include "app/SoundTransform.h"
#include "platform/Services.h"
#include "stage/Clip.h"
#include "stage/Scheduler.h"

namespace fw::app {

// The root clip: frame 1 is the title screen with the data-consent dialog, frame 2 the editor.
// Member names that the app's behaviour uses (fields, handlers, operations) keep their own
// spelling; everything else follows the usual C++ style.
class AppRoot : public stage::Clip {
  public:
    AppRoot(const stage::ClipInit& init, platform::Services services);
    ~AppRoot() override;

    const platform::Services& services() const { return services_; }

    // --- Layer operations (the only way anything changes the avatar) ---------------------
    void SetVariant(std::string_view layer, int frame) { avatar().SetVariant(layer, frame); }
    int GetVariant(std::string_view layer) const { return avatar().GetVariant(layer); }
    void SetLayerVisible(std::string_view layer, bool visible) { avatar().SetLayerVisible(layer, visible); }
    bool GetLayerVisible(std::string_view layer) const { return avatar().GetLayerVisible(layer); }
    void SwapDepths(std::string_view a, std::string_view b) { avatar().SwapDepths(a, b); }
    void SetLayerTint(std::string_view layer, const stage::ColorTransform& t) {
        avatar().SetLayerTint(layer, t);
    }
    Avatar& avatar() const;
    bool hasAvatar() const { return avatar_.has_value(); }

    // --- Root services -------------------------------------------------------------------
    static bool IsWideLayout(double width, double height) { return width > height * 1.441441441441441; }
    static bool IsNarrowLayout(double width, double height) { return width < height * 0.7; }
    // Attaches the handler to tab `tab` (1 to 5) of `Panels1`, then of `Panels1landscape`.
    void AddTabClickEventhandler(int tab, const stage::Listener& handler);

    // --- Audio ---------------------------------------------------------------------------
    void PlayClickSound();

    // --- Handlers ------------------------------------------------------------------------
    void resizeListener1(stage::Event& e);
    void Linkbutton2Click(stage::Event& e);
    void PrivacyPolicy_fnc(stage::Event& e);
    void FirstbuttonClick(stage::Event& e);
    void onGDPROptInClicked(stage::Event& e);
    void onGDPROptOutClicked(stage::Event& e);
    void GDPRPrivacyPolicy_fnc(stage::Event& e);
    void adTick(stage::Event& e);
    void Settingbuttonclick(stage::Event& e);
    void Exitgamebuttonclick(stage::Event& e);
    void TogglemusicClick(stage::Event& e);
    void TogglesoundClick(stage::Event& e);
    void OnActivate(stage::Event& e);
    void OnDeactivate(stage::Event& e);

    // --- Fields --------------------------------------------------------------------------
    // Placed clips (found by instance name when their frame is entered).
    stage::Clip* Firstassets = nullptr;
    stage::Clip* GDPR_Menu = nullptr;
    stage::Clip* Character = nullptr;
    stage::Clip* Panels1 = nullptr;
    stage::Clip* Panels1landscape = nullptr;
    stage::Clip* Panels3 = nullptr;
    stage::Clip* Panels3landscape = nullptr;
    stage::Clip* Settingboxes = nullptr;

    // Consent and advert gate.
    std::unique_ptr<platform::KeyValueStore> saveDataObject;
    bool startAds = false;
    bool GDPRRequired = false;
    double cdDec = 1;
    double ts = 2;
    double cds = 2;
    std::unique_ptr<stage::Timer> adTimer;

    // Audio.
    std::shared_ptr<platform::Sound> mySound3;
    std::shared_ptr<platform::SoundChannel> channel2;
    SoundTransform stmusic;
    std::shared_ptr<platform::Sound> mySound;
    std::shared_ptr<platform::SoundChannel> channel;
    SoundTransform st;
    int Togglemusicstate = 1;
    int Togglesoundstate = 1;

  private:
    void TitleSetup();
    void EditorSetup();
    void checkSavedConsent();
    void ConsentNeeded();
    void ConsentNotNeeded();
    void ShowGDPRMenu();
    void HideGDPRMenu();
    void ShowInterstitial();
    void startAudio();
    void wireSettingsControls();
    void log(std::string_view line) const;
    void openUrl(std::string_view url) const;
    stage::DisplayObject& named(stage::Container& parent, std::string_view name) const;
    template <class T = stage::Clip>
    T* placed(std::string_view name) const {
        return placedIn<T>(const_cast<AppRoot&>(*this), name);
    }
    template <class T = stage::Clip>
    T* placedIn(stage::Container& parent, std::string_view name) const;

    platform::Services services_;
    std::optional<Avatar> avatar_;
    stage::Clip* settingbox_ = nullptr;
    stage::Clip* togglemusic_ = nullptr;
    stage::Clip* togglesound_ = nullptr;
    bool editorSetUp_ = false;
};

}  // namespace fw::app
