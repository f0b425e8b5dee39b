/*
 * Checks that the instances registered through require exist in the artwork. For each one,
 * checkRequired starts at the named symbol and follows the path step by step, placedSymbol giving
 * the symbol in which the next step is looked up. Failures are gathered, worded by describe, into
 * a single LoadError. require only records, so an instance must be registered before checkRequired
 * runs to be covered.
 */
#include <algorithm>
#include <string>

#include "artwork/Library.h"
#include "artwork/Where.h"

namespace fw::artwork {

namespace {

// "Panels2/Eyes (frame 2)/Eyebutton3 (frame 1) in "AppRoot"", as a designer would look for it.
std::string describe(const RequiredInstance& instance) {
    std::string text;
    for (const InstanceStep& step : instance.path) {
        text += (text.empty() ? "" : "/") + step.name;
        if (step.lastFrame > step.frame)
            text += " (frames " + std::to_string(step.frame) + " to " + std::to_string(step.lastFrame) + ")";
        else if (step.frame != 0)
            text += " (frame " + std::to_string(step.frame) + ")";
    }
    return text + " in " + where::quote(instance.symbol) + (instance.clip ? " (a clip)" : "");
}

// The symbol placed under the step's name on its first frame, if it is placed on all of them.
const std::string* placedSymbol(const stage::Timeline& timeline, const InstanceStep& step) {
    const std::string* symbol = nullptr;
    // A lastFrame below frame means one frame: 2 and 0 check frame 2 alone, while 2 and 4 check 2,
    // 3 and 4.
    for (int frame = step.frame; frame <= std::max(step.frame, step.lastFrame); ++frame) {
        const stage::Placement* found = nullptr;
        for (const auto& placement : timeline.placements) {
            // Frame 0 accepts the name on whatever frames it is placed; otherwise the first
            // placement in timeline order that spans the frame is taken.
            if (placement.name == step.name && (frame == 0 || placement.spans(frame))) {
                found = &placement;
                break;
            }
        }
        if (!found)
            return nullptr;
        // Later frames must have the name too, but may show another symbol; the path goes on
        // through the first frame's.
        if (!symbol)
            symbol = &found->symbol;
    }
    return symbol;
}

}  // namespace

void Library::require(RequiredInstance instance) {
    required_.push_back(std::move(instance));
}

void Library::checkRequired() const {
    std::string missing;
    std::size_t count = 0;
    for (const RequiredInstance& instance : required_) {
        auto at = symbols_.find(instance.symbol);
        bool found = at != symbols_.end();
        // With an empty path only the symbol itself has to exist.
        for (const InstanceStep& step : instance.path) {
            // A step can only be looked up in a clip, so a path that goes on through a button or
            // drawing counts as missing.
            const auto* clip = found ? std::get_if<ClipSymbol>(&at->second.symbol) : nullptr;
            const std::string* symbol = clip ? placedSymbol(*clip->timeline, step) : nullptr;
            found = symbol != nullptr;
            if (!found)
                break;
            at = symbols_.find(*symbol);
        }
        if (found && instance.clip)
            found = std::holds_alternative<ClipSymbol>(at->second.symbol);
        if (!found) {
            missing += "\n  " + describe(instance);
            ++count;
        }
    }
    if (count != 0) {
        throw LoadError((folder_ / "library.json").string(), "the artwork lacks " + std::to_string(count) +
                                                                 (count == 1 ? " instance" : " instances") +
                                                                 " that the app looks up by name:" + missing);
    }
}

}  // namespace fw::artwork
