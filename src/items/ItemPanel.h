#pragma once

#include <cstddef>
#include <string_view>

#include "app/PanelControls.h"
#include "artwork/Library.h"
#include "items/ItemTables.h"
#include "stage/Clip.h"

namespace fw::app {
class AppRoot;
}

namespace fw::items {

// Notes every control the panel's tables name, on the page that shows it, as an instance the
// library must have in `panelSymbol`; the library checks them all at once before the title.
void requireControls(artwork::Library& library, const std::string& panelSymbol);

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

// An item page: one frame per sub-page, each sub-page's set-up wiring its item buttons. Each of
// the 27 item pages is a class of its own (`EyesPage`, `BGPage`, ...: NamedItemPage, below).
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

constexpr std::size_t itemPageIndex(std::string_view name) {
    for (std::size_t i = 0; i < kItemPages.size(); ++i) {
        if (kItemPages[i].name == name)
            return i;
    }
    return kItemPages.size();
}

// Item page I of kItemPages as a class of its own, linked to its symbol.
template <std::size_t I>
class NamedItemPage : public ItemPage {
  public:
    explicit NamedItemPage(const stage::ClipInit& init) : ItemPage(init, &kItemPages[I]) {}
};

using EyesPage = NamedItemPage<itemPageIndex("Eyes")>;
using EyebrowPage = NamedItemPage<itemPageIndex("Eyebrow")>;
using FacialhairPage = NamedItemPage<itemPageIndex("Facialhair")>;
using MouthsPage = NamedItemPage<itemPageIndex("Mouths")>;
using ExtraPage = NamedItemPage<itemPageIndex("Extra")>;
using PiercingPage = NamedItemPage<itemPageIndex("Piercing")>;
using TattooPage = NamedItemPage<itemPageIndex("Tattoo")>;
using HandleftPage = NamedItemPage<itemPageIndex("Handleft")>;
using HandrightPage = NamedItemPage<itemPageIndex("Handright")>;
using HairfrontPage = NamedItemPage<itemPageIndex("Hairfront")>;
using HairbackPage = NamedItemPage<itemPageIndex("Hairback")>;
using HairfullPage = NamedItemPage<itemPageIndex("Hairfull")>;
using HairstrandPage = NamedItemPage<itemPageIndex("Hairstrand")>;
using HairtailPage = NamedItemPage<itemPageIndex("Hairtail")>;
using TorsoPage = NamedItemPage<itemPageIndex("Torso")>;
using CoatPage = NamedItemPage<itemPageIndex("Coat")>;
using HatsPage = NamedItemPage<itemPageIndex("Hats")>;
using EyewearPage = NamedItemPage<itemPageIndex("Eyewear")>;
using NeckwearPage = NamedItemPage<itemPageIndex("Neckwear")>;
using BackaccsPage = NamedItemPage<itemPageIndex("Backaccs")>;
using HairaccsPage = NamedItemPage<itemPageIndex("Hairaccs")>;
using MasksPage = NamedItemPage<itemPageIndex("Masks")>;
using ButtonsPage = NamedItemPage<itemPageIndex("Buttons")>;
using AnimalearsPage = NamedItemPage<itemPageIndex("Animalears")>;
using HornsPage = NamedItemPage<itemPageIndex("Horns")>;
using PetsPage = NamedItemPage<itemPageIndex("Pets")>;
using BGPage = NamedItemPage<itemPageIndex("BG")>;

}  // namespace fw::items
