#pragma once

#include <functional>
#include <map>
#include <memory>

#include "stage/Container.h"
#include "stage/Timeline.h"

namespace fw::stage {

class Timer;

// A container with a timeline of numbered frames, counted from 1.
//
// Entering frame f keeps every placed child whose span holds f, with all of its state; removes
// the placed children whose span does not hold f; and creates the children whose span begins to
// hold f, fresh, at their place in the stacking order. Children added by code are never touched.
//
// Set-ups: a frame's set-up runs at once when the clip enters that frame, inside the call that
// moved it. When a frame brings new children, they are all created first, then their own
// pending set-ups run (deepest first, siblings in stacking order), then this clip's set-up.
// Going to the frame already shown keeps the children and runs that frame's set-up again.
// A clip moved before its own first set-up ran runs that pending set-up first, so a clip is
// always set up for its first frame before anyone turns it.
//
// Frame numbers below 1 go to frame 1 and numbers beyond the last go to the last frame.
class Clip : public Container {
  public:
    explicit Clip(const ClipInit& init);
    ~Clip() override;

    const std::string& symbol() const { return symbol_; }
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return timeline_->totalFrames; }
    double frameRate() const { return timeline_->frameRate; }

    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame();
    void prevFrame();
    // Plays the clip's own frames at the artwork's frame rate, from the last back to the first.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    // Registers the set-up of a frame, replacing an earlier one for that frame.
    void setFrameScript(int frame, std::function<void()> script);

    void runPendingSetups() override;

  protected:
    SymbolFactory& factory() const { return *factory_; }
    // Called once a frame's children are in place, before any of their set-ups runs, so that a
    // class can bind its fields to its named children before those children's set-ups reach them.
    // (Not called for the first frame built by the base constructor: bind those in the subclass's
    // own constructor.)
    virtual void childrenPlaced() {}

  private:
    void enterFrame(int frame, bool runScript);
    void runScript(int frame);
    void onPlayTick();

    std::string symbol_;
    std::shared_ptr<const Timeline> timeline_;
    SymbolFactory* factory_;
    std::map<int, std::function<void()>> scripts_;
    std::map<const DisplayObject*, std::size_t> placementOf_;
    int currentFrame_ = 1;
    bool setupPending_ = true;
    bool playing_ = false;
    std::unique_ptr<Timer> playTimer_;
};

}  // namespace fw::stage
