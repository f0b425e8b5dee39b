#include "app/Toolbar.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "app/AppRoot.h"
#include "app/ShowOnTop.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

namespace {

stage::DisplayObject& childOf(stage::DisplayObject* parent, std::string_view name) {
    auto* container = dynamic_cast<stage::Container*>(parent);
    stage::DisplayObject* child = container ? container->childByName(name) : nullptr;
    if (child == nullptr) {
        throw std::runtime_error("artwork: \"" + (parent ? parent->name() : std::string("?")) +
                                 "\" has no child \"" + std::string(name) + "\"");
    }
    return *child;
}

// The boxes' words: the artwork's dark text colour, and the width the artwork leaves them.
constexpr platform::TextStyle kDetails{.size = 23, .rgb = 0x4A2C2A, .width = 500};

std::string sentence(std::string why) {
    if (!why.empty() && why.back() != '.')
        why += '.';
    return why;
}

}  // namespace

Toolbar::Toolbar(const stage::ClipInit& init, Names names) : Clip(init), names_(names) {
    setFrameScript(1, [this] { setUp(); });
}

AppRoot& Toolbar::app() const {
    auto* app = dynamic_cast<AppRoot*>(const_cast<Toolbar*>(this)->root());
    assert(app && "a toolbar acts only on the root that placed it");
    return *app;
}

void Toolbar::setUp() {
    // The file reference and its listener live for the whole run, so the set-up runs once.
    // A toolbar built on its own (not by the root) has nothing to serve.
    if (file_ || dynamic_cast<AppRoot*>(root()) == nullptr)
        return;
    const platform::Services& services = app().services();
    assert(services.permissions && services.gallery && services.capture &&
           "the picture export needs the storage permission, the photo gallery and the screen capture");

    file_ = services.permissions->documentsFile("somefile.txt");
    services.log->line("url_txt:" + file_->url());
    file_->setPermissionListener([this](platform::PermissionStatus status) { permissionStatus(status); });
    // The root's holder of its boxes is already placed: its set-up runs after the toolbars'.
    childOf(&dialogBox(), "okaybtn")
        .addEventListener(EventType::PointerDown,
                          listener(this, "grantPermission_fnc", &Toolbar::grantPermission_fnc));
    childOf(this, names_.savePicButton).addEventListener(EventType::Click, saveListener());
    notSavedBox().setVisible(false);
    childOf(&notSavedBox(), "okaybtn")
        .addEventListener(EventType::Click, listener(this, "notSavedOkClick", &Toolbar::notSavedOkClick));
}

stage::DisplayObject& Toolbar::dialogBox() const {
    return childOf(&childOf(const_cast<Toolbar*>(this)->root(), "Settingboxes"), "dialogBox");
}

stage::DisplayObject& Toolbar::notSavedBox() const {
    return childOf(&childOf(const_cast<Toolbar*>(this)->root(), "Settingboxes"), "notSavedBox");
}

void Toolbar::showBox(stage::DisplayObject& box, const std::string& details) {
    auto& words = dynamic_cast<stage::Container&>(childOf(&box, "details"));
    while (words.numChildren() > 0)
        words.removeChildAt(0);
    if (!details.empty())
        words.addChild(std::make_shared<stage::Drawing>(app().services().capture->text(details, kDetails)));
    showOnTop(box);
}

void Toolbar::request() {
    if (!file_->requestPermission())
        app().services().log->line("request error...");
}

void Toolbar::saveClick() {
    request();
}

// One dialog with one OK button serves both toolbars, and both listen to its press. Only the
// toolbar on screen answers it, so a press makes one request and a grant at most one picture,
// cut by the rule of the toolbar the user sees. The portrait toolbar answers unless only the
// landscape one is shown, so exactly one answers even while both are shown, before the editor
// is first laid out.
bool Toolbar::answersDialog() const {
    const AppRoot& root = app();
    const bool portraitShown = root.Panels3 && root.Panels3->visible();
    const bool landscapeShown = root.Panels3landscape && root.Panels3landscape->visible();
    const stage::Clip* answering = (landscapeShown && !portraitShown) ? root.Panels3landscape : root.Panels3;
    return answering == this;
}

void Toolbar::grantPermission_fnc(stage::Event&) {
    if (!answersDialog())
        return;
    dialogBox().setVisible(false);
    request();
}

