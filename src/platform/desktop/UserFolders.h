#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw::platform {

// The value of an environment variable as a path, or empty when it is unset, empty or relative
// (the XDG rules ignore relative values).
std::filesystem::path absoluteFromEnvironment(const char* variable);

// $HOME, else the home folder of the user's account; empty when neither is known.
std::filesystem::path homeFolder();

// The folder `xdg-user-dir <key>` names ("PICTURES", "DOCUMENTS"), found the way that program
// finds it but without running it: XDG_<key>_DIR in $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs). When the file or the entry is missing, home / `fallback`. Empty when
// no home folder is known.
std::filesystem::path userDirectory(std::string_view key, std::string_view fallback);

// The entry XDG_<key>_DIR of a user-dirs.dirs text: a line `XDG_<key>_DIR="$HOME/sub"` (relative
// to `home`) or `XDG_<key>_DIR="/absolute"`, with \-escapes inside the quotes. The last valid
// line wins; a value in any other form is ignored, as xdg-user-dir ignores it.
std::optional<std::filesystem::path> userDirsEntry(std::string_view text, std::string_view key,
                                                   const std::filesystem::path& home);

// An absolute path as a file URL: "file://" followed by the path, every byte other than
// unreserved characters and '/' percent-encoded.
std::string fileUrl(const std::filesystem::path& absolute);

}  // namespace fw::platform
