/*
 * The flag is set even when SDL's event subsystem is not running; the wake-up event needs it.
 */
#include "platform/desktop/DesktopAppControl.h"

#include <SDL.h>

namespace fw::platform {

void DesktopAppControl::quit() {
    quitRequested_ = true;
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

}  // namespace fw::platform
