#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "render/Image.h"
#include "render/PixelRect.h"
#include "render/RasterCache.h"
#include "stage/Stage.h"

namespace fw::render {

class WorkerPool;

// Draws a stage frame by frame, recompositing only what changed. Each frame takes the stage's
// damage, widens it to whole pixels (plus the pixel a snapped raster may reach), merges
// overlapping areas, and in each area paints the stage colour and then every drawing that
// reaches it, back to front. Pixels outside the returned areas are left exactly as they were.
// The rasters a frame is missing (after a resize, every one) are drawn first, on a few threads;
// large areas are then composited in bands of rows, one per thread.
class Renderer {
  public:
    // A budget of 0 sizes the raster cache to the target: enough for the rasters of a few
    // windowfuls, so the current picture and the variants and tints just left redraw from the
    // cache, while memory stays in proportion to the window.
    explicit Renderer(std::size_t cacheBudgetBytes = 0);
    ~Renderer();
    Renderer(Renderer&&) noexcept;
    Renderer& operator=(Renderer&&) noexcept;

    // Draws into the renderer's own image, sized to the stage (whole pixels, rounded up).
    // Returns the areas redrawn; empty when nothing changed.
    std::vector<PixelRect> render(stage::Stage& stage);
    // Draws into the caller's image (e.g. pixels the desktop uploads to a texture). A target other
    // than the last one, or of another size, is drawn whole.
    std::vector<PixelRect> render(stage::Stage& stage, Image& target);

    const Image& image() const { return own_; }

    // Outlines the bounds of every node in magenta; switching redraws the whole stage.
    void setDebugOutlines(bool on);
    bool debugOutlines() const { return outlines_; }

    RasterCache& cache() { return cache_; }

    // The cache budget a `width` x `height` target gets when none was given.
    static std::size_t budgetFor(int width, int height);

    // Threads that draw a frame's missing rasters and composite its large areas, the calling one
    // included; 1 draws each raster as compositing reaches it. 0 (the default) picks the machine's cores, at
    // most 8. The pixels are the same whatever the count.
    void setRasterThreads(unsigned threads);
    unsigned rasterThreads() const;

    // Starts the raster threads and has each draw a small SVG once, in the background, while
    // the caller goes on: librsvg sets itself up on its first drawing, and each thread on its
    // own first, which costs the first frame some 10 ms when eight threads meet it at once.
    // The next render, or change of threads, waits for it.
    void warmUpInBackground();
    // The same with text: each thread looks its fonts up on its first drawing with text, some
    // 10 ms when eight meet it at once; for after a first frame that shows none.
    void warmUpTextInBackground();

  private:
    void rasterizeMissing(const stage::Stage& stage, const std::vector<PixelRect>& areas);
    void warmUp(const char* svg);
    void finishWarmUp();

    bool budgetFollowsTarget_;
    RasterCache cache_;
    std::shared_ptr<WorkerPool> pool_;
    // Runs on pool_; after it, so that it is joined before the pool goes.
    std::jthread warming_;
    Image own_;
    bool outlines_ = false;
    bool redrawAll_ = true;
    const void* lastTarget_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::uint64_t releasedAtTrimmed_ = 0;
};

// Draws `root` and its subtree into a new width x height image over opaque white, placed as it
// is on screen: its concatenated transform and effective colour transform apply, so rendering
// the stage or a node on it gives the pixels the window shows there. The root's own visibility
// counts; a hidden ancestor does not hide it. Uses `cache` when given, else a temporary one.
Image renderToImage(const stage::DisplayObject& root, int width, int height, RasterCache* cache = nullptr);

// The pixels `area` of the image above holds, over the opaque `background` (0xRRGGBB) instead
// of white, in a new image of the area's size: only what reaches the area is drawn.
Image renderAreaToImage(const stage::DisplayObject& root, const PixelRect& area, std::uint32_t background,
                        RasterCache* cache = nullptr);

}  // namespace fw::render
