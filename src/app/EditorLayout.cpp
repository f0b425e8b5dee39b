// The editor layout: narrow, square or wide by the window's shape. Each run depends only on the
// stage's size and the clips' unscaled sizes (the panels' authored one), so laying out the same
// size twice gives the same result, whatever page the panels show.

#include "app/AppRoot.h"
#include "stage/Stage.h"

namespace fw::app {

using stage::DisplayObject;
using stage::EventType;
using stage::listener;

namespace {

// "Uniform": the other scale follows the one just set.
void setWidthUniform(DisplayObject& clip, double width) {
    clip.setWidth(width);
    clip.setScaleY(clip.scaleX());
}

void setHeightUniform(DisplayObject& clip, double height) {
    clip.setHeight(height);
    clip.setScaleX(clip.scaleY());
}

void setScale(DisplayObject& clip, double scaleX, double scaleY) {
    clip.setScaleX(scaleX);
    clip.setScaleY(scaleY);
}

void copyPlace(DisplayObject& clip, const DisplayObject& from) {
    setScale(clip, from.scaleX(), from.scaleY());
    clip.setPosition(from.x(), from.y());
}

// The item and colour panels are sized by their authored extent (docs/UI-ART.md), not by what
// their current page draws, so that the same window gives the same places on every page.
constexpr double kPanelWidth = 440;
constexpr double kPanelHeight = 410;

double panelWidth(const DisplayObject& panel) {
    return kPanelWidth * panel.scaleX();
}

double panelHeight(const DisplayObject& panel) {
    return kPanelHeight * panel.scaleY();
}

void setPanelScale(DisplayObject& panel, double s) {
    setScale(panel, s, s);
}

constexpr bool kPortrait = true;
constexpr bool kLandscape = false;

void centre(DisplayObject& clip, double w, double h) {
    clip.setPosition((w - clip.width()) / 2, (h - clip.height()) / 2);
}

}  // namespace

void AppRoot::callresizetimer() {
    Resizetimer->start();
    Resizetimer->addEventListener(EventType::TimerTick,
                                  listener(this, "resizeListener", &AppRoot::resizeListener));
}

void AppRoot::resizeListener(stage::Event&) {
    const double w = static_cast<int>(stage()->stageWidth());
    const double h = static_cast<int>(stage()->stageHeight());
    if (IsNarrowLayout(w, h)) {
        layOutNarrow(w, h);
    } else if (IsWideLayout(w, h)) {
        layOutWide(w, h);
    } else {
        layOutSquare(w, h);
    }
    log("eventcalled");
    Resizetimer->stop();
    named(*Panels3, "Savepicbutton").setVisible(true);
    named(*Panels3landscape, "Savepicbuttonlandscape").setVisible(true);
    named(*Panels3, "Savepicbuttonfalse").setVisible(false);
    named(*Panels3landscape, "Savepicbuttonlandscapefalse").setVisible(false);
}

// Narrow and square windows use the portrait tab strip and toolbar and switch between the
// panels; wide windows use the landscape ones and show both panels, so no switch buttons.
void AppRoot::showBars(bool portrait) {
    Panels3landscape->setVisible(!portrait);
    Panels1landscape->setVisible(!portrait);
    Panels3->setVisible(portrait);
    Panels1->setVisible(portrait);
    itemPanel()->SetGotocolorsVisible(portrait);
    colorPanel()->SetGotoitemsVisible(portrait);
}

void AppRoot::layOutNarrow(double w, double h) {
    colorPanel()->SetColorPanelVisible(false);
    DisplayObject& colors = *Panels2color;
    setPanelScale(colors, w / kPanelWidth);
    colors.setPosition((w - panelWidth(colors)) / 2, h - panelHeight(colors));
    setHeightUniform(*Character, h - panelHeight(colors));
    Character->setPosition((w - Character->width()) / 2, 0);
    copyPlace(*Panels2, colors);
    setScale(*Panels1, Panels2->scaleX(), Panels2->scaleY());
    Panels1->setPosition(5, 5);
    setScale(*Panels3, Panels2->scaleX(), Panels2->scaleY());
    Panels3->setPosition(w - Panels3->width() * 0.5 - 10, 5);
    setWidthUniform(*Settingboxes, w * 0.7);
    centre(*Settingboxes, w, h);
    showBars(kPortrait);
    log("mode1");
}

void AppRoot::layOutSquare(double w, double h) {
    colorPanel()->SetColorPanelVisible(false);
    DisplayObject& colors = *Panels2color;
    setPanelScale(colors, h * 0.35 / kPanelHeight);
    colors.setPosition((w - panelWidth(colors)) / 2, h - panelHeight(colors));
    copyPlace(*Panels2, colors);
    setHeightUniform(*Character, h - panelHeight(colors));
    Character->setPosition((w - Character->width()) / 2, 0);
    setHeightUniform(*Panels1, h * 0.55);
    Panels1->setPosition(w * 0.005, 5);
    setScale(*Panels3, Panels1->scaleX(), Panels1->scaleY());
    Panels3->setPosition(w - Panels3->width() * 0.5 - 10, 5);
    setWidthUniform(*Settingboxes, w * 0.7);
    centre(*Settingboxes, w, h);
    showBars(kPortrait);
    log("mode3");
}

void AppRoot::layOutWide(double w, double h) {
    colorPanel()->SetColorPanelVisible(true);
    itemPanel()->SetItemPanelVisible(true);
    setHeightUniform(*Character, h);
    const double s = Character->scaleY();
    DisplayObject& tabs = *Panels1landscape;
    setScale(tabs, s, s);
    tabs.setPosition(w - tabs.width(), 0);
    Character->setPosition((w - tabs.width() - Character->width()) / 2, 0);
    setPanelScale(*Panels2, s);
    Panels2->setPosition(tabs.x(), tabs.height());
    setPanelScale(*Panels2color, s);
    Panels2color->setPosition(Panels2->x(), Panels2->y() + panelHeight(*Panels2));
    setScale(*Panels3landscape, s, s);
    Panels3landscape->setPosition(tabs.x(), Panels2color->y() + panelHeight(*Panels2color));
    setHeightUniform(*Settingboxes, h * 0.7);
    centre(*Settingboxes, w, h);
    showBars(kLandscape);
    log("mode2");
}

}  // namespace fw::app
