#pragma once

#include <memory>

#include "stage/DisplayObject.h"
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

// What a picture of the screen is made from. Sizes are whole pixels, 32 bits with alpha.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // `root` and its subtree drawn at root coordinates (no offset, no scaling) into a new
    // width x height picture over opaque white. The stage's colour is not part of it.
    virtual std::unique_ptr<Picture> render(const stage::DisplayObject& root, int width, int height) = 0;
    // A new width x height picture of opaque white.
    virtual std::unique_ptr<Picture> blank(int width, int height) = 0;
    // Puts the pixels of `area` of `from` at (0, 0) of `to`. Parts of the area outside `from`,
    // and of the result outside `to`, are left as they are.
    virtual void copy(const Picture& from, const stage::Rect& area, Picture& to) = 0;
};

}  // namespace fw::platform
