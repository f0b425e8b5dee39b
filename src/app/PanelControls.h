#pragma once

namespace fw::app {

// What the root needs of the two panels placed on the editor, so that the root's layout and
// set-up can drive them without depending on the panels' own libraries (which depend on it).

// The colour panel `Panels2color`.
class ColorPanelControl {
  public:
    virtual ~ColorPanelControl() = default;
    virtual void SetColorPanelVisible(bool visible) = 0;
    virtual void SetGotoitemsVisible(bool visible) = 0;
    // Goes to colour page `page` (1 to 20) and stops there, running that page's set-up.
    virtual void ShowColorPage(int page) = 0;
};

// The item panel `Panels2`.
class ItemPanelControl {
  public:
    virtual ~ItemPanelControl() = default;
    virtual void SetItemPanelVisible(bool visible) = 0;
    virtual void SetGotocolorsVisible(bool visible) = 0;
};

}  // namespace fw::app
