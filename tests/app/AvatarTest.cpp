/*
 * Drives the avatar's layers through the root's calls and checks the frame, tint, visibility and
 * stacking that result. Each test gets a fresh app whose first button has been clicked, so changes
 * made by one test do not reach the next. Stacking is compared as child indices of the Character
 * clip.
 */
#include <gtest/gtest.h>

#include "AppHarness.h"
#include "app/LayerCatalogue.h"

namespace fw::testing {
namespace {

class AvatarOps : public ::testing::Test {
  protected:
    void SetUp() override { app.click("Firstassets/Firstbutton"); }
    app::AppRoot& root() { return app.root(); }
    int depth(const char* name) { return root().Character->childIndex(&root().avatar().child(name)); }
    AppHarness app{1600, 1000, 1};
};

TEST_F(AvatarOps, FrameNumbersOutsideALayerShowTheNearestEnd) {
    struct Case {
        const char* layer;
        int sent, shown;
    };
    for (Case c :
         {Case{"Effect", 0, 1}, Case{"Effect", -3, 1}, Case{"Effect", 9, 7}, Case{"Hairfront1", 26, 25},
          Case{"Tattoo5", 5, 4}, Case{"Tattoo1", 8, 7}, Case{"Hairback1", 18, 17}, Case{"Nose", 10, 10}}) {
        int last = root().avatar().layer(c.layer).totalFrames();
        root().SetVariant(c.layer, c.sent);
        // A row with shown 1 expects frame 1; the others expect the sent frame, capped at the last
        // frame the layer itself reports. So Effect sent 9 must stop at its last frame, while Nose
        // sent 10 stays at 10 if it has that many.
        EXPECT_EQ(root().GetVariant(c.layer), std::min(c.shown == 1 ? 1 : last, std::max(1, c.sent)))
            << c.layer << " sent " << c.sent;
    }
}

TEST_F(AvatarOps, VariantTintVisibilityAndStackingAreIndependent) {
    auto tint = stage::ColorTransform{0.5, 0.25, 1, 1, 0, 0, 0, 0};
    root().SetLayerTint("Hats1", tint);  // while it shows its empty variant
    root().SetLayerVisible("Hats1", false);
    root().SwapDepths("Masks1", "Masks11");
    root().SetVariant("Hats1", 4);
    EXPECT_EQ(root().avatar().child("Hats1").colorTransform(), tint);
    EXPECT_FALSE(root().GetLayerVisible("Hats1"));
    root().SetLayerVisible("Hats1", true);
    EXPECT_EQ(root().GetVariant("Hats1"), 4);
    EXPECT_EQ(root().avatar().child("Hats1").colorTransform(), tint);

    // The tint is a copy: changing the source later does not reach the layer.
    tint.redMultiplier = 0;
    EXPECT_EQ(root().avatar().child("Hats1").colorTransform().redMultiplier, 0.5);
}

TEST_F(AvatarOps, EverySwapPairRestoresOnASecondSwapAndMovesOnlyThePair) {
    std::vector<int> authored;
    for (const auto& child : root().Character->children())
        authored.push_back(root().Character->childIndex(child.get()));
    auto order = [&] {
        std::vector<std::string> names;
        for (const auto& child : root().Character->children())
            names.push_back(child->name());
        return names;
    };
    const auto before = order();
    for (const auto& row : app::kLayerCatalogue) {
        // Partners that name each other appear in two rows; keeping the row whose name sorts first
        // tests such a pair once.
        if (row.swapPartner.empty() || row.child > row.swapPartner)
            continue;
        int a = depth(std::string(row.child).c_str()), b = depth(std::string(row.swapPartner).c_str());
        root().SwapDepths(row.child, row.swapPartner);
        EXPECT_EQ(depth(std::string(row.child).c_str()), b) << row.child;
        EXPECT_EQ(depth(std::string(row.swapPartner).c_str()), a) << row.child;
        EXPECT_NE(a, b);
        // The names are passed in reverse on purpose: undoing a swap must not depend on argument
        // order. It also restores the order that the next pair is compared with.
        root().SwapDepths(row.swapPartner, row.child);
        EXPECT_EQ(order(), before) << row.child;
    }
    int l2 = depth("Lefthand2"), r2 = depth("Righthand2");
    root().SwapDepths("Lefthand1", "Righthand1");
    // The hands have further layers, and swapping the first ones must not carry the second ones
    // along.
    EXPECT_EQ(depth("Lefthand2"), l2);
    EXPECT_EQ(depth("Righthand2"), r2);
}

TEST_F(AvatarOps, TintingThePiercingContainerColoursItsSlotsOnly) {
    root().SetVariant("Piercing2", 3);
    auto gold = stage::ColorTransform{1, 0.8, 0.2, 1, 0, 0, 0, 0};
    root().SetLayerTint("Piercing", gold);
    // The slot's own transform stays identity; the gold arrives through its container. A check of
    // colorTransform alone would therefore miss the tint, which shows up in
    // effectiveColorTransform.
    EXPECT_TRUE(root().avatar().child("Piercing2").colorTransform().isIdentity());
    EXPECT_EQ(root().avatar().child("Piercing2").effectiveColorTransform(), gold);
}

}  // namespace
}  // namespace fw::testing
