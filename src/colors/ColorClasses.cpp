#include "colors/ColorClasses.h"

namespace fw::colors {

void linkClasses(artwork::Library&) {}

}  // namespace fw::colors
