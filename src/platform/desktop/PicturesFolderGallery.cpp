/*
 * Saves pictures as PNG files on a worker thread and reports back on the scheduler's thread.
 * addImage puts a job in queued_, work() takes it, writes it and moves it to finished_, and a
 * polling task calls deliver(), which logs the outcome and calls the job's handler. mutex_ guards
 * the two queues and the writing_ and stopping_ flags. poll_ is used without the lock, so
 * addImage, finishWrites and the destructor belong on the scheduler's thread.
 */
#include "platform/desktop/PicturesFolderGallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/RenderCapture.h"
#include "platform/desktop/UserFolders.h"
#include "render/Png.h"

namespace fw::platform {

namespace {

// Past this many pictures in one second something is wrong; the save fails rather than replace.
constexpr int kMaxNamesPerSecond = 100000;
// How often the UI thread looks for finished writes while any is under way.
constexpr double kPollMs = 4;

std::tm localNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
}

// What earlier saves and checks left when they were killed.
bool isLeftover(const std::string& name) {
    if (name.starts_with(".write-test-"))
        return true;
    // "Facewright 2027-01-01 04-58-12.png.tmp-4321-0" is cut to the part before ".tmp-", which
    // must look like a picture's name. Without ".tmp-" rfind gives npos and the whole name is
    // kept; the last test then fails, so finished pictures are not touched.
    const std::string picture = name.substr(0, name.rfind(".tmp-"));
    return picture.starts_with("Facewright ") && picture.ends_with(".png") &&
           name.starts_with(temporaryPrefix(picture));
}

}  // namespace

// One owner at a time: the waiting queue, then the worker, then the finished queue. That is why
// write() can use a job without the lock.
struct PicturesFolderGallery::Job {
    std::unique_ptr<Picture> picture;
    Done done;
    std::tm time{};
    SaveOutcome outcome;
};

PicturesFolderGallery::PicturesFolderGallery(std::filesystem::path folder, DebugLog& log,
                                             stage::Scheduler& scheduler, Clock now)
    : folder_(std::move(folder)),
      log_(log),
      scheduler_(scheduler),
      now_(now ? std::move(now) : Clock(localNow)) {
    // Runs before the worker exists, so it cannot delete a temporary that this gallery is still
    // writing.
    if (!folder_.empty())
        removeLeftovers();
    // Started last, when the members the thread uses are ready.
    worker_ = std::thread([this] { work(); });
}

PicturesFolderGallery::~PicturesFolderGallery() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker empties the queue before it ends, so this can wait for several writes. It must
    // come before the members are destroyed.
    worker_.join();
    // The polling task captures `this` and must not run after the gallery is gone.
    if (poll_)
        scheduler_.cancel(*poll_);
}

std::filesystem::path PicturesFolderGallery::defaultFolder() {
    std::filesystem::path pictures = picturesFolder();
    return pictures.empty() ? pictures : pictures / "Facewright";
}

std::string PicturesFolderGallery::pictureName(const std::tm& time, int n) {
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &time);
    std::string name = std::string("Facewright ") + stamp;
    // The first picture of a second has no number; the second one ends in " (2).png".
    if (n > 1)
        name += " (" + std::to_string(n) + ")";
    return name + ".png";
}

void PicturesFolderGallery::removeLeftovers() {
    platform::removeLeftoverTemporaries(folder_, isLeftover, log_, "gallery: ");
}

