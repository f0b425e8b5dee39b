#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PhotoGallery.h"
#include "platform/StoragePermission.h"
#include "platform/System.h"
#include "stage/Scheduler.h"

namespace fw::platform {

// Storage permission on the desktop, where no one is asked: the answer is whether the gallery
// can take a picture now (granted) or not (denied), given on the scheduler's next turn, after
// the caller's handler has returned, as an answer from the system would come. A reference's
// file is only named, never created, written or read. Without a documents folder (no home
// folder known) a request cannot be made at all.
class DesktopStoragePermission final : public StoragePermission {
  public:
    // The gallery and the scheduler must outlive every reference made here.
    DesktopStoragePermission(std::filesystem::path documentsFolder, PhotoGallery& gallery,
                             stage::Scheduler& scheduler, DebugLog& log);

    // The folder `xdg-user-dir DOCUMENTS` names, ~/Documents by default; empty when not even a
    // home folder is known.
    static std::filesystem::path defaultDocumentsFolder();

    std::unique_ptr<FileReference> documentsFile(const std::string& name) override;

  private:
    std::filesystem::path documents_;
    PhotoGallery& gallery_;
    stage::Scheduler& scheduler_;
    DebugLog& log_;
};

}  // namespace fw::platform
