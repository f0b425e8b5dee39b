#include "render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "render/ColorKernel.h"
#include "render/WorkerPool.h"

namespace fw::render {

namespace {

// 2^20 steps an octave: two scales of one step differ by under a millionth, well below a pixel
// across the largest raster.
constexpr double kStepsPerOctave = 1 << 20;
// Larger rasters would only be seen through a huge zoom, which the app never makes.
constexpr double kMaxRasterSide = 8192;
constexpr std::size_t kTintsPerRaster = 4;

std::int64_t scaleStep(double scale) {
    return std::llround(std::log2(scale) * kStepsPerOctave);
}

std::size_t imageBytes(const Image& img) {
    return static_cast<std::size_t>(img.strideWords()) * 4 * static_cast<std::size_t>(img.height());
}

// |scale|, lowered until a side of `extent` stays within the raster limit.
double cappedScale(double scale, double extent) {
    scale = std::abs(scale);
    return extent * scale > kMaxRasterSide ? kMaxRasterSide / extent : scale;
}

}  // namespace

std::size_t RasterCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.graphic);
    h ^= std::hash<std::int64_t>()(k.stepX) + 0x9e3779b9 + (h << 6) + (h >> 2);
    h ^= std::hash<std::int64_t>()(k.stepY) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

std::size_t RasterCache::Entry::bytes() const {
    std::size_t n = raw ? imageBytes(*raw) : 0;
    for (const Tint& t : tints)
        n += imageBytes(*t.image);
    return n;
}

RasterCache::RasterCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

std::optional<RasterCache::Scaled> RasterCache::scaledOf(const SvgGraphic& graphic, double scaleX,
                                                         double scaleY) {
    const double ax = std::abs(scaleX), ay = std::abs(scaleY);
    if (!(ax > 0) || !(ay > 0) || !std::isfinite(ax) || !std::isfinite(ay))
        return std::nullopt;
    const stage::Rect b = graphic.bounds();
    const double sx = cappedScale(ax, b.width), sy = cappedScale(ay, b.height);
    return Scaled{{&graphic, scaleStep(sx), scaleStep(sy)}, sx, sy};
}

RasterCache::Entry& RasterCache::entryFor(const Key& key, const std::shared_ptr<const SvgGraphic>& graphic) {
    Entry& entry = entries_[key];
    // A drawing freed and another made at the same address must not inherit its rasters.
    if (entry.placed && entry.owner.expired()) {
        stats_.bytes -= entry.bytes();
        entry = Entry{};
    }
    if (!entry.placed)
        entry.owner = graphic;
    return entry;
}

void RasterCache::store(Entry& entry, Raster raster) {
    entry.placed = true;
    entry.originX = raster.originX;
    entry.originY = raster.originY;
    entry.scaleX = raster.scaleX;
    entry.scaleY = raster.scaleY;
    entry.raw = std::make_shared<const Image>(std::move(raster.image));
    stats_.bytes += imageBytes(*entry.raw);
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
    const std::optional<Scaled> scaled = scaledOf(*graphic, scaleX, scaleY);
    if (!scaled)
        return {std::make_shared<Image>()};
    Entry& entry = entryFor(scaled->key, graphic);
    const auto view = [&entry](std::shared_ptr<const Image> image) {
        return View{std::move(image), entry.originX, entry.originY, entry.scaleX, entry.scaleY};
    };
    if (!ct.isIdentity()) {
        auto tint =
            std::find_if(entry.tints.begin(), entry.tints.end(), [&](const Tint& t) { return t.ct == ct; });
        if (tint != entry.tints.end()) {
            tint->lastUse = frame_;
            return view(tint->image);
        }
    }
    if (!entry.raw) {
        // Drawn again after its raw raster was dropped: at the scale its tints were made at.
        const double sx = entry.placed ? entry.scaleX : scaled->scaleX;
        const double sy = entry.placed ? entry.scaleY : scaled->scaleY;
        store(entry, graphic->rasterizeDrawn(sx, sy));
    }
    // A raw raster only tinted counts as unused, so that over budget it goes before any image
    // on screen: a new tint then costs drawing it again, where keeping both would double the
    // memory of every tinted layer.
    if (ct.isIdentity()) {
        entry.rawLastUse = frame_;
        return view(entry.raw);
    }
    Tint& made = storeTint(entry, ct, std::make_shared<const Image>(colorTransformed(*entry.raw, ct)));
    made.lastUse = frame_;
    return view(made.image);
}

