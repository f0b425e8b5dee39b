#pragma once

#include <optional>
#include <string_view>

#include "stage/Geometry.h"

namespace fw::render {

// What one pass of libxml2 over a document tells, without building librsvg's tree: a tenth of
// the cost, so that fourteen hundred drawings are checked in a few milliseconds at start.
struct SvgRoot {
    // The root's viewBox when it is four plain numbers with a positive size; otherwise absent,
    // and librsvg's own reading of the document's size is needed.
    std::optional<stage::Rect> viewBox;
};

// Reads `document` through once. Throws std::runtime_error with libxml2's reason and line where
// librsvg would refuse to load it: XML that is not well-formed, or a root that is not <svg>
// (in the SVG namespace or none).
SvgRoot readSvgRoot(std::string_view document);

}  // namespace fw::render
