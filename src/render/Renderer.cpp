#include "render/Renderer.h"

#include <cmath>
#include <memory>

#include "render/Painter.h"
#include "render/WorkerPool.h"

namespace fw::render {

namespace {

// Above this many separate areas one bounding area is cheaper than the bookkeeping.
constexpr std::size_t kMaxAreas = 16;

using CairoPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

CairoPtr contextFor(const Image& target) {
    return {cairo_create(target.surface()), &cairo_destroy};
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

void setStraightSource(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

Renderer::Renderer(std::size_t cacheBudgetBytes)
    : cache_(cacheBudgetBytes), pool_(std::make_unique<WorkerPool>(WorkerPool::defaultThreads())) {}

Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

void Renderer::setRasterThreads(unsigned threads) {
    if (threads == 0)
        threads = WorkerPool::defaultThreads();
    if (threads != pool_->threads())
        pool_ = std::make_unique<WorkerPool>(threads);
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
    CairoPtr cr = contextFor(target);
    for (const PixelRect& area : areas) {
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
        cairo_clip(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        setStraightSource(cr.get(), stage.color());
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        Painter painter(cr.get(), cache_, area);
        painter.setOutlines(outlines_);
        painter.paint(stage, stage.transform(), stage.colorTransform());
        cairo_restore(cr.get());
    }
    cr.reset();
    cache_.endFrame();
    return areas;
}

Image renderToImage(const stage::DisplayObject& root, int width, int height, RasterCache* cache) {
    Image out(width, height);
    if (out.empty())
        return out;
    out.fill(0xFFFFFFFFu);
    std::unique_ptr<RasterCache> own;
    if (cache == nullptr) {
        own = std::make_unique<RasterCache>();
        cache = own.get();
    }
    CairoPtr cr = contextFor(out);
    Painter painter(cr.get(), *cache, out.rect());
    painter.paint(root, root.concatenatedTransform(), root.effectiveColorTransform());
    cr.reset();
    out.markDirty();
    return out;
}

}  // namespace fw::render
