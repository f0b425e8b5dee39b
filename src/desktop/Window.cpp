#include "desktop/Window.h"

#include <algorithm>
#include <cmath>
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
    SDL_Rect usable{};
    PixelSize size = kDefaultWindowSize;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitWindowSize(kDefaultWindowSize, {usable.w, usable.h});
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        fail("cannot open the window");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        // No accelerated renderer (a virtual X server, a remote display): draw in software.
        log_.line(std::string("desktop: no accelerated renderer (") + SDL_GetError() + "); using software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot make a renderer for the window: " + reason);
    }
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
    if (handCursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(handCursor_);
    }
    if (texture_)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0)
        SDL_GetWindowSize(window_, &size.width, &size.height);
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

bool Window::ensureTexture(int width, int height) {
    if (texture_ && textureSize_ == PixelSize{width, height})
        return false;
    if (texture_)
        SDL_DestroyTexture(texture_);
    // The renderer's image is cairo's premultiplied ARGB32, opaque everywhere (the stage colour
    // is painted under everything), which is SDL's ARGB8888 drawn without blending.
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_)
        fail("cannot make the window's texture");
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureSize_ = {width, height};
    return true;
}

void Window::present(const render::Image& image, const std::vector<render::PixelRect>& areas) {
    if (image.empty())
        return;
    const int pitch = image.strideWords() * 4;
    auto upload = [&](const render::PixelRect& r) {
        render::PixelRect clipped = r.intersected(image.rect());
        if (clipped.empty())
            return;
        SDL_Rect rect{clipped.x, clipped.y, clipped.width, clipped.height};
        if (SDL_UpdateTexture(texture_, &rect, image.row(clipped.y) + clipped.x, pitch) != 0)
            log_.line(std::string("desktop: cannot update the texture: ") + SDL_GetError());
    };
    if (ensureTexture(image.width(), image.height())) {
        upload(image.rect());
    } else {
        for (const auto& r : areas)
            upload(r);
    }
    presentAgain();
}

void Window::presentAgain() {
    if (!texture_)
        return;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Window::setHandCursor(bool hand) {
    if (hand == showingHand_ || !handCursor_)
        return;
    showingHand_ = hand;
    SDL_SetCursor(hand ? handCursor_ : SDL_GetDefaultCursor());
}

}  // namespace fw::desktop
