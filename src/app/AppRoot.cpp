/*
 * Runs the set-up of the root clip's two frames and holds the name lookups it relies on. The
 * constructor registers one script per frame: the title script fits the art and the consent dialog
 * to the stage and wires their buttons, and the editor script builds the avatar, then the audio,
 * settings, layout and palettes. Clips the set-up cannot do without are fetched through named or
 * placedIn, which throw when the artwork lacks them, while the item and colour panels may stay
 * null. The editor script does its work once, and its order matters, as later steps use what
 * earlier ones bound.
 */
#include "app/AppRoot.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "platform/WebLinks.h"
#include "stage/Stage.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

namespace {
constexpr int kTitleFrame = 1;
constexpr int kEditorFrame = 2;
constexpr std::uint32_t kEditorStageColor = 0xF7B267;
}  // namespace

AppRoot::AppRoot(const stage::ClipInit& init, platform::Services services) : Clip(init), services_(services) {
    // Checked once here, because the rest of the class dereferences the services without testing
    // them. The string is always true and only adds its text to a failed assertion.
    assert(services_.stores && services_.urls && services_.audio && services_.ads && services_.app &&
           services_.log && services_.scheduler && services_.random && "every service must be provided");
    setFrameScript(kTitleFrame, [this] { TitleSetup(); });
    setFrameScript(kEditorFrame, [this] { EditorSetup(); });
    // A virtual call made while the Clip base was being built could not reach this override, so
    // the fields are bound here once the object is an AppRoot.
    childrenPlaced();
}

AppRoot::~AppRoot() = default;

void AppRoot::childrenPlaced() {
    // The fields follow the placed clips of the frame shown, as soon as they exist, so that the
    // panels' own set-ups (which run before the root's) can already reach the root's clips.
    auto bind = [this](stage::Clip*& field, std::string_view name) { field = childAs<stage::Clip>(name); };
    // Nothing here throws for a null result: itemPanel and colorPanel pass a null field on as
    // null, and the set-ups fetch the clips they need again through placed.
    bind(Firstassets, "Firstassets");
    bind(GDPR_Menu, "GDPR_Menu");
    bind(Character, "Character");
    bind(Panels1, "Panels1");
    bind(Panels1landscape, "Panels1landscape");
    bind(Panels2, "Panels2");
    bind(Panels2color, "Panels2color");
    bind(Panels3, "Panels3");
    bind(Panels3landscape, "Panels3landscape");
    bind(Settingboxes, "Settingboxes");
}

// Const, yet hands out a mutable avatar, so that the reading and the changing layer operations
// share one accessor. Code that may run before the editor opens has to ask hasAvatar first.
Avatar& AppRoot::avatar() const {
    assert(avatar_ && "the avatar exists only once the editor has opened");
    return const_cast<Avatar&>(*avatar_);
}

void AppRoot::log(std::string_view line) const {
    services_.log->line(std::string(line));
}

void AppRoot::openUrl(std::string_view url) const {
    services_.urls->open(std::string(url));
}

// Never returns a missing child: the exception names both the parent and the child, which lets
// callers chain straight onto the result.
stage::DisplayObject& AppRoot::named(stage::Container& parent, std::string_view name) const {
    stage::DisplayObject* child = parent.childByName(name);
    if (child == nullptr) {
        throw std::runtime_error("artwork: \"" + parent.name() + "\" has no child \"" + std::string(name) +
                                 "\"");
    }
    return *child;
}

// A missing child already throws inside named; the check here catches a child that exists but is
// of another type than T.
template <class T>
T* AppRoot::placedIn(stage::Container& parent, std::string_view name) const {
    auto* node = dynamic_cast<T*>(&named(parent, name));
    if (node == nullptr)
        throw std::runtime_error("artwork: \"" + std::string(name) + "\" is not a clip");
    return node;
}

void AppRoot::AddTabClickEventhandler(int tab, const stage::Listener& handler) {
    // The item panel's first set-up runs before the editor's (children are set up first), so the
    // strips are found by name rather than through the fields the editor set-up fills in.
    std::string n = std::to_string(tab);
    // Tab 2, for example, is "Panelsbutton2" in the first strip and "Panelsbuttonlandscape2" in
    // the second. Both get the same handler, and a number without a button throws.
    named(*placed("Panels1"), "Panelsbutton" + n).addEventListener(EventType::Click, handler);
    named(*placed("Panels1landscape"), "Panelsbuttonlandscape" + n)
        .addEventListener(EventType::Click, handler);
}

