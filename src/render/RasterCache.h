#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/SvgGraphic.h"
#include "stage/ColorTransform.h"

namespace fw::render {

class WorkerPool;

// Rasters of drawings, one per drawing and device scale, each with the few colour-transformed
// copies recently drawn. A raster is drawn at the exact device scale asked for, so compositing
// copies its pixels as they are; rasters are cropped to what the drawing inks.
class RasterCache {
  public:
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    // Least recently used images are dropped at the end of a frame while the cache holds more
    // than `budgetBytes`.
    explicit RasterCache(std::size_t budgetBytes = kDefaultBudget);

    void setBudget(std::size_t budgetBytes) { budget_ = budgetBytes; }
    std::size_t budget() const { return budget_; }

    // Pixels ready to composite: image pixel (0, 0) is device pixel (originX, originY) of the
    // drawing's space scaled by (scaleX, scaleY).
    struct View {
        std::shared_ptr<const Image> image;
        int originX = 0;
        int originY = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    // The drawing at |scaleX|, |scaleY| with `ct` applied (the identity gives the raster itself).
    // Rasterises or transforms only what is not cached. An empty image for a zero scale.
    View get(const std::shared_ptr<const SvgGraphic>& graphic, double scaleX, double scaleY,
             const stage::ColorTransform& ct);

    // What one `get` asks for.
    struct Request {
        std::shared_ptr<const SvgGraphic> graphic;
        double scaleX = 1;
        double scaleY = 1;
        stage::ColorTransform ct;
    };
    // Makes, spread over `pool`, the rasters and colour-transformed copies these gets would
    // make, so that the gets then find them all; each counts in the stats as if a get had made
    // it. Only the calling thread touches the cache; the workers only draw and transform. A
    // drawing that fails to draw is left for its get to draw again and report.
    void prefetch(const std::vector<Request>& requests, WorkerPool& pool);

    // Forgets rasters of drawings that no longer exist and trims to the budget, keeping every
    // image used since the last end of frame.
    void endFrame();
    void clear();

    struct Stats {
        std::uint64_t rasterizations = 0;   // SVG drawn into a raster
        std::uint64_t colorTransforms = 0;  // colour kernel run over a raster
        std::size_t bytes = 0;
        std::size_t entries = 0;
        std::uint64_t trimmedBytes = 0;  // dropped so far to stay within the budget
    };
    const Stats& stats() const { return stats_; }

  private:
    // Scales are keyed in steps far finer than a pixel over the largest raster, so that the
    // same scale reached through different products of transforms shares one raster.
    struct Key {
        const void* graphic;
        std::int64_t stepX, stepY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Tint {
        stage::ColorTransform ct;
        std::shared_ptr<const Image> image;
        std::uint64_t lastUse = 0;
    };
    // The untinted raster may be dropped while tinted copies stay; the placement holds for both.
    struct Entry {
        std::weak_ptr<const SvgGraphic> owner;
        bool placed = false;
        int originX = 0, originY = 0;
        double scaleX = 1, scaleY = 1;
        std::shared_ptr<const Image> raw;  // null once dropped
        std::uint64_t rawLastUse = 0;
        std::vector<Tint> tints;
        std::size_t bytes() const;
    };
    // A drawing at one scale: the scale to draw at and its key.
    struct Scaled {
        Key key;
        double scaleX, scaleY;
    };

    static std::optional<Scaled> scaledOf(const SvgGraphic& graphic, double scaleX, double scaleY);
    // The entry of `key`, emptied first when it belonged to a drawing since freed.
    Entry& entryFor(const Key& key, const std::shared_ptr<const SvgGraphic>& graphic);
    void store(Entry& entry, Raster raster);
    Tint& storeTint(Entry& entry, const stage::ColorTransform& ct, std::shared_ptr<const Image> image);
    void trim();

    std::size_t budget_;
    std::uint64_t frame_ = 1;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Stats stats_;
};

}  // namespace fw::render
