#include "platform/desktop/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace fw::platform {

namespace {

std::string reason(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

void removeLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::function<bool(const std::string& name)>& isLeftover, DebugLog& log,
                               const std::string& tag) {
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isLeftover(it->path().filename().string()))
            leftovers.push_back(it->path());
    }
    for (const auto& path : leftovers) {
        if (std::filesystem::remove(path, ec); ec)
            log.line(tag + "cannot remove the leftover " + path.string() + ": " + ec.message());
        else
            log.line(tag + "removed the leftover of an interrupted write, " + path.string());
    }
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create the folder " + folder.string() + ": " + ec.message();

    std::string name = (folder / temporaryPrefix(file)).string() + "XXXXXX";
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return reason("cannot create a temporary file in", folder, errno);
    const std::filesystem::path tempPath(temp.data());

    auto fail = [&](const char* step, const std::filesystem::path& path) {
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(tempPath.c_str());
        return reason(step, path, error);
    };
    if (!writeAll(fd, bytes))
        return fail("cannot write", tempPath);
    if (::fsync(fd) != 0)
        return fail("cannot flush", tempPath);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail("cannot close", tempPath);
    if (::rename(tempPath.c_str(), file.c_str()) != 0)
        return fail("cannot rename the temporary file over", file);

    // The new content is in place; flushing the folder makes the rename durable. A failure here
    // is reported although the file itself is already complete.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return reason("cannot open the folder", folder, errno);
    int synced = ::fsync(dirFd);
    int error = errno;
    ::close(dirFd);
    if (synced != 0)
        return reason("cannot flush the folder", folder, error);
    return std::nullopt;
}

}  // namespace fw::platform
