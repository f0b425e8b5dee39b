#include "render/Renderer.h"

#include <algorithm>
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

namespace {

// Paints `root` at root coordinates shifted by (dx, dy) into `target`, which holds the
// background already: every drawing that reaches `area`, whole. (A clip to the area would send
// cairo down another path whose rounding differs from the screen's.)
void paintArea(const stage::DisplayObject& root, Image& target, const PixelRect& area, int dx, int dy,
               RasterCache* cache) {
    std::unique_ptr<RasterCache> own;
    if (cache == nullptr) {
        own = std::make_unique<RasterCache>();
        cache = own.get();
    }
    CairoPtr cr = contextFor(target);
    const stage::Affine shift{1, 1, static_cast<double>(dx), static_cast<double>(dy)};
    Painter painter(cr.get(), *cache, area);
    painter.paint(root, root.concatenatedTransform().then(shift), root.effectiveColorTransform());
    cr.reset();
    target.markDirty();
}

// An image of `part` of `whole` that shares its pixels and keeps it alive.
Image viewOf(const Image& whole, const PixelRect& part) {
    static cairo_user_data_key_t wholeKey;
    cairo_surface_t* owner = cairo_surface_reference(whole.surface());
    const int stride = cairo_image_surface_get_stride(owner);
    unsigned char* data = cairo_image_surface_get_data(owner) + static_cast<std::ptrdiff_t>(part.y) * stride +
                          static_cast<std::ptrdiff_t>(part.x) * 4;
    cairo_surface_t* view =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, part.width, part.height, stride);
    cairo_surface_set_user_data(view, &wholeKey, owner, [](void* surface) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
    });
    return Image::adopt(view);
}

}  // namespace

Image renderToImage(const stage::DisplayObject& root, int width, int height, RasterCache* cache) {
    Image out(width, height);
    if (out.empty())
        return out;
    out.fill(0xFFFFFFFFu);
    paintArea(root, out, out.rect(), 0, 0, cache);
    return out;
}

Image renderAreaToImage(const stage::DisplayObject& root, const PixelRect& area, std::uint32_t background,
                        RasterCache* cache, const PixelRect& screen) {
    if (area.empty())
        return {};
    // Drawn where it lies on the screen, so that every resampled drawing gets exactly the
    // screen's pixels; only an area reaching above or left of the origin is shifted.
    const PixelRect whole = screen.empty() ? area : area.united(screen);
    const int left = std::min(whole.x, 0), top = std::min(whole.y, 0);
    Image canvas(whole.right() - left, whole.bottom() - top);
    const PixelRect inCanvas{area.x - left, area.y - top, area.width, area.height};
    Image out = viewOf(canvas, inCanvas);
    out.fill(0xFF000000u | (background & 0xFFFFFFu));
    // cairo takes a new surface for clear (and OVER on it for SOURCE) until told otherwise.
    canvas.markDirty();
    paintArea(root, canvas, inCanvas, -left, -top, cache);
    return out;
}

}  // namespace fw::render
