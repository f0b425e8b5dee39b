/*
 * Scans the catalogue from the front for an exact name match and returns a copy of that row.
 */
#include "app/LayerCatalogue.h"

#include <algorithm>

namespace fw::app {

std::optional<CatalogueRow> findRow(std::string_view child) {
    auto it = std::find_if(kLayerCatalogue.begin(), kLayerCatalogue.end(),
                           [child](const CatalogueRow& row) { return row.child == child; });
    if (it == kLayerCatalogue.end())
        return std::nullopt;
    return *it;
}

}  // namespace fw::app
