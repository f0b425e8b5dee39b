#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <optional>

#include "desktop/StartupPhases.h"
#include "desktop/Window.h"
#include "platform/System.h"
#include "platform/desktop/DesktopAppControl.h"
#include "render/Renderer.h"
#include "stage/Scheduler.h"
#include "stage/Stage.h"

namespace fw::desktop {

// Feeds the window's input to the stage, moves the scheduler to the real clock, and draws what
// changed. Between turns it sleeps until the next event or the next task due on the scheduler.
class EventLoop {
  public:
    using Clock = std::chrono::steady_clock;

    // `origin` is the program's start: the scheduler counts milliseconds from it. The first frame
    // adds its own phases to `phases` and logs them all.
    EventLoop(Window& window, stage::Stage& stage, render::Renderer& renderer, stage::Scheduler& scheduler,
              platform::DesktopAppControl& control, platform::DebugLog& log, Clock::time_point origin,
              StartupPhases& phases);

    // Milliseconds since the origin.
    double now() const;

    // The window's rasters, lent to the picture capture (used on this thread only).
    render::RasterCache& rasterCache() { return renderer_.cache(); }
    // Runs before the first frame is shown, after it is drawn; what it throws leaves run().
    void setFirstFrameGate(std::function<void()> gate) { firstFrameGate_ = std::move(gate); }

    // Runs until SDL_QUIT (the window closed, a signal) or the app quits.
    void run();

  private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void followWindowSize();
    int waitTimeoutMs() const;
    void draw();
    void releaseHeldMotion();

    Window& window_;
    stage::Stage& stage_;
    render::Renderer& renderer_;
    stage::Scheduler& scheduler_;
    platform::DesktopAppControl& control_;
    platform::DebugLog& log_;
    Clock::time_point origin_;
    StartupPhases& phases_;
    bool quit_ = false;
    bool firstFrameShown_ = false;
    Clock::time_point runStarted_;
    // Where the pointer is, held for the stage until the frame is shown: its moves before the
    // first frame, and where a click was released.
    std::optional<stage::Point> heldMotion_;
    // When the first click after the first frame ended, for one log line once its frame is shown.
    std::optional<Clock::time_point> firstClick_;
    bool firstClickAnswered_ = false;
    // Where the first click's time goes, logged with its answer.
    StartupPhases clickPhases_;
    std::function<void()> firstFrameGate_;
};

}  // namespace fw::desktop
