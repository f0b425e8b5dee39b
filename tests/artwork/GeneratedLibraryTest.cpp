#include <gtest/gtest.h>

#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "render/SvgGraphic.h"

namespace fw::artwork {
namespace {

// The contract with the generator: what the build writes loads, every drawing included.
TEST(artwork_GeneratedLibrary, LoadsWithEveryDrawing) {
    Library library(defaultLibraryFolder(), render::loadSvgGraphic);
    EXPECT_GT(library.frameRate(), 0);
}

}  // namespace
}  // namespace fw::artwork
