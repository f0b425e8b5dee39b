/*
 * Uses frame scripts to stop the clip on frame 1 and hide it on frame 13.
 */
#include "app/CheckMarkClip.h"

namespace fw::app {

CheckMarkClip::CheckMarkClip(const stage::ClipInit& init) : Clip(init) {
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kHideFrame, [this] { setVisible(false); });
}

}  // namespace fw::app
