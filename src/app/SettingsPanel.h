#pragma once

#include "stage/Clip.h"

namespace fw::app {

class AppRoot;

// The settings panel `Settingbox`: its own close button and the three credits links. The root
// wires the toggles and the exit button.
class SettingsPanel : public stage::Clip {
  public:
    explicit SettingsPanel(const stage::ClipInit& init);

    void closesettingsclick(stage::Event& e);
    void creditsbutton3Click(stage::Event& e);
    void creditsbutton4Click(stage::Event& e);
    void creditsbutton5Click(stage::Event& e);

  private:
    void setUp();
    void open(std::string_view url);
};

}  // namespace fw::app
