/*
 * Binds the panel and its item pages to artwork symbols and registers the controls they need.
 */
#include "items/ItemClasses.h"

#include <string>
#include <utility>

#include "items/ItemPanel.h"

namespace fw::items {

namespace {

// Expands to one link call per kItemPages row, in table order.
template <std::size_t... I>
void linkItemPages(artwork::Library& library, std::index_sequence<I...>) {
    (library.link<NamedItemPage<I>>("ItemPanel." + std::string(kItemPages[I].name)), ...);
}

}  // namespace

void linkClasses(artwork::Library& library) {
    library.link<ItemPanel>("ItemPanel");
    requireControls(library, "ItemPanel");
    linkItemPages(library, std::make_index_sequence<kItemPages.size()>{});
}

}  // namespace fw::items
