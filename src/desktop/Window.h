#pragma once

#include <SDL.h>

#include <vector>

#include "platform/System.h"
#include "render/Image.h"
#include "render/PixelRect.h"
#include "stage/Geometry.h"

namespace fw::desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The default window size in window units: the wide layout.
inline constexpr PixelSize kDefaultWindowSize{1600, 1000};

// The size a window of `wanted` may open at within `usable`: unchanged when it fits, else scaled
// down uniformly to fit, so its aspect (and with it the layout it opens in) is kept.
PixelSize fitWindowSize(PixelSize wanted, PixelSize usable);

// The app's one window, shown through its window surface: every pixel is composited on the CPU
// already, so the changed areas are copied into the surface and sent to the window system. A GL
// renderer would add its start-up time and some 100 MB of driver memory for the same picture.
// Sizes are in pixels of the drawable, which on a high-DPI display is larger than the window's
// own size; pointer positions are converted accordingly.
class Window {
  public:
    // Throws std::runtime_error with SDL's reason when the window cannot be made.
    Window(const char* title, platform::DebugLog& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable's size now (it changes with the window's size and the display's scale).
    PixelSize pixelSize() const;
    // A pointer position in window units as a point on the stage, in pixels.
    stage::Point toPixels(int x, int y) const;

    // Copies the given areas of `image` into the window (all of it when the window's surface is
    // new, as after a resize) and shows them.
    void present(const render::Image& image, const std::vector<render::PixelRect>& areas);
    // Shows the surface as it is, after the window system lost the window's contents.
    void presentAgain();

    void setHandCursor(bool hand);

  private:
    void copy(const render::Image& image, SDL_Surface* surface, const render::PixelRect& area);

    platform::DebugLog& log_;
    SDL_Window* window_ = nullptr;
    // The surface the last frame went to; another one means every pixel must be copied again.
    SDL_Surface* shownSurface_ = nullptr;
    PixelSize shownSize_;
    SDL_Cursor* handCursor_ = nullptr;
    bool showingHand_ = false;
};

}  // namespace fw::desktop
