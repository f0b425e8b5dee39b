/*
 * Hands out references that pair a file path with a permission request answered through the
 * scheduler. documentsFile builds the path and passes on the gallery, scheduler and log, which the
 * reference borrows. A request queues a task, and that task asks the gallery and calls the
 * listener.
 */
#include "platform/desktop/DesktopStoragePermission.h"

#include <utility>

#include "platform/desktop/UserFolders.h"

namespace fw::platform {

namespace {

class DesktopFileReference final : public FileReference {
  public:
    DesktopFileReference(std::filesystem::path file, PhotoGallery& gallery, stage::Scheduler& scheduler,
                         DebugLog& log)
        : file_(std::move(file)),
          gallery_(gallery),
          scheduler_(scheduler),
          log_(log),
          listener_(std::make_shared<Listener>()) {}

    std::string url() const override { return file_.empty() ? std::string() : fileUrl(file_); }

    // Changes the function inside the shared holder, not the holder itself, so a request already
    // queued answers to the newest listener.
    void setPermissionListener(std::function<void(PermissionStatus)> listener) override {
        *listener_ = std::move(listener);
    }

    bool requestPermission() override {
        if (file_.empty()) {
            log_.line("permission: no documents folder is known, so no request can be made");
            return false;
        }
        // The task holds the listener weakly: once the reference is gone, no answer arrives.
        std::weak_ptr<Listener> listener = listener_;
        // The task captures this pointer rather than `this`, since the reference may be destroyed
        // before the task runs.
        PhotoGallery* gallery = &gallery_;
        scheduler_.callAt(scheduler_.now(), [listener, gallery] {
            auto alive = listener.lock();
            if (!alive || !*alive)
                return;
            // The listener may replace itself; keep the one being called alive.
            auto call = *alive;
            // The gallery is asked when the task runs, so the answer reflects the folder's state
            // then, not at the time of the request.
            call(gallery->supportsAddingImages() ? PermissionStatus::Granted : PermissionStatus::Denied);
        });
        return true;
    }

  private:
    using Listener = std::function<void(PermissionStatus)>;

    std::filesystem::path file_;
    PhotoGallery& gallery_;
    stage::Scheduler& scheduler_;
    DebugLog& log_;
    // The reference is the lasting owner; tasks lock it just for the call. Destroying the
    // reference therefore silences its pending requests.
    std::shared_ptr<Listener> listener_;
};

}  // namespace

DesktopStoragePermission::DesktopStoragePermission(std::filesystem::path documentsFolder,
                                                   PhotoGallery& gallery, stage::Scheduler& scheduler,
                                                   DebugLog& log)
    : documents_(std::move(documentsFolder)), gallery_(gallery), scheduler_(scheduler), log_(log) {}

std::filesystem::path DesktopStoragePermission::defaultDocumentsFolder() {
    return documentsFolder();
}

std::unique_ptr<FileReference> DesktopStoragePermission::documentsFile(const std::string& name) {
    // An empty path is kept as the mark of an unknown folder: url() then returns an empty string
    // and requestPermission() returns false.
    std::filesystem::path file = documents_.empty() ? std::filesystem::path() : documents_ / name;
    return std::make_unique<DesktopFileReference>(std::move(file), gallery_, scheduler_, log_);
}

}  // namespace fw::platform
