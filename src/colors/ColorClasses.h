#pragma once

#include "artwork/Library.h"

namespace fw::colors {

// Links the colour panel's classes to their artwork symbols.
void linkClasses(artwork::Library& library);

}  // namespace fw::colors
