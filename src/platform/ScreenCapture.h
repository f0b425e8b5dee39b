#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "stage/DisplayObject.h"
#include "stage/Drawing.h"
#include "stage/Geometry.h"

namespace fw::platform {

// An image made by the screen capture. Its pixels are known only to the capture and the
// gallery of the same platform, so the app never touches a pixel format.
class Picture {
  public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// How the words of a box are set: one size and colour, wrapped into lines no wider than
// `width`, each centred; the graphic spans x from 0 to `width` and starts at y = 0 with the top
// of the first line.
struct TextStyle {
    double size = 24;
    std::uint32_t rgb = 0;
    double width = 400;
    bool operator==(const TextStyle&) const = default;
};

// The pixels of the save path: pictures of the screen, and the words its boxes show that only
// the running program knows (a folder, a reason).
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // A new picture of `area` (root coordinates; whole pixels, fractions dropped from the size)
    // as the screen shows it: `root` and its subtree at root coordinates (no offset, no scaling)
    // over the opaque `background`, the stage's colour.
    virtual std::unique_ptr<Picture> capture(const stage::DisplayObject& root, const stage::Rect& area,
                                             std::uint32_t background) = 0;
    // `text` set in the artwork's typeface.
    virtual stage::GraphicPtr text(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace fw::platform
