#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/System.h"

namespace fw::platform {

// Replaces `file` with `bytes` so that a crash or power cut leaves either the old or the new
// content, never a torn file: a temporary file in the same folder (created if missing) is
// written, flushed to disk, renamed over the target, and the folder is flushed too so the rename
// itself survives. Returns why it failed, or nothing on success; a failed write leaves no
// temporary file behind.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Writes `bytes` as a new file in `folder` under the first of nameFor(1), nameFor(2)... that
// no file has, up to nameFor(maxNumber), and never replaces a file, even one another program
// makes at the same moment: the bytes go to an unnamed (else temporary) file, are flushed to
// disk, and only then given the name, which fails rather than replace. The file's mode is 0666
// less the umask. Returns the path written, or why nothing was (the system's reason in words,
// "No space left on device"); a failure leaves nothing behind, and so does a kill, except for a
// temporary (of temporaryPrefix(nameFor(n))) where unnamed files are not supported.
struct NewFile {
    std::filesystem::path path;  // empty when not written
    std::string why;
};
NewFile writeNewFile(const std::filesystem::path& folder, const std::function<std::string(int n)>& nameFor,
                     int maxNumber, std::string_view bytes);

// The prefix of the temporary files writeFileAtomically makes for `file` (its name plus ".tmp-").
std::string temporaryPrefix(const std::filesystem::path& file);

// Removes the temporary files that interrupted writes left in `folder`: those whose names
// `isLeftover` accepts. Each removal, or failure to remove, is logged after `tag` ("store: ").
void removeLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::function<bool(const std::string& name)>& isLeftover, DebugLog& log,
                               const std::string& tag);

}  // namespace fw::platform
