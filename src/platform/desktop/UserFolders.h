#pragma once

#include <filesystem>
#include <string>

namespace fw::platform {

// The user's folders as GLib finds them (XDG base and user directories): the pictures and
// documents folders (~/Pictures and ~/Documents where user-dirs.dirs names none) and the data
// folder (~/.local/share by default). Empty when not even a home folder is known.
std::filesystem::path picturesFolder();
std::filesystem::path documentsFolder();
std::filesystem::path userDataFolder();

// An absolute path as a file URL: "file://" followed by the path, every byte other than
// unreserved characters and '/' percent-encoded.
std::string fileUrl(const std::filesystem::path& absolute);

}  // namespace fw::platform
