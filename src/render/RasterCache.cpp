#include "render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "render/ColorKernel.h"
#include "render/WorkerPool.h"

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

std::optional<RasterCache::Key> RasterCache::keyOf(const SvgGraphic& graphic, double scaleX, double scaleY) {
    const double ax = std::abs(scaleX), ay = std::abs(scaleY);
    if (!(ax > 0) || !(ay > 0) || !std::isfinite(ax) || !std::isfinite(ay))
        return std::nullopt;
    const stage::Rect b = graphic.bounds();
    return Key{&graphic, cappedStep(ax, b.width), cappedStep(ay, b.height)};
}

RasterCache::Entry& RasterCache::entryFor(const Key& key, const std::shared_ptr<const SvgGraphic>& graphic) {
    Entry& entry = entries_[key];
    // A drawing freed and another made at the same address must not inherit its rasters.
    if (entry.raster && entry.owner.expired()) {
        stats_.bytes -= entry.bytes();
        entry = Entry{};
    }
    if (!entry.raster)
        entry.owner = graphic;
    return entry;
}

void RasterCache::store(Entry& entry, std::shared_ptr<const Raster> raster) {
    entry.raster = std::move(raster);
    stats_.bytes += imageBytes(entry.raster->image);
    ++stats_.rasterizations;
    stats_.entries = entries_.size();
}

RasterCache::Tint& RasterCache::storeTint(Entry& entry, const stage::ColorTransform& ct,
                                          std::shared_ptr<const Image> image) {
    if (entry.tints.size() >= kTintsPerRaster) {
        auto oldest = std::min_element(entry.tints.begin(), entry.tints.end(),
                                       [](const Tint& x, const Tint& y) { return x.lastUse < y.lastUse; });
        stats_.bytes -= imageBytes(*oldest->image);
        entry.tints.erase(oldest);
    }
    entry.tints.push_back({ct, std::move(image), 0});
    stats_.bytes += imageBytes(*entry.tints.back().image);
    ++stats_.colorTransforms;
    return entry.tints.back();
}

RasterCache::View RasterCache::get(const std::shared_ptr<const SvgGraphic>& graphic, double scaleX,
                                   double scaleY, const stage::ColorTransform& ct) {
    const std::optional<Key> key = keyOf(*graphic, scaleX, scaleY);
    if (!key)
        return {std::make_shared<Image>()};
    Entry& entry = entryFor(*key, graphic);
    if (!entry.raster) {
        store(entry, std::make_shared<const Raster>(
                         graphic->rasterize(stepScale(key->stepX), stepScale(key->stepY))));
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
    Tint& used = tint != entry.tints.end()
                     ? *tint
                     : storeTint(entry, ct, std::make_shared<const Image>(colorTransformed(r.image, ct)));
    used.lastUse = frame_;
    view.image = used.image;
    return view;
}

void RasterCache::prefetch(const std::vector<Request>& requests, WorkerPool& pool) {
    // One job per raster, so no two threads ever touch the same drawing's pixels.
    struct Job {
        Key key{};
        std::shared_ptr<const SvgGraphic> graphic;
        std::shared_ptr<const Raster> raster;  // the cached one, else made by the job
        const Entry* cached = nullptr;
        std::vector<stage::ColorTransform> tints;  // to make, at most what the entry keeps
        std::vector<std::shared_ptr<const Image>> tinted;
        bool failed = false;
    };
    std::vector<Job> jobs;
    std::unordered_map<Key, std::size_t, KeyHash> jobOf;
    for (const Request& request : requests) {
        const std::optional<Key> key = keyOf(*request.graphic, request.scaleX, request.scaleY);
        if (!key)
            continue;
        auto [slot, added] = jobOf.try_emplace(*key, jobs.size());
        if (added) {
            Job job;
            job.key = *key;
            job.graphic = request.graphic;
            auto it = entries_.find(*key);
            if (it != entries_.end() && it->second.raster && !it->second.owner.expired()) {
                job.raster = it->second.raster;
                job.cached = &it->second;
            }
            jobs.push_back(std::move(job));
        }
        Job& job = jobs[slot->second];
        const auto same = [&](const stage::ColorTransform& ct) { return ct == request.ct; };
        if (request.ct.isIdentity() || job.tints.size() >= kTintsPerRaster ||
            std::ranges::any_of(job.tints, same) ||
            (job.cached && std::ranges::any_of(job.cached->tints, [&](const Tint& t) { return same(t.ct); })))
            continue;
        job.tints.push_back(request.ct);
    }
    std::erase_if(jobs, [](const Job& job) { return job.raster && job.tints.empty(); });
    // Longest first, so the last job to finish is a short one: drawing costs about as much as
    // four colour passes over the same pixels.
    const auto cost = [](const Job& job) {
        const stage::Rect b = job.graphic->bounds();
        const double pixels = b.width * stepScale(job.key.stepX) * b.height * stepScale(job.key.stepY);
        return pixels * (static_cast<double>(job.tints.size()) + (job.raster ? 0 : 4));
    };
    std::ranges::stable_sort(jobs, std::greater<>(), cost);

    pool.run(jobs.size(), [&jobs](std::size_t i) {
        Job& job = jobs[i];
        try {
            if (!job.raster) {
                job.raster = std::make_shared<const Raster>(
                    job.graphic->rasterize(stepScale(job.key.stepX), stepScale(job.key.stepY)));
            }
            for (const stage::ColorTransform& ct : job.tints)
                job.tinted.push_back(std::make_shared<const Image>(colorTransformed(job.raster->image, ct)));
        } catch (...) {
            job.failed = true;
        }
    });

    for (Job& job : jobs) {
        if (job.failed)
            continue;
        Entry& entry = entryFor(job.key, job.graphic);
        if (entry.raster != job.raster)
            store(entry, job.raster);
        entry.lastUse = frame_;
        for (std::size_t i = 0; i < job.tints.size(); ++i)
            storeTint(entry, job.tints[i], job.tinted[i]).lastUse = frame_;
    }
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
