/*
 * Moves a container along its timeline: entering a frame removes the placed children whose span
 * has ended, has the factory create the missing ones, and then runs set-ups. placementOf_ ties
 * each child made here to its placement index; a child without an entry was added by code and is
 * left alone. The constructor builds frame 1 with set-ups held back until runPendingSetups or the
 * first move releases them. Playback takes the same path, driven by a timer.
 */
#include "stage/Clip.h"

#include <algorithm>
#include <vector>

#include "stage/Scheduler.h"

namespace fw::stage {

Clip::Clip(const ClipInit& init) : symbol_(init.symbol), timeline_(init.timeline), factory_(init.factory) {
    if (!timeline_)
        timeline_ = std::make_shared<Timeline>();
    // No script can be registered yet, and virtual calls made from here, childrenPlaced included,
    // reach Clip's own versions because the subclass part does not exist yet.
    enterFrame(1, false);
}

Clip::~Clip() = default;

void Clip::setFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void Clip::gotoAndStop(int frame) {
    stop();
    if (setupPending_)
        runPendingSetups();
    enterFrame(std::clamp(frame, 1, totalFrames()), true);
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    // The frame's script has already run at this point, so a stop() inside it does not keep the
    // clip from playing.
    play();
}

// At the last (first) frame these only stop, as there is no frame to go to.
void Clip::nextFrame() {
    if (currentFrame_ < totalFrames()) {
        gotoAndStop(currentFrame_ + 1);
    } else {
        stop();
    }
}

void Clip::prevFrame() {
    if (currentFrame_ > 1) {
        gotoAndStop(currentFrame_ - 1);
    } else {
        stop();
    }
}

void Clip::play() {
    if (playing_ || factory_ == nullptr || factory_->scheduler() == nullptr)
        return;
    playing_ = true;
    if (!playTimer_) {
        // Built on the first play and reused afterwards, so the tick listener is added only once.
        // The period is 40 for a frame rate of 25.
        playTimer_ = std::make_unique<Timer>(*factory_->scheduler(), 1000.0 / frameRate());
        playTimer_->addEventListener(EventType::TimerTick,
                                     listener(this, "onPlayTick", [this](Event&) { onPlayTick(); }));
    }
    playTimer_->start();
}

void Clip::stop() {
    playing_ = false;
    if (playTimer_)
        playTimer_->stop();
}

void Clip::onPlayTick() {
    if (setupPending_)
        runPendingSetups();
    // In a clip of three frames, 3 is followed by 1. A clip with a single frame enters it again on
    // each tick, which keeps its children and repeats its script.
    int next = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
    enterFrame(next, true);
}

void Clip::runPendingSetups() {
    if (!setupPending_)
        return;
    // Cleared before anything runs: a script that moves this clip would otherwise find the flag
    // still set and start the pending set-ups again.
    setupPending_ = false;
    Container::runPendingSetups();
    runScript(currentFrame_);
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end())
        return;
    auto script = it->second;  // the script may replace itself
    script();
}

void Clip::enterFrame(int frame, bool runScripts) {
    damage();
    currentFrame_ = frame;

    // Forget placed children that code has taken away meanwhile.
    std::erase_if(placementOf_, [this](const auto& entry) { return childIndex(entry.first) < 0; });

    // Placed children whose span ends now go; children added by code stay.
    for (std::size_t i = numChildren(); i-- > 0;) {
        // Walking down from the top keeps the remaining indexes valid after a removal.
        DisplayObject* child = childAt(i);
        auto it = placementOf_.find(child);
        if (it == placementOf_.end())
            continue;
        if (!timeline_->placements[it->second].spans(frame)) {
            placementOf_.erase(it);
            removeChildAt(i);
        }
    }

    // Children whose span begins now are created fresh, at their place in the stacking order:
    // above the placed children that come before them on the timeline.
    std::vector<DisplayObjectPtr> created;
    const auto& placements = timeline_->placements;
    for (std::size_t p = 0; p < placements.size(); ++p) {
        const Placement& placement = placements[p];
        if (!placement.spans(frame))
            continue;
        // A placement that already has its child keeps it, state included. The test is by
        // placement index, so two placements of the same symbol get separate children.
        bool exists = std::any_of(placementOf_.begin(), placementOf_.end(),
                                  [p](const auto& entry) { return entry.second == p; });
        if (exists || factory_ == nullptr)
            continue;
        DisplayObjectPtr child = factory_->create(placement.symbol);
        child->setName(placement.name);
        child->setTransform(placement.transform);
        child->setVisible(placement.visible);
        // With A from placement 0, X added by code and B from placement 2, a child for placement 1
        // gets index 1: B comes later, X has no entry, and A is the first match from the top.
        // Without a match it goes to the back.
        std::size_t index = 0;
        for (std::size_t i = numChildren(); i-- > 0;) {
            auto it = placementOf_.find(childAt(i));
            if (it != placementOf_.end() && it->second < p) {
                index = i + 1;
                break;
            }
        }
        addChildAt(child, index);
        placementOf_[child.get()] = p;
        created.push_back(child);
    }
    damage();
    childrenPlaced();

    if (!runScripts)
        return;
    // The created list shares ownership, so a child that a sibling's set-up removes is still alive
    // when its turn comes.
    for (auto& child : created)
        child->runPendingSetups();
    runScript(frame);
}

}  // namespace fw::stage
