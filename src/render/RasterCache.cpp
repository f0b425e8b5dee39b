#include "render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "render/ColorKernel.h"

namespace fw::render {

namespace {

constexpr double kStepsPerOctave = 32;
// Larger rasters would only be seen through a huge zoom, which the app never makes.
constexpr double kMaxRasterSide = 8192;
constexpr std::size_t kTintsPerRaster = 4;

int scaleStep(double scale) {
    return static_cast<int>(std::lround(std::log2(scale) * kStepsPerOctave));
}
double stepScale(int step) {
    return std::exp2(step / kStepsPerOctave);
}

std::size_t imageBytes(const Image& img) {
    return static_cast<std::size_t>(img.strideWords()) * 4 * static_cast<std::size_t>(img.height());
}

// The step of |scale|, lowered until a side of `extent` stays within the raster limit.
int cappedStep(double scale, double extent) {
    int step = scaleStep(std::abs(scale));
    while (extent * stepScale(step) > kMaxRasterSide)
        --step;
    return step;
}

}  // namespace

std::size_t RasterCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.graphic);
    h ^= std::hash<int>()(k.stepX) + 0x9e3779b9 + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(k.stepY) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

std::size_t RasterCache::Entry::bytes() const {
    std::size_t n = imageBytes(raster->image);
    for (const Tint& t : tints)
        n += imageBytes(*t.image);
    return n;
}

RasterCache::RasterCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

double RasterCache::quantizeScale(double scale) {
    scale = std::abs(scale);
    if (!(scale > 0) || !std::isfinite(scale))
        return 0;
    return stepScale(scaleStep(scale));
}

RasterCache::View RasterCache::get(const std::shared_ptr<const SvgGraphic>& graphic, double scaleX,
                                   double scaleY, const stage::ColorTransform& ct) {
    const double ax = std::abs(scaleX), ay = std::abs(scaleY);
    if (!(ax > 0) || !(ay > 0) || !std::isfinite(ax) || !std::isfinite(ay))
        return {std::make_shared<Image>()};
    const stage::Rect b = graphic->bounds();
    const Key key{graphic.get(), cappedStep(ax, b.width), cappedStep(ay, b.height)};

    Entry& entry = entries_[key];
    // A drawing freed and another made at the same address must not inherit its rasters.
    if (entry.raster && entry.owner.expired()) {
        stats_.bytes -= entry.bytes();
        entry = Entry{};
    }
    if (!entry.raster) {
        entry.owner = graphic;
        entry.raster =
            std::make_shared<const Raster>(graphic->rasterize(stepScale(key.stepX), stepScale(key.stepY)));
        stats_.bytes += imageBytes(entry.raster->image);
        ++stats_.rasterizations;
        stats_.entries = entries_.size();
    }
    entry.lastUse = frame_;

    const Raster& r = *entry.raster;
    View view{{}, r.originX, r.originY, r.scaleX, r.scaleY};
    if (ct.isIdentity()) {
        view.image = std::shared_ptr<const Image>(entry.raster, &r.image);
        return view;
    }
    auto tint =
        std::find_if(entry.tints.begin(), entry.tints.end(), [&](const Tint& t) { return t.ct == ct; });
    if (tint == entry.tints.end()) {
        if (entry.tints.size() >= kTintsPerRaster) {
            auto oldest =
                std::min_element(entry.tints.begin(), entry.tints.end(),
                                 [](const Tint& x, const Tint& y) { return x.lastUse < y.lastUse; });
            stats_.bytes -= imageBytes(*oldest->image);
            entry.tints.erase(oldest);
        }
        entry.tints.push_back({ct, std::make_shared<const Image>(colorTransformed(r.image, ct)), 0});
        tint = std::prev(entry.tints.end());
        stats_.bytes += imageBytes(*tint->image);
        ++stats_.colorTransforms;
    }
    tint->lastUse = frame_;
    view.image = tint->image;
    return view;
}

void RasterCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.raster || it->second.owner.expired()) {
            if (it->second.raster)
                stats_.bytes -= it->second.bytes();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (stats_.bytes > budget_) {
        std::vector<std::pair<std::uint64_t, Key>> byAge;
        for (const auto& [key, entry] : entries_) {
            if (entry.lastUse != frame_)
                byAge.emplace_back(entry.lastUse, key);
        }
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [age, key] : byAge) {
            if (stats_.bytes <= budget_)
                break;
            auto it = entries_.find(key);
            stats_.bytes -= it->second.bytes();
            entries_.erase(it);
        }
    }
    stats_.entries = entries_.size();
    ++frame_;
}

void RasterCache::clear() {
    entries_.clear();
    stats_.bytes = 0;
    stats_.entries = 0;
}

}  // namespace fw::render
