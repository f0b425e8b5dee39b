#pragma once

#include <filesystem>

namespace fw::artwork {

// Where the artwork library is when the caller has no better idea: $FACEWRIGHT_ARTWORK when set,
// else the folder the build generated it into.
std::filesystem::path defaultLibraryFolder();

}  // namespace fw::artwork
