#pragma once

#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/PhotoGallery.h"
#include "platform/System.h"
#include "stage/Scheduler.h"

namespace fw::platform {

// The desktop's photo gallery: PNG files in a folder of their own inside the user's pictures
// folder, one per picture, named after the local time it was saved
// ("Facewright 2027-01-01 04-58-12.png", then " (2)", " (3)"... within the same second), never
// replacing a file. A picture is encoded and written on a thread of the gallery's own, so the
// window does not wait for the disk; the outcome comes back through the scheduler.
class PicturesFolderGallery final : public PhotoGallery {
  public:
    // The local time a picture is named after; replaceable for tests.
    using Clock = std::function<std::tm()>;

    // Removes what an interrupted save left in `folder`. An empty folder gives a gallery that
    // supports nothing. The scheduler must outlive the gallery.
    PicturesFolderGallery(std::filesystem::path folder, DebugLog& log, stage::Scheduler& scheduler,
                          Clock now = {});
    // Finishes the writes under way; their outcomes are not delivered.
    ~PicturesFolderGallery() override;

    // <pictures folder>/Facewright; empty when not even a home folder is known.
    static std::filesystem::path defaultFolder();

    // The folder can be created and a file written in it, tried afresh each time without
    // leaving a file behind.
    bool supportsAddingImages() override;
    std::optional<SaveProblem> whyNotSupported() override;
    // Takes only pictures of the render-backed capture.
    void addImage(std::unique_ptr<Picture> picture, Done done) override;

    // Waits for every write handed over so far and delivers their outcomes now, on the calling
    // (UI) thread: for tests and benchmarks.
    void finishWrites();

    const std::filesystem::path& folder() const { return folder_; }

    // The file name of the `n`th picture (from 1) saved at `time`.
    static std::string pictureName(const std::tm& time, int n);

  private:
    struct Job;
    void work();
    SaveOutcome write(Job& job) const;
    void schedulePoll();
    void deliver();
    void removeLeftovers();

    std::filesystem::path folder_;
    DebugLog& log_;
    stage::Scheduler& scheduler_;
    Clock now_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::unique_ptr<Job>> queued_, finished_;
    bool writing_ = false, stopping_ = false;
    std::optional<stage::Scheduler::TaskId> poll_;
    std::thread worker_;
};

}  // namespace fw::platform
