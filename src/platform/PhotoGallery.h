#pragma once

#include <memory>

#include "platform/ScreenCapture.h"

namespace fw::platform {

// The user's photo gallery, to which the app adds the pictures it saves.
class PhotoGallery {
  public:
    virtual ~PhotoGallery() = default;
    // Asked before every save: whether images can be added right now.
    virtual bool supportsAddingImages() = 0;
    // Takes the picture and returns; nothing is reported back (a failure is logged).
    virtual void addImage(std::unique_ptr<Picture> picture) = 0;
};

}  // namespace fw::platform
