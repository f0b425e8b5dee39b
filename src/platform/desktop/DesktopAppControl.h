#pragma once

#include "platform/System.h"

namespace fw::platform {

// Quitting ends the event loop once the current event has been handled: the flag stops the loop,
// and an SDL_QUIT wakes it if it is waiting for events.
class DesktopAppControl final : public AppControl {
  public:
    void quit() override;
    bool quitRequested() const { return quitRequested_; }

  private:
    bool quitRequested_ = false;
};

}  // namespace fw::platform
