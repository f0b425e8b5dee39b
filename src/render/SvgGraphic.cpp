/*
 * Draws SVG drawings through librsvg into rasters placed on the device's pixel grid, and answers
 * hit tests from their pixels. A graphic is made by fromSource, which checks the text and settles
 * the viewport; after that it holds the bytes and parses them anew in rasterizeArea, where all
 * drawing ends up. Two results are kept between calls: the box of visible pixels, guarded by a
 * mutex, and the hit mask, made once. Both are found by drawing the full bounds, so the first call
 * that needs either pays for a whole raster.
 */
#include "render/SvgGraphic.h"

#include <librsvg/rsvg.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "render/SvgRoot.h"

namespace fw::render {

namespace {

// Takes over `error` and frees it, so the message is copied out first; callers must not touch it
// afterwards.
std::runtime_error svgError(const char* what, const std::filesystem::path& file, GError* error) {
    std::string why = error != nullptr ? error->message : "unknown librsvg error";
    if (error != nullptr)
        g_error_free(error);
    return std::runtime_error(std::string(what) + " " + file.string() + ": " + why);
}

// The document in `source`, or null with `error` set.
RsvgHandle* parse(GBytes* source, const std::filesystem::path& file, GError** error) {
    GInputStream* stream = g_memory_input_stream_new_from_bytes(source);
    // Relative references inside the document are resolved against this path; for text made at run
    // time it is the name the caller gave.
    GFile* base = g_file_new_for_path(file.c_str());
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, error);
    g_object_unref(base);
    g_object_unref(stream);
    return handle;
}

// The whole file; plain reads, since GIO's first use loads its modules.
GBytes* readBytes(const std::filesystem::path& file) {
    auto fail = [&](int error) {
        return std::runtime_error("cannot load SVG " + file.string() + ": " + std::strerror(error));
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fail(errno);
    // The size only reserves memory: the loop below reads until the end of the file, so one that
    // reports 0 or grows meanwhile is still read whole.
    struct stat status {};
    std::string text;
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close may overwrite errno, so it is saved first.
            const int error = errno;
            ::close(fd);
            throw fail(error);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The bytes are handed over without a copy: the string moves to the heap and lives until the
    // last reference to the GBytes goes. The pointer is taken after the move, since a short string
    // keeps its characters inside the object itself.
    auto* kept = new std::string(std::move(text));
    return g_bytes_new_with_free_func(kept->data(), kept->size(),
                                      [](gpointer s) { delete static_cast<std::string*>(s); }, kept);
}

}  // namespace

// Takes over the caller's reference to `source`, which the destructor gives back.
SvgGraphic::SvgGraphic(GBytes* source, const stage::Rect& viewport, std::filesystem::path file, stage::Rect bounds)
    : source_(source),
      file_(std::move(file)),
      bounds_(bounds),
      viewportX_(viewport.x),
      viewportY_(viewport.y),
      viewportWidth_(viewport.width),
      viewportHeight_(viewport.height) {}

SvgGraphic::~SvgGraphic() {
    g_bytes_unref(source_);
}

namespace {

stage::Rect scaled(const stage::Rect& r, double scaleX, double scaleY) {
    return {r.x * scaleX, r.y * scaleY, r.width * scaleX, r.height * scaleY};
}

}  // namespace

// At scale 1.5, bounds from x 1 to 6 become 1.5 to 9 and take pixel columns 1 to 8.
Raster SvgGraphic::rasterize(double scaleX, double scaleY) const {
    return rasterizeArea(scaleX, scaleY, PixelRect::enclosing(scaled(bounds_, scaleX, scaleY)));
}

Raster SvgGraphic::rasterizeArea(double scaleX, double scaleY, PixelRect area) const {
    Raster raster;
    raster.scaleX = scaleX;
    raster.scaleY = scaleY;
    raster.originX = area.x;
    raster.originY = area.y;
    raster.image = Image(area.width, area.height);
    // An area that covers no pixel gives a raster with its origin and scale but nothing drawn.
    if (raster.image.empty())
        return raster;

    cairo_t* cr = cairo_create(raster.image.surface());
    // cairo applies the later call first: a point is scaled, then shifted by the whole-pixel
    // origin. At scale 2 with area.x 10, x 7 goes to 14 and lands in column 4. Swapped, the origin
    // would be scaled too.
    cairo_translate(cr, -area.x, -area.y);
    cairo_scale(cr, scaleX, scaleY);
    // The area is rounded out to whole pixels, so the clip is what keeps ink beyond the bounds out
    // of its border pixels.
    cairo_rectangle(cr, bounds_.x, bounds_.y, bounds_.width, bounds_.height);
    cairo_clip(cr);
    const RsvgRectangle viewport{viewportX_, viewportY_, viewportWidth_, viewportHeight_};
    GError* error = nullptr;
    // The handle belongs to this call alone, so threads drawing the same graphic share just the
    // bytes, which are only read.
    RsvgHandle* handle = parse(source_, file_, &error);
    const gboolean ok = handle != nullptr && rsvg_handle_render_document(handle, cr, &viewport, &error);
    // Handle and context are plain pointers, so both are released before the throw below.
    if (handle != nullptr)
        g_object_unref(handle);
    cairo_destroy(cr);
    raster.image.markDirty();
    if (!ok)
        throw svgError("cannot draw SVG", file_, error);
    return raster;
}

Raster SvgGraphic::rasterizeDrawn(double scaleX, double scaleY) const {
    std::optional<stage::Rect> visible;
    {
        // The lock covers the copy and not the drawing, so several threads may measure at once;
        // the second check of visible_ below keeps the first result and gives it to all of them.
        std::lock_guard lock(measuring_);
        visible = visible_;
    }
    Raster whole;
    if (!visible) {
        // librsvg's own measure of what a document inks counts invisible shapes and misses
        // miters, so the pixels tell. The box in the drawing's units is a pixel wider each way:
        // a shape may reach into a pixel too faintly to show at this scale.
        whole = rasterize(scaleX, scaleY);
        const PixelRect box = visibleBox(whole.image).inflated(1);
        // Back to the drawing's units: at scale 2, with originX 10 and box.x 3, the left edge is
        // 13 / 2 = 6.5. An empty box is stored as an empty rectangle, not left unset, so the
        // drawing is not measured again.
        const stage::Rect measured =
            box.empty() ? stage::Rect{}
                        : stage::Rect{(whole.originX + box.x) / scaleX, (whole.originY + box.y) / scaleY,
                                      box.width / scaleX, box.height / scaleY};
        std::lock_guard lock(measuring_);
        if (!visible_)
            visible_ = measured;
        visible = visible_;
    }
    // One area for every raster of this drawing at this scale, however many times it is drawn,
    // so that rasters drawn again line up with copies made from earlier ones.
    const PixelRect area = PixelRect::enclosing(scaled(*visible, scaleX, scaleY))
                               .inflated(1)
                               .intersected(PixelRect::enclosing(scaled(bounds_, scaleX, scaleY)));
    // `whole` has no pixels when the box was already known, and then just the area is drawn;
    // otherwise the pixels at hand are cropped instead of drawn twice.
    if (whole.image.empty())
        return rasterizeArea(scaleX, scaleY, area);
    // The area was cut to the rectangle rasterize drew, so unless empty it lies within `whole`:
    // with originX -4 and area.x 2 the copy starts at column 6.
    const stage::Rect inWhole{static_cast<double>(area.x - whole.originX),
                              static_cast<double>(area.y - whole.originY), static_cast<double>(area.width),
                              static_cast<double>(area.height)};
    return {copyRect(whole.image, inWhole), area.x, area.y, scaleX, scaleY};
}

bool SvgGraphic::hitTest(stage::Point local) const {
    if (!bounds_.contains(local))
        return false;
    // Other threads asking meanwhile wait here. If drawing throws, the flag stays unset and the
    // next call tries again; once made, the mask is only read and needs no lock.
    std::call_once(hitMaskMade_, [this] {
        Raster r = rasterize(1, 1);
        auto mask = std::make_unique<HitMask>();
        mask->originX = r.originX;
        mask->originY = r.originY;
        mask->width = r.image.width();
        mask->height = r.image.height();
        mask->opaque.resize(static_cast<std::size_t>(mask->width) * static_cast<std::size_t>(mask->height));
        for (int y = 0; y < mask->height; ++y) {
            const std::uint32_t* row = r.image.row(y);
            for (int x = 0; x < mask->width; ++x) {
                // The top byte is alpha, and even the faintest non-zero value counts as a hit.
                mask->opaque[static_cast<std::size_t>(y * mask->width + x)] = (row[x] >> 24) != 0;
            }
        }
        hitMask_ = std::move(mask);
    });
    // floor, as a cast would round towards zero: x -0.5 belongs to pixel -1, which with originX -3
    // is mask column 2.
    const int x = static_cast<int>(std::floor(local.x)) - hitMask_->originX;
    const int y = static_cast<int>(std::floor(local.y)) - hitMask_->originY;
    if (x < 0 || y < 0 || x >= hitMask_->width || y >= hitMask_->height)
        return false;
    return hitMask_->opaque[static_cast<std::size_t>(y * hitMask_->width + x)];
}

namespace {

// Where librsvg maps a document without a plain viewBox: its width and height, or failing
// those, the drawing's bounds from the origin.
stage::Rect viewportByLibrsvg(GBytes* source, const std::filesystem::path& name, stage::Rect bounds) {
    GError* error = nullptr;
    RsvgHandle* handle = parse(source, name, &error);
    if (handle == nullptr)
        throw svgError("cannot load SVG", name, error);
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &box);
    stage::Rect viewport{0, 0, bounds.right(), bounds.bottom()};
    // A viewBox can still turn up here, since readSvgRoot reports only the plain form.
    if (hasViewBox)
        viewport = {box.x, box.y, box.width, box.height};
    else
        rsvg_handle_get_intrinsic_size_in_pixels(handle, &viewport.width, &viewport.height);
    g_object_unref(handle);
    return viewport;
}

}  // namespace