// --- Title ------------------------------------------------------------------------------

void AppRoot::TitleSetup() {
    stop();
    // Both fields must be set before the resize call below, which dereferences them.
    Firstassets = placed("Firstassets");
    GDPR_Menu = placed("GDPR_Menu");
    HideGDPRMenu();

    // The stage never scales its content and keeps its origin at the window's top-left corner.
    stage()->addEventListener(EventType::Resize,
                              listener(this, "resizeListener1", &AppRoot::resizeListener1));
    // Lays the title out once by hand, since the listener just added acts only on a later resize.
    stage::Event now(EventType::Resize);
    resizeListener1(now);

    named(*Firstassets, "Linkbutton2")
        .addEventListener(EventType::Click, listener(this, "Linkbutton2Click", &AppRoot::Linkbutton2Click));
    named(*Firstassets, "privacyPolicyInGame_Btn")
        .addEventListener(EventType::Click, listener(this, "PrivacyPolicy_fnc", &AppRoot::PrivacyPolicy_fnc));

    saveDataObject = services_.stores->open("FacewrightGDPR");
    checkSavedConsent();

    named(*Firstassets, "Firstbutton")
        .addEventListener(EventType::Click, listener(this, "FirstbuttonClick", &AppRoot::FirstbuttonClick));
    named(*GDPR_Menu, "optIn_Btn")
        .addEventListener(EventType::Click,
                          listener(this, "onGDPROptInClicked", &AppRoot::onGDPROptInClicked));
    named(*GDPR_Menu, "optOut_Btn")
        .addEventListener(EventType::Click,
                          listener(this, "onGDPROptOutClicked", &AppRoot::onGDPROptOutClicked));
    named(*GDPR_Menu, "privacyPolicy_Btn")
        .addEventListener(EventType::Click,
                          listener(this, "GDPRPrivacyPolicy_fnc", &AppRoot::GDPRPrivacyPolicy_fnc));

    cdDec = 1;
    ts = 2;
    cds = ts;
    // The delay is 1 * 200 = 200 ms. The timer is only created here, not started.
    adTimer = std::make_unique<stage::Timer>(*services_.scheduler, cdDec * 200);
}

void AppRoot::resizeListener1(stage::Event&) {
    // The casts drop fractions, so the layout works with whole stage units.
    const double w = static_cast<int>(stage()->stageWidth());
    const double h = static_cast<int>(stage()->stageHeight());
    // Uses the clip's current size, so it has to come after scaling. A clip larger than the stage
    // gets a negative offset: 900 wide on a stage of 800 is placed at -50.
    auto centre = [&](stage::DisplayObject& clip) {
        clip.setPosition((w - clip.width()) / 2, (h - clip.height()) / 2);
    };
    // On a stage 1000 high the limit is about 720.7: a width of 600 fits the clips to the width, a
    // width of 800 fits them to the height.
    if (w < h * 0.7207207207207207) {
        for (stage::DisplayObject* clip : {static_cast<stage::DisplayObject*>(Firstassets),
                                           static_cast<stage::DisplayObject*>(GDPR_Menu)}) {
            clip->setWidth(w);
            // Setting the width changes the horizontal scale; copying it to the vertical one keeps
            // the picture's proportions.
            clip->setScaleY(clip->scaleX());
            centre(*clip);
        }
    } else {
        // The dialog is authored at the title art's size, so matching its height too keeps it over the art.
        for (stage::DisplayObject* clip : {static_cast<stage::DisplayObject*>(Firstassets),
                                           static_cast<stage::DisplayObject*>(GDPR_Menu)}) {
            clip->setHeight(h);
            clip->setScaleX(clip->scaleY());
            centre(*clip);
        }
    }
}

void AppRoot::Linkbutton2Click(stage::Event&) {
    openUrl(platform::web::homePage);
}

void AppRoot::PrivacyPolicy_fnc(stage::Event&) {
    // Where consent is required, the title's policy button opens the consent dialog instead of the
    // page; the dialog has its own button for the page.
    if (GDPRRequired) {
        ShowGDPRMenu();
    } else {
        openUrl(platform::web::privacyPolicy);
    }
}

