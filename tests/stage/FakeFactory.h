/*
 * Builds clips and rectangle drawings from definitions held in memory, so tests need no asset
 * files. Names are registered through clip or rect, and create looks them up later; each clip also
 * gets this factory, so its children can come from the same definitions. Clips and their frame
 * scripts keep a raw pointer to the factory, which therefore has to outlive them.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Scheduler.h"

namespace fw::stage::testing {

// A symbol factory from in-memory definitions: clips by timeline, drawings by rectangle.
// It records the order in which clips run their frame set-ups.
class FakeFactory : public SymbolFactory {
  public:
    void clip(const std::string& name, int frames, std::vector<Placement> placements) {
        auto t = std::make_shared<Timeline>();
        t->totalFrames = frames;
        t->placements = std::move(placements);
        // Defining a name again affects later clips only; existing ones share the earlier
        // timeline.
        clips_[name] = t;
    }
    void rect(const std::string& name, Rect r) { rects_[name] = r; }

    DisplayObjectPtr create(const std::string& symbol) override {
        // Rectangles are searched first, so a name defined both ways gives the drawing.
        if (auto it = rects_.find(symbol); it != rects_.end()) {
            return std::make_shared<Drawing>(std::make_shared<FilledRect>(it->second, 0x808080));
        }
        auto it = clips_.find(symbol);
        if (it == clips_.end())
            throw std::runtime_error("unknown symbol " + symbol);
        auto clip = std::make_shared<Clip>(ClipInit{symbol, it->second, this});
        // Every frame's set-up logs "<symbol>:<frame>".
        for (int f = 1; f <= it->second->totalFrames; ++f) {
            Clip* raw = clip.get();
            // The name and frame number are copied into the script, because it runs after this
            // call has returned.
            clip->setFrameScript(f, [this, raw, symbol, f] {
                (void)raw;
                log.push_back(symbol + ":" + std::to_string(f));
            });
        }
        return clip;
    }
    Scheduler* scheduler() override { return &clock; }

    // The symbol must name a clip: for a rectangle the cast gives null.
    std::shared_ptr<Clip> instantiate(const std::string& symbol) {
        auto node = std::dynamic_pointer_cast<Clip>(create(symbol));
        node->runPendingSetups();
        return node;
    }

    std::vector<std::string> log;
    Scheduler clock;

  private:
    std::map<std::string, std::shared_ptr<Timeline>> clips_;
    std::map<std::string, Rect> rects_;
};

// Both ends of the span are included, so first 1 and last 1 means frame 1 alone.
inline Placement placed(std::string name, std::string symbol, int first, int last, double x = 0,
                        double y = 0) {
    return Placement{std::move(name), std::move(symbol), first, last, Affine{1, 1, x, y}};
}

}  // namespace fw::stage::testing