void Toolbar::permissionStatus(platform::PermissionStatus status) {
    if (status == platform::PermissionStatus::Granted) {
        dialogBox().setVisible(false);
        capture();
    } else {
        std::string details;
        if (auto problem = app().services().gallery->whyNotSupported()) {
            details = (problem->where.empty() ? std::string("Facewright has nowhere to save pictures.")
                                              : "Facewright cannot write in " + problem->where + ".") +
                      "\n" + sentence(problem->why);
        }
        showBox(dialogBox(), details);
    }
}

void Toolbar::notSavedOkClick(stage::Event&) {
    notSavedBox().setVisible(false);
}

void Toolbar::saved(const platform::SaveOutcome& outcome) {
    if (!outcome.saved) {
        const platform::SaveProblem& p = outcome.problem;
        showBox(notSavedBox(), (p.where.empty() ? std::string("It could not be written.")
                                                : "It could not be written in " + p.where + ".") +
                                   "\n" + sentence(p.why));
        return;
    }
    // From where it stands: a tick still playing plays on.
    auto& tick = dynamic_cast<stage::Clip&>(childOf(this, names_.checkMark));
    tick.setVisible(true);
    tick.play();
}

void Toolbar::captureInto(const stage::Rect& area) {
    AppRoot& root = app();
    auto picture = root.services().capture->capture(root, area, stage()->color());
    std::weak_ptr<Toolbar*> self = self_;
    root.services().gallery->addImage(std::move(picture), [self](const platform::SaveOutcome& outcome) {
        if (auto toolbar = self.lock())
            (*toolbar)->saved(outcome);
    });
}

void Toolbar::captureAvatarRect() {
    const stage::Clip& avatar = *app().Character;
    captureInto({avatar.x(), avatar.y(), avatar.width(), avatar.height()});
}

// --- Portrait -----------------------------------------------------------------------------

ToolbarPortrait::ToolbarPortrait(const stage::ClipInit& init)
    : Toolbar(init, {.savePicButton = "Savepicbutton", .checkMark = "checkMark"}) {}

stage::Listener ToolbarPortrait::saveListener() {
    return listener(this, "saveToDiscSave", &ToolbarPortrait::saveToDiscSave);
}

void ToolbarPortrait::saveToDiscSave(stage::Event&) {
    saveClick();
}

// Every step runs inside this one call, so the screen never shows the strips hidden or the
// watermark: only the rendered picture does.
void ToolbarPortrait::saveScreenShot() {
    AppRoot& root = app();
    const double w = stage()->stageWidth();
    const double h = stage()->stageHeight();
    const bool narrow = AppRoot::IsNarrowLayout(w, h);

    // The layout may have changed while the permission was pending: the strips end as the
    // layout left them, not as the layout of this toolbar's button would have them.
    const bool stripShown = root.Panels1->visible(), toolbarShown = visible();
    root.Panels1->setVisible(false);
    setVisible(false);
    root.SetLayerVisible("Watermark", true);

    if (root.services().gallery->supportsAddingImages()) {
        if (narrow) {
            // The band of the screen at the avatar's height, as wide as the stage.
            const stage::Clip& avatar = *root.Character;
            captureInto({0, avatar.y(), w, avatar.height()});
        } else {
            captureAvatarRect();
        }
    } else {
        root.services().log->line("not supported.");
    }

    root.Panels1->setVisible(stripShown);
    setVisible(toolbarShown);
    root.SetLayerVisible("Watermark", false);
}

// --- Landscape ----------------------------------------------------------------------------

ToolbarLandscape::ToolbarLandscape(const stage::ClipInit& init)
    : Toolbar(init, {.savePicButton = "Savepicbuttonlandscape", .checkMark = "checkMarklandscape"}) {}

stage::Listener ToolbarLandscape::saveListener() {
    return listener(this, "saveToDiscSavelandscape", &ToolbarLandscape::saveToDiscSavelandscape);
}

void ToolbarLandscape::saveToDiscSavelandscape(stage::Event&) {
    saveClick();
}

// In the wide layout the side column lies beside the avatar, so nothing needs hiding.
void ToolbarLandscape::saveScreenShotlandscape() {
    AppRoot& root = app();
    root.SetLayerVisible("Watermark", true);
    if (root.services().gallery->supportsAddingImages())
        captureAvatarRect();
    else
        root.services().log->line("not supported.");
    root.SetLayerVisible("Watermark", false);
}

}  // namespace fw::app
