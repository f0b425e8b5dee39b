#include "platform/desktop/RenderCapture.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "render/PixelRect.h"
#include "render/Renderer.h"

namespace fw::platform {

namespace {

render::Image whiteImage(int width, int height) {
    render::Image image(std::max(width, 0), std::max(height, 0));
    if (!image.empty())
        image.fill(0xFFFFFFFFu);
    return image;
}

}  // namespace

const render::Image& RenderedPicture::of(const Picture& picture) {
    return dynamic_cast<const RenderedPicture&>(picture).image();
}

std::unique_ptr<Picture> RenderCapture::render(const stage::DisplayObject& root, int width, int height) {
    if (width <= 0 || height <= 0)
        return std::make_unique<RenderedPicture>(render::Image());
    return std::make_unique<RenderedPicture>(render::renderToImage(root, width, height, cache_));
}

std::unique_ptr<Picture> RenderCapture::blank(int width, int height) {
    return std::make_unique<RenderedPicture>(whiteImage(width, height));
}

void RenderCapture::copy(const Picture& from, const stage::Rect& area, Picture& to) {
    const render::Image& src = RenderedPicture::of(from);
    render::Image& dst = dynamic_cast<RenderedPicture&>(to).image();
    // The area's top-left pixel goes to (0, 0), so a part of the area outside the source shifts
    // what is copied by as much, and leaves the picture's pixels there as they were.
    const render::PixelRect wanted = render::PixelRect::enclosing(area);
    const render::PixelRect inSource = wanted.intersected(src.rect());
    const render::PixelRect placed =
        render::PixelRect{inSource.x - wanted.x, inSource.y - wanted.y, inSource.width, inSource.height}
            .intersected(dst.rect());
    if (placed.empty())
        return;
    const int fromX = wanted.x + placed.x, fromY = wanted.y + placed.y;
    const auto bytes = static_cast<std::size_t>(placed.width) * 4;
    for (int y = 0; y < placed.height; ++y)
        std::memcpy(dst.row(placed.y + y) + placed.x, src.row(fromY + y) + fromX, bytes);
    dst.markDirty();
}

}  // namespace fw::platform
