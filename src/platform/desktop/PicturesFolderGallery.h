#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/PhotoGallery.h"
#include "platform/System.h"

namespace fw::platform {

// The desktop's photo gallery: PNG files in a folder of their own inside the user's pictures
// folder, one per picture, named after the local time it was saved
// ("Facewright 2027-01-01 04-58-12.png", then " (2)", " (3)"... within the same second). Each
// file is written atomically, so the folder never holds half a picture. Failures are logged.
class PicturesFolderGallery final : public PhotoGallery {
  public:
    // The local time a picture is named after; replaceable for tests.
    using Clock = std::function<std::tm()>;

    // Removes the temporary files an interrupted save left in `folder`. An empty folder gives
    // a gallery that supports nothing.
    PicturesFolderGallery(std::filesystem::path folder, DebugLog& log, Clock now = {});

    // <pictures folder>/Facewright, the pictures folder being the one `xdg-user-dir PICTURES`
    // names, ~/Pictures by default. Empty when not even a home folder is known.
    static std::filesystem::path defaultFolder();

    // The folder can be created and a file written in it, tried afresh each time.
    bool supportsAddingImages() override;
    // Writes the picture before returning; takes only pictures of the render-backed capture.
    void addImage(std::unique_ptr<Picture> picture) override;

    const std::filesystem::path& folder() const { return folder_; }

    // The file name of the `n`th picture (from 1) saved at `time`.
    static std::string pictureName(const std::tm& time, int n);

  private:
    std::optional<std::string> whyNotWritable() const;
    void removeLeftoverTemporaries();

    std::filesystem::path folder_;
    DebugLog& log_;
    Clock now_;
};

}  // namespace fw::platform
