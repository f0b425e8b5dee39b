#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ScreenCapture.h"
#include "render/Image.h"
#include "render/RasterCache.h"

namespace fw::platform {

// A picture of the render-backed capture: an ARGB image.
class RenderedPicture final : public Picture {
  public:
    explicit RenderedPicture(render::Image image) : image_(std::move(image)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    const render::Image& image() const { return image_; }
    render::Image& image() { return image_; }

    // The image of a picture this capture made; throws std::bad_cast for any other picture.
    static const render::Image& of(const Picture& picture);

  private:
    render::Image image_;
};

// Draws with the renderer that draws the window, so a picture has exactly the screen's pixels.
class RenderCapture final : public ScreenCapture {
  public:
    // `cache`, when given, lends the window's rasters so a capture need not draw every drawing
    // again; it must outlive the capture, and is used only on the UI thread.
    explicit RenderCapture(render::RasterCache* cache = nullptr) : cache_(cache) {}
    void lendCache(render::RasterCache* cache) { cache_ = cache; }

    std::unique_ptr<Picture> capture(const stage::DisplayObject& root, const stage::Rect& area,
                                     std::uint32_t background) override;
    stage::GraphicPtr text(std::string_view text, const TextStyle& style) override;

    // The lines `text` is set in: words kept whole where they fit, a long path broken after a
    // '/', anything longer cut where the line is full. Exposed for tests.
    static std::vector<std::string> wrap(std::string_view text, const TextStyle& style);

  private:
    render::RasterCache* cache_;
};

}  // namespace fw::platform
