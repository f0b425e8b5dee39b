#include "desktop/Window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fw::desktop {

PixelSize fitWindowSize(PixelSize wanted, PixelSize usable) {
    if (usable.width <= 0 || usable.height <= 0)
        return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height)
        return wanted;
    double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                            static_cast<double>(usable.height) / wanted.height);
    // Rounding down keeps the window inside the display; the aspect moves by under a pixel.
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
            std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const char* title, platform::DebugLog& log) : log_(log) {
    // Without this SDL puts a GL texture behind the window's surface, for nothing: the pixels
    // are all made on the CPU, and the window system takes them as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Rect usable{};
    PixelSize size = kDefaultWindowSize;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitWindowSize(kDefaultWindowSize, {usable.w, usable.h});
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        fail("cannot open the window");
    // Made now, while the library may still be loading, rather than on the first frame; the
    // fill touches its pages, which would otherwise fault in one by one as that frame is copied.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot make the window's surface: " + reason);
    }
    SDL_FillRect(surface, nullptr, 0);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
    if (handCursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(handCursor_);
    }
    SDL_DestroyWindow(window_);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
    return size;
}

stage::Point Window::toPixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    PixelSize pixels = pixelSize();
    double sx = w > 0 ? static_cast<double>(pixels.width) / w : 1.0;
    double sy = h > 0 ? static_cast<double>(pixels.height) / h : 1.0;
    return {x * sx, y * sy};
}

void Window::copy(const render::Image& image, SDL_Surface* surface, const render::PixelRect& area) {
    // The renderer's image is cairo's premultiplied ARGB32, opaque everywhere (the stage colour
    // is painted under everything), so its pixels are the window's XRGB or ARGB as they are.
    const int pitch = image.strideWords() * 4;
    auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(area.y) * surface->pitch +
                   static_cast<std::ptrdiff_t>(area.x) * 4;
    const SDL_PixelFormat& format = *surface->format;
    if (format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
        format.Bmask == 0xFF) {
        const std::size_t bytes = static_cast<std::size_t>(area.width) * 4;
        for (int y = 0; y < area.height; ++y)
            std::memcpy(target + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        image.row(area.y + y) + area.x, bytes);
        return;
    }
    if (SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_ARGB8888, image.row(area.y) + area.x,
                          pitch, format.format, target, surface->pitch) != 0) {
        log_.line(std::string("desktop: cannot copy into the window: ") + SDL_GetError());
    }
}

void Window::present(const render::Image& image, const std::vector<render::PixelRect>& areas) {
    if (image.empty())
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        log_.line(std::string("desktop: the window has no surface: ") + SDL_GetError());
        return;
    }
    const render::PixelRect whole{0, 0, surface->w, surface->h};
    std::vector<render::PixelRect> copied;
    std::vector<SDL_Rect> shown;
    auto add = [&](const render::PixelRect& r) {
        render::PixelRect clipped = r.intersected(image.rect()).intersected(whole);
        if (clipped.empty())
            return;
        copied.push_back(clipped);
        shown.push_back({clipped.x, clipped.y, clipped.width, clipped.height});
    };
    if (surface != shownSurface_ || PixelSize{surface->w, surface->h} != shownSize_) {
        add(image.rect());
    } else {
        for (const auto& r : areas)
            add(r);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    for (const auto& r : copied)
        copy(image, surface, r);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    shownSurface_ = surface;
    shownSize_ = {surface->w, surface->h};
    if (!shown.empty() &&
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) != 0)
        log_.line(std::string("desktop: cannot show the window's surface: ") + SDL_GetError());
}

void Window::presentAgain() {
    if (shownSurface_)
        SDL_UpdateWindowSurface(window_);
}

void Window::setHandCursor(bool hand) {
    if (hand == showingHand_ || !handCursor_)
        return;
    showingHand_ = hand;
    SDL_SetCursor(hand ? handCursor_ : SDL_GetDefaultCursor());
}

}  // namespace fw::desktop
