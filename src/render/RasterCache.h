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
// copies recently drawn. Device scales are quantised to steps of 2^(1/32) (about 2%), so that a
// window being resized reuses rasters instead of drawing every SVG again at each new size;
// scale 1 and its powers of two are steps of their own, so those draw exactly.
class RasterCache {
  public:
    // Least recently used rasters are dropped at the end of a frame while the cache holds more
    // than `budgetBytes`.
    explicit RasterCache(std::size_t budgetBytes = std::size_t{256} << 20);

    // Pixels ready to composite: image pixel (0, 0) is device pixel (originX, originY) of the
    // drawing's space scaled by (scaleX, scaleY).
    struct View {
        std::shared_ptr<const Image> image;
        int originX = 0;
        int originY = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    // The drawing at the quantised |scaleX|, |scaleY| with `ct` applied (the identity gives the raster
    // itself). Rasterises or transforms only what is not cached. An empty image for a zero scale.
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

    // Forgets rasters of drawings that no longer exist and trims to the budget.
    void endFrame();
    void clear();

    static double quantizeScale(double scale);

    struct Stats {
        std::uint64_t rasterizations = 0;   // SVG drawn into a raster
        std::uint64_t colorTransforms = 0;  // colour kernel run over a raster
        std::size_t bytes = 0;
        std::size_t entries = 0;
    };
    const Stats& stats() const { return stats_; }

  private:
    struct Key {
        const void* graphic;
        int stepX, stepY;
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
    struct Entry {
        std::weak_ptr<const SvgGraphic> owner;
        std::shared_ptr<const Raster> raster;
        std::vector<Tint> tints;
        std::uint64_t lastUse = 0;
        std::size_t bytes() const;
    };

    // The key of a request, none for a zero or non-finite scale.
    static std::optional<Key> keyOf(const SvgGraphic& graphic, double scaleX, double scaleY);
    // The entry of `key`, emptied first when it belonged to a drawing since freed.
    Entry& entryFor(const Key& key, const std::shared_ptr<const SvgGraphic>& graphic);
    void store(Entry& entry, std::shared_ptr<const Raster> raster);
    Tint& storeTint(Entry& entry, const stage::ColorTransform& ct, std::shared_ptr<const Image> image);

    std::size_t budget_;
    std::uint64_t frame_ = 1;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Stats stats_;
};

}  // namespace fw::render
