#pragma once

#include <string>

#include "stage/DisplayObject.h"

namespace fw::stage {

// A readable text dump of a subtree: one line per node with its name, kind, frame, position,
// size, visibility and colour transform, indented by depth. Used for golden tests and debugging.
std::string dumpTree(const DisplayObject& node);

}  // namespace fw::stage
