#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/Avatar.h"
#include "app/HiddenPalettes.h"
#include "app/PanelControls.h"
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

    // --- Whole-avatar actions (each ends by hiding the confirmation box; none clicks) ------
    void executeaction1();  // reset
    void executeaction2();  // random items
    void executeaction3();  // random colours

    // --- Hidden palettes (they exist once the editor has opened) ---------------------------
    // By field name ("Hats1colors").
    utils::BwkColorpicker& hiddenPalette(std::string_view name) const;
    // The palette of one colour target part; null for a part that no palette serves.
    utils::BwkColorpicker* hiddenPaletteFor(ColorTargetPart target) const;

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
    // The editor layout: on every stage resize, and once from `Resizetimer` 200 ms after entry.
    void resizeListener(stage::Event& e);
    void TogglemusicClick(stage::Event& e);
    void TogglesoundClick(stage::Event& e);
    void OnActivate(stage::Event& e);
    void OnDeactivate(stage::Event& e);
    void areyousureboxyesClick(stage::Event& e);
    void areyousureboxnoClick(stage::Event& e);
    void dontshowagainClick(stage::Event& e);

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
    // The item panel and the colour panel; null while the artwork places none.
    stage::Clip* Panels2 = nullptr;
    stage::Clip* Panels2color = nullptr;
    ItemPanelControl* itemPanel() const { return dynamic_cast<ItemPanelControl*>(Panels2); }
    ColorPanelControl* colorPanel() const { return dynamic_cast<ColorPanelControl*>(Panels2color); }

    // Consent and advert gate.
    std::unique_ptr<platform::KeyValueStore> saveDataObject;
    bool startAds = false;
    bool GDPRRequired = false;
    double cdDec = 1;
    double ts = 2;
    double cds = 2;
    std::unique_ptr<stage::Timer> adTimer;

    // Editor layout.
    std::unique_ptr<stage::Timer> Resizetimer;

    // Audio.
    std::shared_ptr<platform::Sound> mySound3;
    std::shared_ptr<platform::SoundChannel> channel2;
    SoundTransform stmusic;
    std::shared_ptr<platform::Sound> mySound;
    std::shared_ptr<platform::SoundChannel> channel;
    SoundTransform st;
    int Togglemusicstate = 1;
    int Togglesoundstate = 1;

    // Confirmation, for this run only. `areyousure`: the action the box asks about, 1 = reset,
    // 2 = random items, 3 = random colours, 5 = none yet. `shownomoreN`, per action:
    // 1 = ask first, 2 = act at once.
    int areyousure = 5;
    int shownomore1 = 1;
    int shownomore2 = 1;
    int shownomore3 = 1;

  protected:
    void childrenPlaced() override;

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
    void wireConfirmationBox();
    void wireToolbarActions();
    void callresizetimer();
    void layOutNarrow(double w, double h);
    void layOutSquare(double w, double h);
    void layOutWide(double w, double h);
    void showBars(bool portrait);
    // The three toolbar handlers: `action` is the code they write to `areyousure`.
    void toolbarActionClick(int action);
    // The flag of an action code and the action it names; null and nothing for no action.
    int* shownomoreFor(int action);
    void executeaction(int action);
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
    stage::Container* areyousurebox_ = nullptr;
    std::optional<HiddenPalettes> hiddenPalettes_;
    bool editorSetUp_ = false;
};

}  // namespace fw::app