stage::GraphicPtr SvgGraphic::fromSource(GBytes* source, const std::filesystem::path& name, stage::Rect bounds) {
    // Frees the bytes if one of the checks below throws.
    std::unique_ptr<GBytes, decltype(&g_bytes_unref)> owned(source, g_bytes_unref);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(source, &size));
    SvgRoot root;
    try {
        root = readSvgRoot({data, size});
    } catch (const std::runtime_error& e) {
        // readSvgRoot sees just the text, so the name is added here.
        throw std::runtime_error("cannot load SVG " + name.string() + ": " + e.what());
    }
    // With a plain viewBox librsvg does not run at load; what only it objects to then shows up as
    // a throw from rasterize.
    const stage::Rect viewport = root.viewBox ? *root.viewBox : viewportByLibrsvg(source, name, bounds);
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<const SvgGraphic>(new SvgGraphic(owned.release(), viewport, name, bounds));
}

stage::GraphicPtr loadSvgGraphic(const std::filesystem::path& file, stage::Rect bounds) {
    return SvgGraphic::fromSource(readBytes(file), file, bounds);
}

stage::GraphicPtr svgGraphicFromText(std::string_view svg, stage::Rect bounds, const std::string& name) {
    // g_bytes_new copies the text, so `svg` need not outlive the call.
    return SvgGraphic::fromSource(g_bytes_new(svg.data(), svg.size()), name, bounds);
}

}  // namespace fw::render