void AppRoot::GDPRPrivacyPolicy_fnc(stage::Event&) {
    openUrl(platform::web::privacyPolicy);
}

// --- Editor -----------------------------------------------------------------------------

void AppRoot::EditorSetup() {
    // The root never leaves the editor, and a later move to it changes nothing.
    if (editorSetUp_)
        return;
    // A second run would replace the avatar and start the music again.
    editorSetUp_ = true;

    // Bound when the frame's children were placed; the editor cannot run without these.
    Character = placed("Character");
    Panels1 = placed("Panels1");
    Panels1landscape = placed("Panels1landscape");
    Panels3 = placed("Panels3");
    Panels3landscape = placed("Panels3landscape");
    Settingboxes = placed("Settingboxes");
    // The avatar() calls below, and the layer operations that go through it, need this to have
    // happened.
    avatar_.emplace(*Character);

    // The toggles are children of the settings box, so the box is looked up first. startAudio and
    // wireSettingsControls later rely on these fields.
    settingbox_ = placedIn(*Settingboxes, "Settingbox");
    togglemusic_ = placedIn(*settingbox_, "Togglemusic");
    togglesound_ = placedIn(*settingbox_, "Togglesound");
    areyousurebox_ = placedIn<stage::Container>(*Settingboxes, "areyousurebox");
    settingbox_->setVisible(false);
    areyousurebox_->setVisible(false);
    named(*Settingboxes, "dialogBox").setVisible(false);
    named(*Panels3, "checkMark").setVisible(false);
    named(*Panels3landscape, "checkMarklandscape").setVisible(false);
    named(*Panels3, "Savepicbuttonfalse").setVisible(false);
    named(*Panels3landscape, "Savepicbuttonlandscapefalse").setVisible(false);

    avatar().applyStartVariants();
    avatar().applyStartTints();

    // One listener serves both toolbars, so the settings button acts the same in either layout.
    auto settings = listener(this, "Settingbuttonclick", &AppRoot::Settingbuttonclick);
    named(*Panels3landscape, "Settingbuttonlandscape").addEventListener(EventType::Click, settings);
    named(*Panels3, "Settingbutton").addEventListener(EventType::Click, settings);
    named(*settingbox_, "Exitgamebutton")
        .addEventListener(EventType::Click,
                          listener(this, "Exitgamebuttonclick", &AppRoot::Exitgamebuttonclick));

    // Audio comes first, so the toggle and activation handlers find their transforms and channels
    // in place when they are wired.
    startAudio();
    wireSettingsControls();

    if (auto* colors = colorPanel())
        colors->SetColorPanelVisible(false);

    avatar().applyStartVisibility();
    stage()->setColor(kEditorStageColor);

    // The layout places both panels; without them in the artwork the editor keeps its
    // authored positions.
    if (itemPanel() != nullptr && colorPanel() != nullptr) {
        stage()->addEventListener(EventType::Resize,
                                  listener(this, "resizeListener", &AppRoot::resizeListener));
        Resizetimer = std::make_unique<stage::Timer>(*services_.scheduler, 200);
        callresizetimer();
    }

    areyousure = 5;
    shownomore1 = 1;
    shownomore2 = 1;
    shownomore3 = 1;
    wireConfirmationBox();
    wireToolbarActions();

    // Last: the palettes of the random colours; each builds its swatches when first asked.
    hiddenPalettes_.emplace(*this);
}

// The palettes are created as the last step of EditorSetup, so earlier steps of that set-up cannot
// call this or hiddenPaletteFor.
utils::BwkColorpicker& AppRoot::hiddenPalette(std::string_view name) const {
    assert(hiddenPalettes_ && "the hidden palettes exist once the editor has opened");
    return hiddenPalettes_->byName(name);
}

// Unlike hiddenPalette, this returns a pointer that is null for a part no palette serves, so
// callers have to test it.
utils::BwkColorpicker* AppRoot::hiddenPaletteFor(ColorTargetPart target) const {
    assert(hiddenPalettes_ && "the hidden palettes exist once the editor has opened");
    return hiddenPalettes_->forTarget(target);
}

}  // namespace fw::app
