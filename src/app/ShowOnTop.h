#pragma once

#include "stage/Container.h"
#include "stage/DisplayObject.h"

namespace fw::app {

// Shows one of the root's boxes above its siblings: the box opened last is the one on top, so
// no box hides the buttons of the one the user is answering.
inline void showOnTop(stage::DisplayObject& box) {
    if (auto* holder = dynamic_cast<stage::Container*>(box.parent()))
        holder->addChild(box.shared_from_this());
    box.setVisible(true);
}

}  // namespace fw::app
