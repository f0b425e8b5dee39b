/*
 * Picks the artwork folder: a non-empty FACEWRIGHT_ARTWORK wins over the path compiled in.
 */
#include "artwork/LibraryFolder.h"

#include <cstdlib>

namespace fw::artwork {

std::filesystem::path defaultLibraryFolder() {
    if (const char* overridden = std::getenv("FACEWRIGHT_ARTWORK"); overridden && *overridden)
        return overridden;
    return FW_ARTWORK_LIBRARY_DIR;
}

}  // namespace fw::artwork