std::optional<SaveProblem> PicturesFolderGallery::whyNotSupported() {
    if (folder_.empty())
        return SaveProblem{"", "No home folder is known"};
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return SaveProblem{folder_.string(), ec.message()};
    // Permission bits do not tell (a read-only mount, another owner, root): open a file that has
    // no name, so that nothing is left even if the program dies here.
    int fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // These errors mean the file system lacks unnamed files, not that writing is forbidden, so the
    // permission bits decide instead.
    if ((errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) &&
        ::access(folder_.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    return SaveProblem{folder_.string(), std::strerror(errno)};
}

bool PicturesFolderGallery::supportsAddingImages() {
    if (auto problem = whyNotSupported()) {
        log_.line("gallery: cannot write in " + (problem->where.empty() ? "?" : problem->where) + ": " +
                  problem->why);
        return false;
    }
    return true;
}

void PicturesFolderGallery::addImage(std::unique_ptr<Picture> picture, Done done) {
    auto job = std::make_unique<Job>();
    job->picture = std::move(picture);
    job->done = std::move(done);
    // Taken on the caller's thread when the save is requested, so a long queue does not shift the
    // time in the name.
    job->time = now_();
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    wake_.notify_one();
    schedulePoll();
}

void PicturesFolderGallery::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The predicate covers a notification sent before the wait began and wake-ups without
        // cause. Stopping alone does not end the loop: it returns once the queue is empty too.
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty())
            return;
        std::unique_ptr<Job> job = std::move(queued_.front());
        queued_.pop_front();
        // Set under the same lock that takes the job from the queue, so deliver() and
        // finishWrites() cannot see an empty queue while a job is still in hand.
        writing_ = true;
        lock.unlock();
        job->outcome = write(*job);
        // Frees the pixels here rather than keeping them until the outcome is delivered.
        job->picture.reset();
        lock.lock();
        finished_.push_back(std::move(job));
        writing_ = false;
        idle_.notify_all();
    }
}

SaveOutcome PicturesFolderGallery::write(Job& job) const {
    if (folder_.empty())
        return {false, {"", "No home folder is known"}};
    // The cast gives null for another kind of picture and for a null one, so both end in the same
    // refusal.
    auto* rendered = dynamic_cast<const RenderedPicture*>(job.picture.get());
    if (rendered == nullptr || rendered->image().empty())
        return {false, {folder_.string(), "The picture has no pixels"}};
    std::string bytes;
    // An exception leaving the thread's function would end the program, so an encoding error
    // becomes an outcome.
    try {
        bytes = render::encodePng(rendered->image());
    } catch (const std::exception& e) {
        return {false, {folder_.string(), e.what()}};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return {false, {folder_.string(), ec.message()}};
    NewFile file = writeNewFile(
        folder_, [&](int n) { return pictureName(job.time, n); }, kMaxNamesPerSecond, bytes);
    if (file.path.empty())
        return {false, {folder_.string(), file.why}};
    // On success `where` holds the path of the new file, which deliver() logs; on failure it holds
    // the folder.
    return {true, {file.path.string(), ""}};
}

void PicturesFolderGallery::schedulePoll() {
    // At most one poll is pending, however many pictures are added.
    if (poll_)
        return;
    poll_ = scheduler_.callAt(scheduler_.now() + kPollMs, [this] {
        // Cleared first, or schedulePoll() inside deliver() would think a poll is still pending
        // and stop the polling.
        poll_.reset();
        deliver();
    });
}

void PicturesFolderGallery::deliver() {
    std::deque<std::unique_ptr<Job>> done;
    bool pending = false;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one swap so that the handlers run without the lock; a handler may then call
        // addImage, which locks it again.
        done.swap(finished_);
        pending = writing_ || !queued_.empty();
    }
    // Polls again while work remains, even if nothing was finished this time.
    if (pending)
        schedulePoll();
    for (auto& job : done) {
        const SaveOutcome& o = job->outcome;
        log_.line(o.saved ? "gallery: saved " + o.problem.where
                          : "gallery: not saved in " + o.problem.where + ": " + o.problem.why);
        if (job->done)
            job->done(o);
    }
}

void PicturesFolderGallery::finishWrites() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queued_.empty() && !writing_; });
    }
    // The pending poll has nothing left to do, as the call below delivers what the wait has
    // completed.
    if (poll_) {
        scheduler_.cancel(*poll_);
        poll_.reset();
    }
    deliver();
}

}  // namespace fw::platform
