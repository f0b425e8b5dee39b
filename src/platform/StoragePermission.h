#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fw::platform {

enum class PermissionStatus { Granted, Denied };

// A file the app names in order to ask for storage permission through it. Nothing is ever
// written to it or read from it.
class FileReference {
  public:
    virtual ~FileReference() = default;
    // The file's address in URL form ("file:///home/ann/Documents/somefile.txt").
    virtual std::string url() const = 0;
    // The one listener of this reference: it gets every answer to every request made through
    // it, on the UI thread, and never after the reference is gone. Replaces an earlier one.
    virtual void setPermissionListener(std::function<void(PermissionStatus)> listener) = 0;
    // Asks for storage permission and returns at once. False when the request cannot be made
    // at all (no answer follows); otherwise the answer comes later, through the listener.
    [[nodiscard]] virtual bool requestPermission() = 0;
};

class StoragePermission {
  public:
    virtual ~StoragePermission() = default;
    // A reference to `name` in the user's documents folder.
    virtual std::unique_ptr<FileReference> documentsFile(const std::string& name) = 0;
};

}  // namespace fw::platform
