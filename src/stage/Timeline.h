#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/DisplayObject.h"
#include "stage/Geometry.h"

namespace fw::stage {

class Scheduler;

// One child placed on a clip's timeline: it exists on frames firstFrame..lastFrame (both
// included, counted from 1). An empty instance name means the child is drawn but never named.
struct Placement {
    std::string name;
    std::string symbol;
    int firstFrame = 1;
    int lastFrame = 1;
    Affine transform;
    // Whether the child starts shown when it is created.
    bool visible = true;
    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct Timeline {
    int totalFrames = 1;
    double frameRate = 24;
    // In stacking order: a later placement is drawn above an earlier one.
    std::vector<Placement> placements;
};

// Builds display objects from named symbols (the artwork library implements it).
class SymbolFactory {
  public:
    virtual ~SymbolFactory() = default;
    // A fresh instance with the children of its first frame, its frame set-ups still pending
    // (see DisplayObject::runPendingSetups). Throws std::runtime_error for an unknown symbol.
    virtual DisplayObjectPtr create(const std::string& symbol) = 0;
    // The clock that playing clips and their timers run on; null where nothing plays.
    virtual Scheduler* scheduler() = 0;
};

// What a clip is built from; linked classes receive it in their constructor and pass it on.
struct ClipInit {
    std::string symbol;
    std::shared_ptr<const Timeline> timeline;
    SymbolFactory* factory = nullptr;
};

}  // namespace fw::stage
