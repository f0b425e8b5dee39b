#pragma once

#include "stage/Clip.h"

namespace fw::app {

// The tick shown after a save: shown and started on frame 1, it plays on, hides itself on
// frame 13, plays on hidden to its last frame and stops when it comes back to frame 1.
class CheckMarkClip : public stage::Clip {
  public:
    explicit CheckMarkClip(const stage::ClipInit& init);

    static constexpr int kHideFrame = 13;
};

}  // namespace fw::app
