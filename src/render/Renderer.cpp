#include "render/Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "render/Compositor.h"
#include "render/Painter.h"
#include "render/PixelBuffers.h"
#include "render/SvgGraphic.h"
#include "render/WorkerPool.h"

namespace fw::render {

namespace {

// Above this many separate areas one bounding area is cheaper than the bookkeeping.
constexpr std::size_t kMaxAreas = 16;

// Areas smaller than this many pixels a band are composited by one thread: waking another
// costs more than it saves.
constexpr int kBandPixels = 1 << 16;

// A share of one area's compositing.
struct Band {
    std::size_t area;
    PixelRect rows;
};

long long pixelsOf(const std::vector<PixelRect>& areas) {
    long long n = 0;
    for (const PixelRect& a : areas)
        n += static_cast<long long>(a.width) * a.height;
    return n;
}

// Each area cut into bands of whole rows, as many as the threads or as its size is worth.
std::vector<Band> bandsOf(const std::vector<PixelRect>& areas, unsigned threads) {
    std::vector<Band> bands;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PixelRect& a = areas[i];
        const long long pixels = static_cast<long long>(a.width) * a.height;
        const int n = static_cast<int>(
            std::clamp<long long>(pixels / kBandPixels, 1, std::min<long long>(threads, a.height)));
        for (int b = 0; b < n; ++b) {
            const int top = a.y + a.height * b / n, bottom = a.y + a.height * (b + 1) / n;
            bands.push_back({i, {a.x, top, a.width, bottom - top}});
        }
    }
    return bands;
}

// Overlapping areas become one, so no pixel is composited twice in a frame.
std::vector<PixelRect> mergeAreas(std::vector<PixelRect> areas) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (areas[i].intersects(areas[j])) {
                    areas[i] = areas[i].united(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (areas.size() > kMaxAreas) {
        PixelRect all;
        for (const PixelRect& a : areas)
            all = all.united(a);
        areas.assign(1, all);
    }
    return areas;
}

// Rasters of this many windowfuls of pixels. The editor's picture rasters to about two (the
// avatar, its panels and their overlaps, cropped to what they show), which leaves room for the
// variants and tints just left.
constexpr std::size_t kWindowfulsCached = 3;
constexpr std::size_t kMinBudget = std::size_t{16} << 20;

// librsvg parses and draws through many blocks of its own, and glibc keeps what they leave in
// its heaps (one per thread that drew), tens of megabytes of it over a long session. Blocks
// from this size up come straight from the system and go back at once (a fixed threshold also
// stops glibc raising it after the first such block is freed), and after the cache has dropped
// a few windowfuls the heaps' free memory goes back too.
constexpr int kMallocMapThreshold = 1 << 20;
constexpr std::uint64_t kReleaseAfterTrimmedBytes = std::uint64_t{32} << 20;
// Each thread's heap grows by this much at a time rather than by what one block needs: every
// growth changes the process's mappings under a lock that all page faults take too, and eight
// threads drawing their first rasters at once queued on it for half of the first frame.
constexpr int kMallocTopPad = 4 << 20;

void tuneTheHeapsForRasterThreads() {
    static std::once_flag done;
    std::call_once(done, [] {
        mallopt(M_MMAP_THRESHOLD, kMallocMapThreshold);
        mallopt(M_TOP_PAD, kMallocTopPad);
    });
}

std::size_t frameBytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
}

}  // namespace

std::size_t Renderer::budgetFor(int width, int height) {
    return std::max(kMinBudget, kWindowfulsCached * frameBytes(width, height));
}

Renderer::Renderer(std::size_t cacheBudgetBytes)
    : budgetFollowsTarget_(cacheBudgetBytes == 0),
      cache_(cacheBudgetBytes == 0 ? kMinBudget : cacheBudgetBytes),
      pool_(std::make_shared<WorkerPool>(WorkerPool::defaultThreads())) {
    tuneTheHeapsForRasterThreads();
}

Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

void Renderer::warmUpInBackground() {
    // What the artwork uses most: paths, strokes, a gradient, group opacity.
    warmUp(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><defs><linearGradient id="g">)svg"
           R"svg(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#f80"/></linearGradient></defs>)svg"
           R"svg(<g opacity="0.5" transform="translate(1 1)"><rect width="14" height="14" rx="3" fill="url(#g)"/>)svg"
           R"svg(<path d="M2 2 C8 0 12 6 12 12 Z" fill="#4a2c2a" stroke="#000" stroke-width="2"/></g></svg>)svg");
}

void Renderer::warmUpTextInBackground() {
    warmUp(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><text x="1" y="12")svg"
           R"svg( font-family="DejaVu Sans" font-size="10" font-weight="bold">Aa</text></svg>)svg");
}

void Renderer::warmUp(const char* svg) {
    finishWarmUp();
    // The thread holds the pool, which a renderer moved onto this one would replace.
    warming_ = std::jthread([pool = pool_, svg] {
        // Each task holds its thread until all have drawn, so every thread draws once.
        std::latch drawn(pool->threads());
        pool->run(pool->threads(), [&drawn, svg](std::size_t) {
            try {
                const auto graphic = svgGraphicFromText(svg, {0, 0, 16, 16}, "the warm-up drawing");
                static_cast<const SvgGraphic&>(*graphic).rasterize(1, 1);
            } catch (const std::exception&) {
                // Only time is lost: a later frame pays for the set-up itself.
            }
            drawn.arrive_and_wait();
        });
    });
}

