#pragma once

#include <string_view>

#include "items/ItemTables.h"

namespace fw::app {
class AppRoot;
}

namespace fw::items {

// One function per rule; each does its effect only, the caller adds the click.

// Item k of a family: the set, toggle, slot or switch rule, then the family's reveal, if any.
void pressItem(app::AppRoot& app, const ItemFamily& family, int item);
// Every draw of a category random button, in row order, then its reveal, if any.
void drawRandom(app::AppRoot& app, std::string_view button);
void flipOverlay(app::AppRoot& app, const OverlaySwitch& overlay);
void swapDepths(app::AppRoot& app, std::string_view button);

const ItemFamily& familyOf(std::string_view stem);
const ItemPageRow& itemPageOf(std::string_view name);
const OverlaySwitch& overlayOf(std::string_view button);

}  // namespace fw::items