void RasterCache::prefetch(const std::vector<Request>& requests, WorkerPool& pool) {
    // One job per raster, so no two threads ever touch the same drawing's pixels.
    struct Job {
        Scaled scaled{};
        std::shared_ptr<const SvgGraphic> graphic;
        const Entry* cached = nullptr;             // the drawing's live entry, if any
        std::shared_ptr<const Image> raw;          // the cached raster, else the one the job draws
        std::optional<Raster> drawn;               // drawn by the job
        bool wantsRaw = false;                     // asked for untinted
        std::vector<stage::ColorTransform> tints;  // to make, at most what the entry keeps
        std::vector<std::shared_ptr<const Image>> tinted;
        bool failed = false;
        bool needsDrawing() const { return !raw && (wantsRaw || !tints.empty()); }
    };
    std::vector<Job> jobs;
    std::unordered_map<Key, std::size_t, KeyHash> jobOf;
    for (const Request& request : requests) {
        const std::optional<Scaled> scaled = scaledOf(*request.graphic, request.scaleX, request.scaleY);
        if (!scaled)
            continue;
        auto [slot, added] = jobOf.try_emplace(scaled->key, jobs.size());
        if (added) {
            Job job;
            job.scaled = *scaled;
            job.graphic = request.graphic;
            auto it = entries_.find(scaled->key);
            if (it != entries_.end() && it->second.placed && !it->second.owner.expired()) {
                job.cached = &it->second;
                job.raw = it->second.raw;
                // A raster drawn again keeps the scale its tints were made at.
                job.scaled.scaleX = it->second.scaleX;
                job.scaled.scaleY = it->second.scaleY;
            }
            jobs.push_back(std::move(job));
        }
        Job& job = jobs[slot->second];
        if (request.ct.isIdentity()) {
            job.wantsRaw = true;
            continue;
        }
        const auto same = [&](const stage::ColorTransform& ct) { return ct == request.ct; };
        if (job.tints.size() >= kTintsPerRaster || std::ranges::any_of(job.tints, same) ||
            (job.cached && std::ranges::any_of(job.cached->tints, [&](const Tint& t) { return same(t.ct); })))
            continue;
        job.tints.push_back(request.ct);
    }
    std::erase_if(jobs, [](const Job& job) { return !job.needsDrawing() && job.tints.empty(); });
    // Longest first, so the last job to finish is a short one: drawing costs about as much as
    // four colour passes over the same pixels.
    const auto cost = [](const Job& job) {
        const stage::Rect b = job.graphic->bounds();
        const double pixels = b.width * job.scaled.scaleX * b.height * job.scaled.scaleY;
        return pixels * (static_cast<double>(job.tints.size()) + (job.needsDrawing() ? 4 : 0));
    };
    std::ranges::stable_sort(jobs, std::greater<>(), cost);

    pool.run(jobs.size(), [&jobs](std::size_t i) {
        Job& job = jobs[i];
        try {
            const Image* raw = job.raw.get();
            if (job.needsDrawing()) {
                job.drawn = job.graphic->rasterizeDrawn(job.scaled.scaleX, job.scaled.scaleY);
                raw = &job.drawn->image;
            }
            for (const stage::ColorTransform& ct : job.tints)
                job.tinted.push_back(std::make_shared<const Image>(colorTransformed(*raw, ct)));
        } catch (...) {
            job.failed = true;
        }
    });

    for (Job& job : jobs) {
        if (job.failed)
            continue;
        Entry& entry = entryFor(job.scaled.key, job.graphic);
        if (job.drawn && !entry.raw)
            store(entry, std::move(*job.drawn));
        if (job.wantsRaw)
            entry.rawLastUse = frame_;
        for (std::size_t i = 0; i < job.tints.size(); ++i)
            storeTint(entry, job.tints[i], job.tinted[i]).lastUse = frame_;
    }
}

void RasterCache::trim() {
    struct Candidate {
        std::uint64_t lastUse;
        Key key;
        const Image* image;
    };
    std::vector<Candidate> byAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.raw && entry.rawLastUse != frame_)
            byAge.push_back({entry.rawLastUse, key, entry.raw.get()});
        for (const Tint& t : entry.tints) {
            if (t.lastUse != frame_)
                byAge.push_back({t.lastUse, key, t.image.get()});
        }
    }
    std::ranges::sort(byAge, {}, &Candidate::lastUse);
    for (const Candidate& c : byAge) {
        if (stats_.bytes <= budget_)
            break;
        Entry& entry = entries_.find(c.key)->second;
        stats_.bytes -= imageBytes(*c.image);
        stats_.trimmedBytes += imageBytes(*c.image);
        if (entry.raw.get() == c.image)
            entry.raw.reset();
        else
            std::erase_if(entry.tints, [&](const Tint& t) { return t.image.get() == c.image; });
    }
}

void RasterCache::endFrame() {
    if (stats_.bytes > budget_)
        trim();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        const bool holdsNothing = !entry.raw && entry.tints.empty();
        if (!entry.placed || entry.owner.expired() || holdsNothing) {
            stats_.bytes -= entry.bytes();
            it = entries_.erase(it);
        } else {
            ++it;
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
