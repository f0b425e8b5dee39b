#include "platform/desktop/PicturesFolderGallery.h"

#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/RenderCapture.h"
#include "platform/desktop/UserFolders.h"

namespace fw::platform {

namespace {

// Past this many pictures in one second something is wrong; the last name is overwritten.
constexpr int kMaxNamesPerSecond = 1000;

std::tm localNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::optional<std::string> encodePng(const render::Image& image, std::string& bytes) {
    cairo_status_t status = cairo_surface_write_to_png_stream(image.surface(), appendBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        return std::string(cairo_status_to_string(status));
    return std::nullopt;
}

}  // namespace

PicturesFolderGallery::PicturesFolderGallery(std::filesystem::path folder, DebugLog& log, Clock now)
    : folder_(std::move(folder)), log_(log), now_(now ? std::move(now) : Clock(localNow)) {
    if (!folder_.empty())
        removeLeftoverTemporaries();
}

std::filesystem::path PicturesFolderGallery::defaultFolder() {
    std::filesystem::path pictures = userDirectory("PICTURES", "Pictures");
    return pictures.empty() ? pictures : pictures / "Facewright";
}

std::string PicturesFolderGallery::pictureName(const std::tm& time, int n) {
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &time);
    std::string name = std::string("Facewright ") + stamp;
    if (n > 1)
        name += " (" + std::to_string(n) + ")";
    return name + ".png";
}

void PicturesFolderGallery::removeLeftoverTemporaries() {
    auto isLeftover = [](const std::string& name) {
        const std::string picture = name.substr(0, name.rfind(".tmp-"));
        return picture.starts_with("Facewright ") && picture.ends_with(".png") &&
               name.starts_with(temporaryPrefix(picture));
    };
    platform::removeLeftoverTemporaries(folder_, isLeftover, log_, "gallery: ");
}

std::optional<std::string> PicturesFolderGallery::whyNotWritable() const {
    if (folder_.empty())
        return "no home folder is known";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return "cannot create " + folder_.string() + ": " + ec.message();
    // Permission bits do not tell (a read-only mount, another owner, root): try a file.
    std::string name = (folder_ / ".write-test-XXXXXX").string();
    std::vector<char> probe(name.begin(), name.end());
    probe.push_back('\0');
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return "cannot write in " + folder_.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.data());
    return std::nullopt;
}

bool PicturesFolderGallery::supportsAddingImages() {
    if (auto why = whyNotWritable()) {
        log_.line("gallery: " + *why);
        return false;
    }
    return true;
}

void PicturesFolderGallery::addImage(std::unique_ptr<Picture> picture) {
    if (folder_.empty()) {
        log_.line("gallery: not saved: no home folder is known");
        return;
    }
    auto* rendered = dynamic_cast<const RenderedPicture*>(picture.get());
    if (rendered == nullptr || rendered->image().empty()) {
        log_.line("gallery: not saved: the picture has no pixels of this platform");
        return;
    }
    std::string bytes;
    if (auto failure = encodePng(rendered->image(), bytes)) {
        log_.line("gallery: not saved: cannot encode the PNG: " + *failure);
        return;
    }
    const std::tm time = now_();
    std::filesystem::path file;
    std::error_code ec;
    for (int n = 1; n <= kMaxNamesPerSecond; ++n) {
        file = folder_ / pictureName(time, n);
        if (!std::filesystem::exists(file, ec))
            break;
    }
    if (auto failure = writeFileAtomically(file, bytes))
        log_.line("gallery: not saved: " + *failure);
    else
        log_.line("gallery: saved " + file.string());
}

}  // namespace fw::platform
