/*
 * Turns presses on the item panel into calls on the avatar's layers. A caller first resolves a
 * name to its table row with one of the finders, then hands that row to the function that applies
 * it; random and swap buttons are matched by name inside their own functions. Nothing is
 * remembered here: toggles and switches decide from the frame or visibility the app reports at
 * that moment.
 */
#include "items/ItemRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/AppRoot.h"
#include "app/LayerCatalogue.h"

namespace fw::items {

namespace {

// The layers of the group whose first layer is `first`, in group order.
template <class F>
void forEachInGroup(std::string_view first, F&& f) {
    for (const auto& row : app::kLayerCatalogue) {
        if ((row.role == app::Role::Layer || row.role == app::Role::Slot) && row.groupFirst == first)
            f(row.child);
    }
}

void sendGroup(app::AppRoot& app, std::string_view first, int frame) {
    forEachInGroup(first, [&](std::string_view layer) { app.SetVariant(layer, frame); });
}

// The toggle rule: reads only the first layer.
void toggleGroup(app::AppRoot& app, std::string_view first, int frame) {
    // The frame is read once, before anything is sent, so layers that had drifted apart end on the
    // same frame.
    sendGroup(app, first, app.GetVariant(first) == frame ? 1 : frame);
}

// Returns a reference into the table itself, so `rows` must outlive the result. An unknown name
// throws.
template <class Rows>
const auto& rowNamed(const Rows& rows, std::string_view name, auto key) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return key(r) == name; });
    if (it == rows.end())
        throw std::logic_error("no item panel row for \"" + std::string(name) + "\"");
    return *it;
}

}  // namespace

const ItemFamily& familyOf(std::string_view stem) {
    return rowNamed(kItemFamilies, stem, [](const ItemFamily& f) { return f.stem; });
}
const ItemPageRow& itemPageOf(std::string_view name) {
    return rowNamed(kItemPages, name, [](const ItemPageRow& p) { return p.name; });
}
const OverlaySwitch& overlayOf(std::string_view button) {
    return rowNamed(kOverlaySwitches, button, [](const OverlaySwitch& o) { return o.button; });
}

void pressItem(app::AppRoot& app, const ItemFamily& family, int item) {
    switch (family.rule) {
        case Rule::Set:
            sendGroup(app, family.group, item);
            break;
        case Rule::Toggle:
            toggleGroup(app, family.group, item + 1);
            break;
        case Rule::Slot: {
            // Items count from 1: piercing item 4 reads index 3, which is Piercing2 at frame 3.
            // Items sharing a slot replace one another.
            const SlotItem& slot = family.slots[static_cast<std::size_t>(item - 1)];
            toggleGroup(app, slot.slot, slot.frame);
            break;
        }
        case Rule::Switch: {
            // Item 3 of "Extra" drives "Extra3"; a frame other than 1 goes back to 1.
            std::string layer = std::string(family.group) + std::to_string(item);
            app.SetVariant(layer, app.GetVariant(layer) == 1 ? 2 : 1);
            break;
        }
    }
    for (const auto& reveal : kItemReveals) {
        if (reveal.stem == family.stem && reveal.item == item)
            app.SetLayerVisible(reveal.shows, true);
    }
}

void drawRandom(app::AppRoot& app, std::string_view button) {
    for (const auto& draw : kRandomDraws) {
        if (draw.button != button)
            continue;
        // u in [0, 1), so d runs from 0 to n - 1; 0 goes to the stage as it is.
        int d = static_cast<int>(app.services().random->next() * draw.n);
        sendGroup(app, draw.group, d);
    }
    // Runs after the draws because it tests the frame they have just set.
    for (const auto& reveal : kRandomReveals) {
        if (reveal.button == button && app.GetVariant(reveal.reads) == reveal.frame)
            app.SetLayerVisible(reveal.shows, true);
    }
}

void flipOverlay(app::AppRoot& app, const OverlaySwitch& overlay) {
    // Read before the loop changes it, so both layers get the same value.
    bool show = !app.GetLayerVisible(overlay.layers[0]);
    for (std::string_view layer : overlay.layers) {
        if (!layer.empty())
            app.SetLayerVisible(layer, show);
    }
}

void swapDepths(app::AppRoot& app, std::string_view button) {
    // No early exit, since one button may own several pairs; a button without rows does nothing.
    for (const auto& pair : kSwapPairs) {
        if (pair.button == button)
            app.SwapDepths(pair.a, pair.b);
    }
}

}  // namespace fw::items
