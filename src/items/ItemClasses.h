#pragma once

#include "artwork/Library.h"

namespace fw::items {

// Links the item panel's classes (the panel and its item pages) to their artwork symbols.
void linkClasses(artwork::Library& library);

}  // namespace fw::items
