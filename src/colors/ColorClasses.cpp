/*
 * Links ColorPanel to the library's artwork symbol of the same name.
 */
#include "colors/ColorClasses.h"

#include "colors/ColorPanel.h"

namespace fw::colors {

void linkClasses(artwork::Library& library) {
    library.link<ColorPanel>("ColorPanel");
}

}  // namespace fw::colors
