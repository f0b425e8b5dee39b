#include "items/ItemClasses.h"

#include <string>

#include "items/ItemPanel.h"

namespace fw::items {

void linkClasses(artwork::Library& library) {
    library.link<ItemPanel>("ItemPanel");
    for (const auto& page : kItemPages)
        library.link<ItemPage>("ItemPanel." + std::string(page.name), &page);
}

}  // namespace fw::items