void Renderer::finishWarmUp() {
    if (warming_.joinable())
        warming_.join();
}

void Renderer::setRasterThreads(unsigned threads) {
    finishWarmUp();
    if (threads == 0)
        threads = WorkerPool::defaultThreads();
    if (threads != pool_->threads())
        pool_ = std::make_shared<WorkerPool>(threads);
}

unsigned Renderer::rasterThreads() const {
    return pool_->threads();
}

void Renderer::rasterizeMissing(const stage::Stage& stage, const std::vector<PixelRect>& areas) {
    if (pool_->threads() == 1)
        return;
    std::vector<RasterCache::Request> needed;
    for (const PixelRect& area : areas)
        Painter::collect(stage, stage.transform(), stage.colorTransform(), area, needed);
    cache_.prefetch(needed, *pool_);
}

void Renderer::setDebugOutlines(bool on) {
    if (on == outlines_)
        return;
    outlines_ = on;
    redrawAll_ = true;
}

std::vector<PixelRect> Renderer::render(stage::Stage& stage) {
    const int w = static_cast<int>(std::ceil(stage.stageWidth()));
    const int h = static_cast<int>(std::ceil(stage.stageHeight()));
    if (own_.width() != w || own_.height() != h)
        own_ = Image(w, h);
    return render(stage, own_);
}

std::vector<PixelRect> Renderer::render(stage::Stage& stage, Image& target) {
    finishWarmUp();
    std::vector<stage::Rect> damage = stage.takeDamage();
    if (target.empty())
        return {};
    const void* id = cairo_image_surface_get_data(target.surface());
    if (redrawAll_ || id != lastTarget_ || target.width() != lastWidth_ || target.height() != lastHeight_) {
        damage.assign(1, target.rect().toRect());
        redrawAll_ = false;
        lastTarget_ = id;
        lastWidth_ = target.width();
        lastHeight_ = target.height();
        if (budgetFollowsTarget_)
            cache_.setBudget(budgetFor(lastWidth_, lastHeight_));
    }
    std::vector<PixelRect> areas;
    for (const stage::Rect& r : damage) {
        PixelRect a = Painter::reach(r).intersected(target.rect());
        if (!a.empty())
            areas.push_back(a);
    }
    areas = mergeAreas(std::move(areas));
    if (areas.empty())
        return areas;

    rasterizeMissing(stage, areas);
    std::vector<std::vector<DrawOp>> ops(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        Painter painter(cache_, areas[i], ops[i]);
        painter.setOutlines(outlines_);
        painter.paint(stage, stage.transform(), stage.colorTransform());
    }
    const std::vector<Band> bands = bandsOf(areas, pool_->threads());
    cairo_surface_flush(target.surface());
    if (pixelsOf(areas) < kBandPixels) {
        for (const Band& band : bands)
            compositeBand(target, band.rows, stage.color(), ops[band.area], false);
    } else {
        pool_->run(bands.size(), [&](std::size_t i) {
            compositeBand(target, bands[i].rows, stage.color(), ops[bands[i].area], true);
        });
    }
    target.markDirty();
    cache_.endFrame();
    // What the cache let go of this frame was there for this frame's new rasters to reuse; what
    // they did not take goes back to the system, but for half a frame's worth.
    pixel_buffers::trim(frameBytes(target.width(), target.height()) / 2);
    if (cache_.stats().trimmedBytes - releasedAtTrimmed_ >= kReleaseAfterTrimmedBytes) {
        releasedAtTrimmed_ = cache_.stats().trimmedBytes;
        malloc_trim(0);
    }
    return areas;
}

namespace {

// Off-screen pictures are rare, so their bands get threads of their own rather than a pool.
void compositeInBands(Image& out, std::uint32_t background, const std::vector<DrawOp>& ops) {
    const std::vector<Band> bands = bandsOf({out.rect()}, WorkerPool::defaultThreads());
    if (bands.size() == 1) {
        compositeBand(out, out.rect(), background, ops, false);
        return;
    }
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < bands.size(); ++i)
        workers.emplace_back([&, i] { compositeBand(out, bands[i].rows, background, ops, true); });
    compositeBand(out, bands[0].rows, background, ops, true);
}

}  // namespace

Image renderToImage(const stage::DisplayObject& root, int width, int height, RasterCache* cache) {
    return renderAreaToImage(root, {0, 0, std::max(width, 0), std::max(height, 0)}, 0xFFFFFF, cache);
}

Image renderAreaToImage(const stage::DisplayObject& root, const PixelRect& area, std::uint32_t background,
                        RasterCache* cache) {
    Image out(area.width, area.height);
    if (out.empty())
        return out;
    std::unique_ptr<RasterCache> own;
    if (cache == nullptr) {
        own = std::make_unique<RasterCache>();
        cache = own.get();
    }
    // Rasters lie on whole pixels, so a whole-pixel shift gives exactly the screen's pixels.
    const stage::Affine shift{1, 1, -static_cast<double>(area.x), -static_cast<double>(area.y)};
    std::vector<DrawOp> ops;
    Painter(*cache, out.rect(), ops)
        .paint(root, root.concatenatedTransform().then(shift), root.effectiveColorTransform());
    compositeInBands(out, background, ops);
    out.markDirty();
    return out;
}

}  // namespace fw::render
