// Checks the generated avatar artwork against the layer catalogue: every child is there with
// enough frames, empty variants draw nothing, required ones draw something, and the variants of
// a layer are visibly different from each other.

#include <gtest/gtest.h>

#include <set>

#include "app/Avatar.h"
#include "app/LayerCatalogue.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"

namespace fw::app {
namespace {

constexpr int kThumb = 320;
constexpr double kCanvas = 1000;

bool requiredCategory(Category c) {
    static const std::set<Category> required{Category::Face,    Category::Nose,  Category::Ears,
                                             Category::Eyes,    Category::Mouth, Category::Torso,
                                             Category::Eyebrows};
    return required.count(c) > 0;
}

struct Thumb {
    std::vector<std::uint32_t> pixels;
    int drawn = 0;  // pixels that are not the white background
};

class ArtworkContent : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        library = new artwork::Library(artwork::defaultLibraryFolder(), render::loadSvgGraphic);
        holder = library->instantiate("Character");
        character = dynamic_cast<stage::Clip*>(holder.get());
        character->setScaleX(kThumb / kCanvas);
        character->setScaleY(kThumb / kCanvas);
    }
    static void TearDownTestSuite() {
        holder.reset();
        delete library;
    }

    static Thumb thumb(stage::Clip& layer, int frame) {
        layer.gotoAndStop(frame);
        render::Image img = render::renderToImage(layer, kThumb, kThumb, &cache);
        Thumb t;
        t.pixels.reserve(kThumb * kThumb);
        for (int y = 0; y < kThumb; ++y) {
            for (int x = 0; x < kThumb; ++x) {
                std::uint32_t p = img.pixel(x, y);
                t.pixels.push_back(p);
                if (p != 0xFFFFFFFFu)
                    ++t.drawn;
            }
        }
        return t;
    }

    static int differingPixels(const Thumb& a, const Thumb& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            std::uint32_t p = a.pixels[i], q = b.pixels[i];
            for (int shift : {0, 8, 16}) {
                int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                if (d > 24 || d < -24) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

    static inline artwork::Library* library = nullptr;
    static inline stage::DisplayObjectPtr holder;
    static inline stage::Clip* character = nullptr;
    static inline render::RasterCache cache{std::size_t{64} << 20};
};

TEST_F(ArtworkContent, EveryChildOfTheCatalogueIsThereWithEnoughFrames) {
    Avatar avatar(*character);  // throws, naming them, if children are missing
    for (const auto& row : kLayerCatalogue) {
        if (row.minFrames == 0)
            continue;
        EXPECT_GE(avatar.layer(row.child).totalFrames(), row.minFrames) << row.child;
        if (row.role == Role::TintOnly) {
            EXPECT_EQ(avatar.layer(row.child).totalFrames(), 1) << row.child;
        }
    }
}

TEST_F(ArtworkContent, EmptyVariantsDrawNothingAndRequiredOnesDrawSomething) {
    Avatar avatar(*character);
    for (const auto& row : kLayerCatalogue) {
        if (row.role != Role::Layer && row.role != Role::Slot)
            continue;
        auto first = findRow(row.groupFirst);
        Thumb t = thumb(avatar.layer(row.child), 1);
        if (!requiredCategory(row.category)) {
            EXPECT_EQ(t.drawn, 0) << row.child << " frame 1 is the empty variant";
        } else if (row.child == first->child) {
            EXPECT_GT(t.drawn, 20) << row.child << " frame 1 is a real variant";
        }
    }
    for (const char* tintOnly : {"Skincolor", "Background1"})
        EXPECT_GT(thumb(avatar.layer(tintOnly), 1).drawn, 100) << tintOnly;
}

TEST_F(ArtworkContent, VariantsOfALayerDifferVisibly) {
    Avatar avatar(*character);
    for (const auto& row : kLayerCatalogue) {
        if (row.role != Role::Layer && row.role != Role::Slot)
            continue;
        stage::Clip& layer = avatar.layer(row.child);
        std::vector<std::pair<int, Thumb>> drawn;
        for (int f = 1; f <= layer.totalFrames(); ++f) {
            Thumb t = thumb(layer, f);
            if (t.drawn > 0)
                drawn.emplace_back(f, std::move(t));
        }
        layer.gotoAndStop(1);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                int smaller = std::min(drawn[i].second.drawn, drawn[j].second.drawn);
                int needed = std::max(8, smaller / 20);
                EXPECT_GE(differingPixels(drawn[i].second, drawn[j].second), needed)
                    << row.child << ": frames " << drawn[i].first << " and " << drawn[j].first
                    << " look alike";
            }
        }
    }
}

}  // namespace
}  // namespace fw::app
