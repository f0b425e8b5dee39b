#include "app/App.h"

#include <stdexcept>

#include "app/AppRoot.h"
#include "app/Avatar.h"
#include "app/CheckMarkClip.h"
#include "app/SettingsPanel.h"
#include "app/Toolbar.h"

namespace fw::app {

namespace {

// The root's second frame, where the artwork places `Character`.
constexpr int kEditorFrame = 2;

}  // namespace

void linkClasses(artwork::Library& library, const platform::Services& services) {
    library.link<AppRoot>("AppRoot", services);
    library.link<SettingsPanel>("Settingbox");
    library.link<CheckMarkClip>("CheckMarkClip");
    library.link<ToolbarPortrait>("Panels3");
    library.link<ToolbarLandscape>("Panels3landscape");
}

std::shared_ptr<AppRoot> start(stage::Stage& stage, artwork::Library& library,
                               const platform::Services& services) {
    linkClasses(library, services);
    Avatar::requireChildren(library, "AppRoot", kEditorFrame);
    library.checkRequired();
    auto root = std::dynamic_pointer_cast<AppRoot>(library.create("AppRoot"));
    if (!root)
        throw std::runtime_error("artwork: the symbol \"AppRoot\" did not build the root class");
    // The document's own colour, shown around the title art until the editor sets its colour.
    stage.setColor(kDocumentColor);
    // The title set-up needs the stage, so the root goes on it before its set-ups run.
    stage.addChild(root);
    root->runPendingSetups();
    return root;
}

}  // namespace fw::app
