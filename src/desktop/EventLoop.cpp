#include "desktop/EventLoop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace fw::desktop {

EventLoop::EventLoop(Window& window, stage::Stage& stage, render::Renderer& renderer, stage::Scheduler& scheduler,
                     platform::DesktopAppControl& control, platform::DebugLog& log, Clock::time_point origin,
                     StartupPhases& phases)
    : window_(window),
      stage_(stage),
      renderer_(renderer),
      scheduler_(scheduler),
      control_(control),
      log_(log),
      origin_(origin),
      phases_(phases) {}

double EventLoop::now() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - origin_).count();
}

void EventLoop::run() {
    runStarted_ = Clock::now();
    followWindowSize();
    while (!quit_ && !control_.quitRequested()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waitTimeoutMs()) != 0) {
            // Handlers start timers from the scheduler's clock, so it must tell the time of the
            // event, not that of the last turn, which after a quiet spell lies long before it:
            // a timer started there would be overdue at once and run all its ticks in one turn.
            scheduler_.advanceTo(now());
            handle(event);
            // Take whatever else is queued in the same turn, so a burst of motion costs one frame.
            while (!quit_ && !control_.quitRequested() && SDL_PollEvent(&event) != 0)
                handle(event);
        }
        if (quit_ || control_.quitRequested())
            break;
        scheduler_.advanceTo(now());
        window_.setHandCursor(stage_.handCursor());
        if (stage_.hasDamage())
            draw();
        // Once the frame is shown, the pointer's held position reaches the stage; what that
        // changes is drawn on the next turn, which then does not wait.
        if (firstFrameShown_ && heldMotion_) {
            releaseHeldMotion();
            window_.setHandCursor(stage_.handCursor());
        }
    }
}

void EventLoop::releaseHeldMotion() {
    if (heldMotion_)
        stage_.pointerMove(*std::exchange(heldMotion_, std::nullopt));
}

int EventLoop::waitTimeoutMs() const {
    if (stage_.hasDamage())
        return 0;
    auto due = scheduler_.nextDueTime();
    if (!due)
        return -1;  // nothing to do until an event comes
    double wait = std::ceil(*due - now());
    return static_cast<int>(std::clamp(wait, 0.0, static_cast<double>(INT_MAX)));
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            // Over a window that shows nothing yet there is nothing to hover, and the hit test
            // would draw a mask on this thread before the first frame: it waits for that frame.
            if (!firstFrameShown_) {
                heldMotion_ = window_.toPixels(event.motion.x, event.motion.y);
            } else {
                heldMotion_.reset();
                stage_.pointerMove(window_.toPixels(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            releaseHeldMotion();
            if (event.button.button == SDL_BUTTON_LEFT)
                stage_.pointerDown(window_.toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                stage::Point p = window_.toPixels(event.button.x, event.button.y);
                if (firstFrameShown_ && !firstClick_) {
                    firstClick_ = Clock::now();
                    clickPhases_.measure("handlers", [&] { stage_.pointerRelease(p); });
                } else {
                    stage_.pointerRelease(p);
                }
                // A click that changes the scene would test the new scene under the pointer
                // (drawing hit masks) before any of it is shown: that waits for its frame.
                heldMotion_ = p;
            }
            break;
        default:
            break;
    }
}

void EventLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Every change of size comes as SIZE_CHANGED (RESIZED only for some of them); the
        // drawable's size is read back, so a change of display scale is followed too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            followWindowSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            window_.presentAgain();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            stage_.setFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            stage_.setFocus(false);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            heldMotion_.reset();
            stage_.pointerLeave();
            break;
        default:
            break;
    }
}

void EventLoop::followWindowSize() {
    PixelSize size = window_.pixelSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    if (size.width != static_cast<int>(stage_.stageWidth()) ||
        size.height != static_cast<int>(stage_.stageHeight()))
        stage_.resize(size.width, size.height);
}

void EventLoop::draw() {
    if (stage_.stageWidth() < 1 || stage_.stageHeight() < 1)
        return;
    if (firstFrameShown_) {
        if (!firstClick_ || firstClickAnswered_) {
            auto areas = renderer_.render(stage_);
            window_.present(renderer_.image(), areas);
            return;
        }
        auto areas = clickPhases_.measure("render", [&] { return renderer_.render(stage_); });
        clickPhases_.measure("present", [&] { window_.present(renderer_.image(), areas); });
        firstClickAnswered_ = true;
        auto ms = std::chrono::duration<double, std::milli>(Clock::now() - *firstClick_).count();
        log_.line("desktop: first click answered on screen " + std::to_string(std::lround(ms)) +
                  " ms after it");
        log_.line("desktop: " + clickPhases_.line("first click phases"));
        return;
    }
    phases_.add("loop until the first draw", runStarted_);
    auto areas = phases_.measure("first render", [&] { return renderer_.render(stage_); });
    if (firstFrameGate_)
        firstFrameGate_();
    phases_.measure("present", [&] { window_.present(renderer_.image(), areas); });
    firstFrameShown_ = true;
    log_.line("desktop: first frame shown " + std::to_string(std::lround(now())) + " ms after start");
    log_.line("desktop: " + phases_.line());
    // The title draws no text; the editor does, and its fonts are looked up while the user reads.
    renderer_.warmUpTextInBackground();
    releaseHeldMotion();
}

}  // namespace fw::desktop
