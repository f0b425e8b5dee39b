/*
 * Runs the library with render::loadSvgGraphic in place of the fixture's fake loader, once on
 * sound drawings and once on a broken one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"
#include "artwork/Library.h"
#include "render/SvgGraphic.h"
#include "stage/Clip.h"

// The library with the real SVG loader, as the app uses it.
namespace fw::artwork {
namespace {

using testing::FixtureLibrary;

TEST(artwork_SvgDrawings, FixtureDrawingsLoadThroughTheRenderer) {
    FixtureLibrary fixture;
    Library library(fixture.dir(), render::loadSvgGraphic);
    auto avatar = library.instantiate<stage::Clip>("Avatar");
    auto* back = avatar->childAs<stage::Drawing>("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(dynamic_cast<const render::SvgGraphic*>(&back->graphic()), nullptr);
    EXPECT_EQ(back->localBounds(), (stage::Rect{0, 0, 100, 80}));
}

TEST(artwork_SvgDrawings, AnSvgThatDoesNotParseStopsLoadingNamingIt) {
    FixtureLibrary fixture;
    fixture.writeFile("ui/ok-up.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    try {
        // Without background options the drawings are loaded during construction, so the
        // constructor itself throws.
        Library library(fixture.dir(), render::loadSvgGraphic);
        FAIL() << "the library loaded";
    } catch (const LoadError& e) {
        std::string prefix =
            (fixture.dir() / "ui/ok-up.svg").string() + ": symbol \"Okbutton.up\": not a usable SVG";
        // Compares the beginning only, because the rest is the SVG parser's own wording.
        EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace fw::artwork
