#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ScreenCapture.h"

namespace fw::platform {

// Why pictures cannot go where they should, in words a user reads: the place ("/home/ann/
// Pictures/Facewright") and the reason ("No space left on device").
struct SaveProblem {
    std::string where;
    std::string why;
    bool operator==(const SaveProblem&) const = default;
};

// What became of one picture: saved at `where`, or not saved, with the problem.
struct SaveOutcome {
    bool saved = false;
    SaveProblem problem;  // when saved, `where` names the picture and `why` is empty
};

// The user's photo gallery, to which the app adds the pictures it saves.
class PhotoGallery {
  public:
    using Done = std::function<void(const SaveOutcome&)>;

    virtual ~PhotoGallery() = default;
    // Asked before every save: whether images can be added right now.
    virtual bool supportsAddingImages() = 0;
    // Why images cannot be added right now; nothing when they can, or when the gallery cannot
    // tell (a refusal that is the user's own).
    virtual std::optional<SaveProblem> whyNotSupported() = 0;
    // Takes the picture and returns at once. `done` gets the outcome of the real write later,
    // on the UI thread, never inside this call and never after the gallery is gone.
    virtual void addImage(std::unique_ptr<Picture> picture, Done done) = 0;
};

}  // namespace fw::platform
