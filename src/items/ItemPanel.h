#pragma once

#include <string_view>

#include "app/PanelControls.h"
#include "items/ItemTables.h"
#include "stage/Clip.h"

namespace fw::app {
class AppRoot;
}

namespace fw::items {

// The item panel `Panels2`: one frame per category page. It keeps no state besides the frame it
// shows; every control's behaviour comes from a row of ItemTables.h.
class ItemPanel : public stage::Clip, public app::ItemPanelControl {
  public:
    explicit ItemPanel(const stage::ClipInit& init);

    void SetItemPanelVisible(bool visible) override { setVisible(visible); }
    void SetGotocolorsVisible(bool visible) override;

    void PreviousbuttonClick(stage::Event& e);
    void NextbuttonClick(stage::Event& e);
    void GotocolorsClick(stage::Event& e);
    // Panelsbutton1Click .. Panelsbutton5Click.
    void tabClick(int tab);

  private:
    void pageSetUp(int page);
    void wire(const PageControl& control);
    void step(int delta);
    stage::DisplayObject& control(std::string_view name) const;
    app::AppRoot& app();
};

// An item page: one frame per sub-page, each sub-page's set-up wiring its item buttons. The 27
// item pages (`EyesPage`, `BGPage`, ...) are this class with their own row.
class ItemPage : public stage::Clip {
  public:
    ItemPage(const stage::ClipInit& init, const ItemPageRow* row);

    std::string_view className() const { return row_->className; }
    int subPages() const;
    // The page cycle without its click: the next sub-page, from the last back to the first.
    void cycle();

  private:
    void subPageSetUp(int subPage);
    app::AppRoot& app();

    const ItemPageRow* row_;
};

}  // namespace fw::items
