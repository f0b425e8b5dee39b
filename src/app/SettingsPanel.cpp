/*
 * Clicks on the panel's buttons either hide it or open one of three credits pages; the script of
 * frame 1 attaches the handlers, and the credits ones share one path to the root's URL service.
 */
#include "app/SettingsPanel.h"

#include <string>

#include "app/AppRoot.h"
#include "platform/WebLinks.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

SettingsPanel::SettingsPanel(const stage::ClipInit& init) : Clip(init) {
    setFrameScript(1, [this] { setUp(); });
}

void SettingsPanel::setUp() {
    auto wire = [this](std::string_view child, const char* name,
                       void (SettingsPanel::*handler)(stage::Event&)) {
        // A child the artwork lacks is skipped, and the remaining buttons are still wired.
        if (auto* button = childByName(child))
            button->addEventListener(EventType::Click, listener(this, name, handler));
    };
    wire("closesettings", "closesettingsclick", &SettingsPanel::closesettingsclick);
    wire("creditsbutton3", "creditsbutton3Click", &SettingsPanel::creditsbutton3Click);
    wire("creditsbutton4", "creditsbutton4Click", &SettingsPanel::creditsbutton4Click);
    wire("creditsbutton5", "creditsbutton5Click", &SettingsPanel::creditsbutton5Click);
}

void SettingsPanel::open(std::string_view url) {
    // The service belongs to the root, so under a root that is not an AppRoot, or with none, the
    // click does nothing.
    if (auto* app = dynamic_cast<AppRoot*>(root()))
        app->services().urls->open(std::string(url));
}

void SettingsPanel::closesettingsclick(stage::Event&) {
    setVisible(false);
}
void SettingsPanel::creditsbutton3Click(stage::Event&) {
    open(platform::web::soundEffectsSource);
}
void SettingsPanel::creditsbutton4Click(stage::Event&) {
    open(platform::web::musicSource);
}
void SettingsPanel::creditsbutton5Click(stage::Event&) {
    open(platform::web::licenceDeed);
}

}  // namespace fw::app
