#include "app/Toolbar.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

#include "app/AppRoot.h"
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

// Whole pixels, fractions dropped.
int pixels(double size) {
    return static_cast<int>(size);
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
}

stage::DisplayObject& Toolbar::dialogBox() const {
    return childOf(&childOf(const_cast<Toolbar*>(this)->root(), "Settingboxes"), "dialogBox");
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
        dialogBox().setVisible(true);
    }
}

void Toolbar::captureInto(double renderWidth, const stage::Rect& cut, double pictureWidth,
                          double pictureHeight) {
    AppRoot& root = app();
    platform::ScreenCapture& capture = *root.services().capture;
    auto screen = capture.render(root, pixels(renderWidth), pixels(stage()->stageHeight()));
    auto picture = capture.blank(pixels(pictureWidth), pixels(pictureHeight));
    capture.copy(*screen, cut, *picture);
    root.services().gallery->addImage(std::move(picture));

    // From where it stands: a tick still playing plays on.
    auto& tick = dynamic_cast<stage::Clip&>(childOf(this, names_.checkMark));
    tick.setVisible(true);
    tick.play();
}

void Toolbar::captureAvatarRect() {
    const stage::Clip& avatar = *app().Character;
    captureInto(stage()->stageWidth(), {avatar.x(), avatar.y(), avatar.width(), avatar.height()},
                avatar.width(), avatar.height());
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

    root.Panels1->setVisible(false);
    setVisible(false);
    root.SetLayerVisible("Watermark", true);

    if (root.services().gallery->supportsAddingImages()) {
        if (narrow) {
            // The band of the screen at the avatar's height, from the stage's left edge and as
            // wide as the stage. Only the avatar's width of the screen is drawn, which holds the
            // whole visible avatar when the avatar is at least as wide as the stage; an avatar
            // narrower than the stage would lose its right side that way, so then the stage's
            // full width is drawn and cut.
            const stage::Clip& avatar = *root.Character;
            double band = avatar.width();
            if (band < std::min(w, avatar.x() + avatar.width()))
                band = w;
            captureInto(band, {0, avatar.y(), band, avatar.height()}, w, avatar.height());
        } else {
            captureAvatarRect();
        }
    } else {
        root.services().log->line("not supported.");
    }

    // A fixed end state: the strips of the narrow and square layouts, where this button is seen.
    root.Panels1->setVisible(true);
    setVisible(true);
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
