// Checks the generated avatar artwork against the layer catalogue: every child is there with
// enough frames, empty variants draw nothing, required ones draw something, the variants of a
// layer are visibly different from each other, and so is every variant a user can bring up.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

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
constexpr int kVisible = 12;  // thumbnail pixels that differ clearly from the white behind them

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
        return capture(layer, [](std::uint32_t p) { return p != 0xFFFFFFFFu; });
    }

    // Renders `node` as a thumbnail; `drawn` counts the pixels that `counts`.
    template <class Counts>
    static Thumb capture(const stage::DisplayObject& node, Counts counts) {
        render::Image img = render::renderToImage(node, kThumb, kThumb, &cache);
        Thumb t;
        t.pixels.reserve(kThumb * kThumb);
        for (int y = 0; y < kThumb; ++y) {
            for (int x = 0; x < kThumb; ++x) {
                std::uint32_t p = img.pixel(x, y);
                t.pixels.push_back(p);
                if (counts(p))
                    ++t.drawn;
            }
        }
        return t;
    }

    static bool clearlyDiffer(std::uint32_t p, std::uint32_t q) {
        for (int shift : {0, 8, 16}) {
            int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
            if (d > 24 || d < -24)
                return true;
        }
        return false;
    }

    static int differingPixels(const Thumb& a, const Thumb& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            if (clearlyDiffer(a.pixels[i], b.pixels[i]))
                ++n;
        }
        return n;
    }

    // The avatar with only `shown` drawn (slots inside their containers).
    static void showOnly(const std::vector<std::string_view>& shown) {
        auto show = [&](stage::Container& c, auto& self) -> void {
            for (const auto& child : c.children()) {
                const bool listed = std::find(shown.begin(), shown.end(), child->name()) != shown.end();
                auto* inner = dynamic_cast<stage::Container*>(child.get());
                const bool holdsOne = child->name() == "Piercing" || child->name() == "Tattoo";
                child->setVisible(listed || holdsOne);
                if (holdsOne && inner != nullptr)
                    self(*inner, self);
            }
        };
        show(*character, show);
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

// Every frame that an item button or a random draw can put a layer group on (the draw's frame 0
// shows frame 1, and frames past the last show the last, so every frame of the group counts)
// draws something that can be seen, and looks different from every other frame of the group.
TEST_F(ArtworkContent, EveryVariantAUserCanBringUpIsVisibleAndDiffersFromItsSiblings) {
    Avatar avatar(*character);
    for (const auto& first : kLayerCatalogue) {
        if ((first.role != Role::Layer && first.role != Role::Slot) || first.groupFirst != first.child)
            continue;
        std::vector<std::string_view> members;
        int frames = 0;
        for (const auto& row : kLayerCatalogue) {
            if (row.groupFirst == first.child && (row.role == Role::Layer || row.role == Role::Slot)) {
                members.push_back(row.child);
                frames = std::max(frames, avatar.layer(row.child).totalFrames());
            }
        }
        showOnly(members);
        // Half strength, so that white art (tinted in the app) shows on the white behind it.
        character->setColorTransform({0.5, 0.5, 0.5, 1, 0, 0, 0, 0});
        std::vector<std::pair<int, Thumb>> variants;
        for (int f = requiredCategory(first.category) ? 1 : 2; f <= frames; ++f) {
            for (auto member : members)
                avatar.layer(member).gotoAndStop(f);
            Thumb t = capture(*character, [](std::uint32_t p) { return clearlyDiffer(p, 0xFFFFFFFFu); });
            EXPECT_GE(t.drawn, kVisible) << first.child << " frame " << f << " shows (next to) nothing";
            variants.emplace_back(f, std::move(t));
        }
        for (std::size_t i = 0; i < variants.size(); ++i) {
            for (std::size_t j = i + 1; j < variants.size(); ++j) {
                int smaller = std::min(variants[i].second.drawn, variants[j].second.drawn);
                EXPECT_GE(differingPixels(variants[i].second, variants[j].second), std::max(8, smaller / 20))
                    << first.child << ": frames " << variants[i].first << " and " << variants[j].first
                    << " look alike";
            }
        }
        for (auto member : members)
            avatar.layer(member).gotoAndStop(1);
    }
    character->setColorTransform(stage::ColorTransform::identity());
    for (const auto& child : character->children())
        child->setVisible(true);
}

}  // namespace
}  // namespace fw::app
