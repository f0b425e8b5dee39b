/*
 * Turns table rows into a working item panel. requireControls walks the tables up front and
 * registers the instances the artwork must hold; later, the frame scripts set by the two
 * constructors look up the same names and attach click listeners to them. A control wired from a
 * row finds the app root at the time of the click, applies its effect and then plays the click
 * sound. Names and frame numbers must therefore agree between the tables, the registration and the
 * wiring.
 */
#include "items/ItemPanel.h"

#include <stdexcept>
#include <string>

#include "app/AppRoot.h"
#include "items/ItemRules.h"
#include "stage/Stage.h"

namespace fw::items {

using stage::EventType;
using stage::listener;

namespace {

// A node without a root and one under some other root both end in the throw, since dynamic_cast
// gives null for either.
app::AppRoot& appOf(stage::DisplayObject& node) {
    auto* app = dynamic_cast<app::AppRoot*>(node.root());
    if (app == nullptr)
        throw std::logic_error("the item panel works only inside the app's root");
    return *app;
}

stage::DisplayObject& childNamed(const stage::Container& parent, std::string_view name) {
    auto* child = parent.childByName(name);
    if (child == nullptr)
        throw std::runtime_error("artwork: the item panel has no \"" + std::string(name) + "\" here");
    return *child;
}

// A node that is not on a stage counts as narrow.
bool wide(const stage::DisplayObject& node) {
    const stage::Stage* s = node.stage();
    return s != nullptr && app::AppRoot::IsWideLayout(s->stageWidth(), s->stageHeight());
}

// Attaches `effect` under the handler name <control>Click; the click comes last.
template <class Owner, class Effect>
void attach(Owner* owner, stage::DisplayObject& control, const std::string& name, Effect effect) {
    // The root is looked up inside the listener, at each click, so wiring does not need it. An
    // effect that throws skips the sound.
    control.addEventListener(EventType::Click,
                             listener(owner, name + "Click", [owner, effect](stage::Event&) {
                                 app::AppRoot& app = appOf(*owner);
                                 effect(app);
                                 app.PlayClickSound();
                             }));
}

}  // namespace

// --- What the artwork must hold ---------------------------------------------------------------------

void requireControls(artwork::Library& library, const std::string& panelSymbol) {
    auto require = [&](std::vector<artwork::InstanceStep> path, bool clip = false) {
        library.require({panelSymbol, std::move(path), clip});
    };
    // Every page can turn to the next, the previous and the colour panel.
    for (const char* name : {"Previousbutton", "Nextbutton", "Gotocolors"})
        require({{name, 1, kCategoryPages}});
    for (const PageControl& c : kPageControls) {
        std::string name(c.name);
        switch (c.kind) {
            case Control::Items:
                for (int k = 1; k <= familyOf(c.name).count; ++k)
                    require({{name + std::to_string(k), c.page}});
                break;
            case Control::PageButton: {
                require({{name + "button", c.page}});
                require({{name, c.page}}, true);
                // itemPageIndex returns kItemPages.size() for an unknown name, so each PageButton
                // row needs a kItemPages row of the same name or this reads past the table.
                const ItemPageRow& row = kItemPages[itemPageIndex(c.name)];
                // lastItem holds the last item number of each sub-page, and a zero ends the list.
                // With 12, 20, 0 the first sub-page holds items 1 to 12 and the second 13 to 20.
                for (std::size_t s = 0, first = 1; s < row.lastItem.size() && row.lastItem[s] != 0; ++s) {
                    for (int k = int(first); k <= row.lastItem[s]; ++k) {
                        // The path has two steps: the page's clip on its category page, then the
                        // item on a frame inside that clip. s counts from 0 and frames from 1,
                        // hence the + 1.
                        require({{name, c.page}, {std::string(row.stem) + std::to_string(k), int(s) + 1}});
                    }
                    first = std::size_t(row.lastItem[s]) + 1;
                }
                break;
            }
            case Control::Random:
            case Control::Overlay:
            case Control::Swap:
                require({{name, c.page}});
                break;
        }
    }
}

// --- ItemPanel ------------------------------------------------------------------------------------

ItemPanel::ItemPanel(const stage::ClipInit& init) : Clip(init) {
    // Frames count from 1, and each gets a script that wires the controls of that page.
    for (int page = 1; page <= totalFrames(); ++page)
        setFrameScript(page, [this, page] { pageSetUp(page); });
}

app::AppRoot& ItemPanel::app() {
    return appOf(*this);
}

stage::DisplayObject& ItemPanel::control(std::string_view name) const {
    return childNamed(*this, name);
}

void ItemPanel::SetGotocolorsVisible(bool visible) {
    control("Gotocolors").setVisible(visible);
}

void ItemPanel::pageSetUp(int page) {
    app::AppRoot& root = app();
    // Page 1 also does the set-up shared by the whole panel: it stops the clip there and wires the
    // paging buttons, the tabs and the way to the colours.
    if (page == 1) {
        stop();
        control("Previousbutton").setVisible(false);
        control("Previousbutton")
            .addEventListener(EventType::Click,
                              listener(this, "PreviousbuttonClick", &ItemPanel::PreviousbuttonClick));
        control("Nextbutton")
            .addEventListener(EventType::Click,
                              listener(this, "NextbuttonClick", &ItemPanel::NextbuttonClick));
        for (int tab = 1; tab <= int(kTabPage.size()); ++tab) {
            root.AddTabClickEventhandler(tab, listener(this, "Panelsbutton" + std::to_string(tab) + "Click",
                                                       [this, tab](stage::Event&) { tabClick(tab); }));
        }
        control("Gotocolors")
            .addEventListener(EventType::Click,
                              listener(this, "GotocolorsClick", &ItemPanel::GotocolorsClick));
    }
    // The colour panel follows the item page; kColorPageOf is indexed from 0, so it needs an entry
    // for every frame of the panel.
    if (auto* colors = root.colorPanel())
        colors->ShowColorPage(kColorPageOf[static_cast<std::size_t>(page - 1)]);
    if (!wide(*this))
        SetGotocolorsVisible(true);
    for (const auto& c : kPageControls) {
        if (c.page == page)
            wire(c);
    }
}

void ItemPanel::wire(const PageControl& c) {
    std::string name(c.name);
    switch (c.kind) {
        case Control::Items: {
            const ItemFamily& family = familyOf(c.name);
            for (int k = 1; k <= family.count; ++k) {
                std::string button = name + std::to_string(k);
                // The listener keeps a reference to the family, so familyOf must return a row that
                // outlives it; k is copied.
                attach(this, control(button), button,
                       [&family, k](app::AppRoot& app) { pressItem(app, family, k); });
            }
            break;
        }
        case Control::PageButton:
            // The page clip is looked up at click time. The reference cast throws std::bad_cast
            // unless the clip was built as an ItemPage, which depends on linkClasses having linked
            // its symbol.
            attach(this, control(name + "button"), name + "button",
                   [this, name](app::AppRoot&) { dynamic_cast<ItemPage&>(control(name)).cycle(); });
            break;
        case Control::Random:
            attach(this, control(name), name, [name](app::AppRoot& app) { drawRandom(app, name); });
            break;
        case Control::Overlay:
            attach(this, control(name), name,
                   [&overlay = overlayOf(c.name)](app::AppRoot& app) { flipOverlay(app, overlay); });
            break;
        case Control::Swap:
            attach(this, control(name), name, [name](app::AppRoot& app) { swapDepths(app, name); });
            break;
    }
}

// A step beyond either end leaves the page as it is, but still refreshes the buttons and plays the
// sound. On page 1 a delta of -1 gives 0, so nothing turns.
void ItemPanel::step(int delta) {
    int page = currentFrame() + delta;
    if (page >= 1 && page <= totalFrames())
        gotoAndStop(page);
    // Read after the move, so the buttons match the page now shown.
    control("Previousbutton").setVisible(currentFrame() != 1);
    control("Nextbutton").setVisible(currentFrame() != totalFrames());
    app().PlayClickSound();
}

void ItemPanel::PreviousbuttonClick(stage::Event&) {
    step(-1);
}

void ItemPanel::NextbuttonClick(stage::Event&) {
    step(+1);
}

// Tabs count from 1 and kTabPage from 0.
void ItemPanel::tabClick(int tab) {
    int page = kTabPage[static_cast<std::size_t>(tab - 1)];
    gotoAndStop(page);
    control("Nextbutton").setVisible(true);
    control("Previousbutton").setVisible(page != 1);
    app::AppRoot& root = app();
    // In the narrow layout a tab also closes the colour panel and brings back the button that
    // opens it.
    if (!wide(*this)) {
        if (auto* colors = root.colorPanel())
            colors->SetColorPanelVisible(false);
        SetGotocolorsVisible(true);
    }
    root.PlayClickSound();
}

void ItemPanel::GotocolorsClick(stage::Event&) {
    app::AppRoot& root = app();
    if (auto* colors = root.colorPanel())
        colors->SetColorPanelVisible(true);
    root.PlayClickSound();
}

// --- ItemPage -------------------------------------------------------------------------------------

ItemPage::ItemPage(const stage::ClipInit& init, const ItemPageRow* row) : Clip(init), row_(row) {
    for (int s = 1; s <= totalFrames(); ++s)
        setFrameScript(s, [this, s] { subPageSetUp(s); });
}

app::AppRoot& ItemPage::app() {
    return appOf(*this);
}

// Counts the entries that are not zero. This agrees with the loop in requireControls only while
// the zeros stand at the end of the row.
int ItemPage::subPages() const {
    int n = 0;
    for (int last : row_->lastItem)
        n += last != 0 ? 1 : 0;
    return n;
}

void ItemPage::cycle() {
    // With three sub-pages the frames go 1, 2, 3, 1. Frames past subPages() are not visited, and a
    // clip standing on one returns to 1.
    gotoAndStop(currentFrame() >= subPages() ? 1 : currentFrame() + 1);
}

void ItemPage::subPageSetUp(int subPage) {
    if (subPage == 1)
        stop();
    // Must come before lastItem is indexed: a clip may have more frames than the row has
    // sub-pages, and those get no wiring.
    if (subPage > subPages())
        return;
    const ItemFamily& family = familyOf(row_->stem);
    std::size_t s = static_cast<std::size_t>(subPage - 1);
    // A sub-page starts just after the previous one's last item: with 12 and 20, sub-page 2 starts
    // at 13.
    int first = s == 0 ? 1 : row_->lastItem[s - 1] + 1;
    for (int k = first; k <= row_->lastItem[s]; ++k) {
        std::string button = std::string(family.stem) + std::to_string(k);
        attach(this, childNamed(*this, button), button,
               [&family, k](app::AppRoot& app) { pressItem(app, family, k); });
    }
}

}  // namespace fw::items
