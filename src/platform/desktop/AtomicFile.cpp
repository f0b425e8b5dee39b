/*
 * Puts bytes on disk through a file that gets its final name after its content has been flushed.
 * writeNewFile links the finished file to a name that is still free, while writeFileAtomically
 * renames it over the target. Both write through writeAll and flush the folder last, because the
 * name is stored there. Failures come back as text made from errno, which is copied first wherever
 * cleanup follows. temporaryPrefix gives callers of removeLeftoverTemporaries the means to
 * recognise the temporaries made here.
 */
#include "platform/desktop/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace fw::platform {

namespace {

std::string reason(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// write() may take fewer bytes than offered, so the view shrinks by what was taken until it is
// empty: 10 bytes of which 4 are taken leave 6 for the next round. On false, errno still tells
// why.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal arrived before any byte was written; the same bytes are offered again.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes the descriptor however the write ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool flushFolder(const std::filesystem::path& folder) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

// Gives the written file `fd` the first free name; EEXIST moves on to the next number.
NewFile nameTheFile(const std::filesystem::path& folder, const std::function<std::string(int n)>& nameFor,
                    int maxNumber, const std::function<int(const std::filesystem::path&)>& link) {
    for (int n = 1; n <= maxNumber; ++n) {
        const std::filesystem::path target = folder / nameFor(n);
        // `link` must leave errno set when it fails, since errno decides between trying the next
        // number and giving up.
        if (link(target) == 0)
            return {target, {}};
        if (errno != EEXIST)
            return {{}, std::strerror(errno)};
    }
    return {{}, "more than " + std::to_string(maxNumber) + " pictures were saved in one second"};
}

}  // namespace

NewFile writeNewFile(const std::filesystem::path& folder, const std::function<std::string(int n)>& nameFor,
                     int maxNumber, std::string_view bytes) {
    // An unnamed file vanishes by itself if the program dies before it is named.
    Descriptor file{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)};
    std::filesystem::path temporary;
    // These errors point to missing support for unnamed files; others, such as a full disk or a
    // missing folder, go straight to the failure return below.
    if (file.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a temporary of a name no one else picks.
        for (unsigned attempt = 0; file.fd < 0 && attempt < 100; ++attempt) {
            // With "a.png" as nameFor(1) and process 4321, the first attempt is
            // "a.png.tmp-4321-0", the next "a.png.tmp-4321-1".
            temporary = folder / (temporaryPrefix(nameFor(1)) + std::to_string(::getpid()) + "-" +
                                  std::to_string(attempt));
            // O_EXCL makes an existing file an EEXIST error instead of opening it, and the loop
            // then tries the next attempt number.
            file.fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (file.fd < 0 && errno != EEXIST)
                break;
        }
    }
    if (file.fd < 0)
        return {{}, std::strerror(errno)};
    auto failed = [&] {
        // unlink may change errno, so the cause is kept first.
        const int error = errno;
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        return NewFile{{}, std::strerror(error)};
    };
    // The flush comes before the naming, so that a name found after a power cut does not stand for
    // content that had not reached the disk.
    if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0)
        return failed();

    NewFile named;
    if (temporary.empty()) {
        // An unnamed file has no path to link from. Its /proc entry is a symbolic link to it,
        // which AT_SYMLINK_FOLLOW resolves, so the descriptor must stay open until the link is
        // made.
        const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
        named = nameTheFile(folder, nameFor, maxNumber, [&](const std::filesystem::path& target) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW);
        });
    } else {
        // A hard link fails with EEXIST where a rename would replace. It leaves the file with two
        // names, so the temporary one is removed afterwards, whether or not the naming worked.
        named = nameTheFile(folder, nameFor, maxNumber, [&](const std::filesystem::path& target) {
            return ::link(temporary.c_str(), target.c_str());
        });
        ::unlink(temporary.c_str());
    }
    // Closed by hand because the destructor would drop the result; the -1 then keeps the
    // destructor from closing the number a second time.
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (named.path.empty())
        return named;
    // The final name already exists here, so a failure has to take it away again to keep the
    // promise that nothing is left behind.
    if (closed != 0 || !flushFolder(folder)) {
        const int error = errno;
        ::unlink(named.path.c_str());
        return {{}, std::strerror(error)};
    }
    return named;
}

// The folder part is dropped: "/data/app.json" gives "app.json.tmp-".
std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

void removeLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::function<bool(const std::string& name)>& isLeftover, DebugLog& log,
                               const std::string& tag) {
    std::error_code ec;
    // Paths are gathered first and removed afterwards, so the folder does not change while it is
    // being iterated. A folder that cannot be opened ends the loop at once, without a log line.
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
    // A bare file name has no parent path, and the current folder stands in for it.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create the folder " + folder.string() + ": " + ec.message();

    // mkstemp overwrites the six X's in place to make a unique name, so it needs a writable buffer
    // ending in NUL.
    std::string name = (folder / temporaryPrefix(file)).string() + "XXXXXX";
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return reason("cannot create a temporary file in", folder, errno);
    const std::filesystem::path tempPath(temp.data());

    // Shared exit for failures before the rename takes effect. It closes the descriptor if that is
    // still open; the -1 set after the explicit close prevents a second one.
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
    // The temporary lies in the target's folder because rename cannot cross file systems.
    if (::rename(tempPath.c_str(), file.c_str()) != 0)
        return fail("cannot rename the temporary file over", file);

    // The new content is in place; flushing the folder makes the rename durable. A failure here
    // is reported although the file itself is already complete.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return reason("cannot open the folder", folder, errno);
    int synced = ::fsync(dirFd);
    // Kept before close, which could overwrite it.
    int error = errno;
    ::close(dirFd);
    if (synced != 0)
        return reason("cannot flush the folder", folder, error);
    return std::nullopt;
}

}  // namespace fw::platform
