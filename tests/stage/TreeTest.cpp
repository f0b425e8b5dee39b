/*
 * Builds small trees of containers and plain white rectangles and checks what a parent and its
 * children work out together: size from bounds and scale, colour from parent to child, child
 * order, and the areas to redraw. The damage test needs a stage, since changes are reported there;
 * the others work without one. takeDamage also empties the list, so a check sees just the changes
 * since the one before.
 */
#include <gtest/gtest.h>

#include "stage/Button.h"
#include "stage/Container.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"
#include "stage/TreeDump.h"

namespace fw::stage {
namespace {

// x and y go into the rectangle's own geometry; the object's position is left untouched.
std::shared_ptr<Drawing> box(double x, double y, double w, double h) {
    return std::make_shared<Drawing>(std::make_shared<FilledRect>(Rect{x, y, w, h}, 0xFFFFFF));
}

TEST(Tree, SizeIsBoundsTimesScaleAndSettingOneChangesOnlyThatScale) {
    auto c = std::make_shared<Container>();
    c->addChild(box(10, 20, 100, 50));
    auto hidden = box(0, 0, 300, 10);
    hidden->setVisible(false);
    c->addChild(hidden);  // hidden children count, as they do for layout
    // The boxes span 10..110 by 20..70 and 0..300 by 0..10, so their union is 300 by 70.
    EXPECT_EQ(c->localBounds(), (Rect{0, 0, 300, 70}));

    // 140 over the unscaled 70 gives 2; in the same way width 150 over 300 gives 0.5 below.
    c->setHeight(140);
    EXPECT_DOUBLE_EQ(c->scaleY(), 2.0);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(c->height(), 140);
    c->setWidth(150);
    EXPECT_DOUBLE_EQ(c->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(c->scaleY(), 2.0);

    // An empty container has no extent to scale.
    auto empty = std::make_shared<Container>();
    empty->setWidth(100);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1.0);
}

TEST(Tree, EffectiveColorTransformConcatenatesParentToChild) {
    auto a = std::make_shared<Container>();
    auto b = std::make_shared<Container>();
    auto c = box(0, 0, 1, 1);
    a->addChild(b);
    b->addChild(c);
    a->setColorTransform({0.5, 1, 1, 1, 10, 0, 0, 0});
    b->setColorTransform({1, 0.5, 1, 1, 0, 20, 0, 0});
    c->setColorTransform({2, 2, 1, 0.5, 4, 4, -245, 0});
    // The child's own transform applies first and the parents' follow outwards. In the opposite
    // order red's offset would be 10 * 2 + 4 = 24 instead of 12.
    ColorTransform e = c->effectiveColorTransform();
    // red: ((v*2 + 4) * 1 + 0) * 0.5 + 10 = v + 12
    EXPECT_DOUBLE_EQ(e.redMultiplier, 1.0);
    EXPECT_DOUBLE_EQ(e.redOffset, 12.0);
    // green: ((v*2 + 4) * 0.5 + 20) * 1 = v + 22
    EXPECT_DOUBLE_EQ(e.greenMultiplier, 1.0);
    EXPECT_DOUBLE_EQ(e.greenOffset, 22.0);
    EXPECT_DOUBLE_EQ(e.blueOffset, -245.0);
    EXPECT_DOUBLE_EQ(e.alphaMultiplier, 0.5);
    EXPECT_EQ(b->effectiveColorTransform(), a->colorTransform().concat(b->colorTransform()));
}

TEST(Tree, SwapAddRemoveAndFind) {
    auto c = std::make_shared<Container>();
    DisplayObject* n[4];
    for (int i = 0; i < 4; ++i) {
        auto d = box(0, 0, 1, 1);
        d->setName("n" + std::to_string(i));
        n[i] = &c->addChild(d);
    }
    c->swapChildren(n[0], n[2]);
    EXPECT_EQ(c->childIndex(n[2]), 0);
    EXPECT_EQ(c->childIndex(n[1]), 1);
    EXPECT_EQ(c->childIndex(n[0]), 2);
    EXPECT_EQ(c->childIndex(n[3]), 3);
    c->swapChildren(n[2], n[0]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c->childIndex(n[i]), i);

    EXPECT_EQ(c->childByName("n3"), n[3]);
    EXPECT_EQ(c->childByName("none"), nullptr);
    // Re-adding moves a child to the top; adding to another container takes it away from here.
    c->addChild(n[0]->shared_from_this());
    // Index 3 is the last of four places, so the child was moved and not listed twice.
    EXPECT_EQ(c->childIndex(n[0]), 3);
    auto other = std::make_shared<Container>();
    other->addChild(n[1]->shared_from_this());
    EXPECT_EQ(c->numChildren(), 3u);
    EXPECT_EQ(n[1]->parent(), other.get());
    // Removing a child that now belongs to another container yields null instead of failing.
    EXPECT_EQ(c->removeChild(n[1]), nullptr);
}

TEST(Tree, ChangesDamageTheOldAndNewAreaOnlyOnStage) {
    Stage stage(200, 200);
    // Drops whatever a new stage may report for itself, so the checks below start from nothing.
    stage.takeDamage();
    auto d = box(0, 0, 10, 10);
    auto c = std::make_shared<Container>();
    c->addChild(d);
    c->setPosition(50, 50);  // off stage: nothing to report
    EXPECT_FALSE(stage.hasDamage());

    stage.addChild(c);
    EXPECT_EQ(stage.takeDamage(), (std::vector<Rect>{{50, 50, 10, 10}}));
    d->setX(100);
    // x 100 inside a container at 50 is 150 on the stage; the area left behind is reported along
    // with the new one.
    EXPECT_EQ(stage.takeDamage(), (std::vector<Rect>{{50, 50, 10, 10}, {150, 50, 10, 10}}));
    c->setVisible(false);
    EXPECT_EQ(stage.takeDamage(), (std::vector<Rect>{{150, 50, 10, 10}}));
    d->setColorTransform(ColorTransform::nearBlack());  // inside a hidden parent: nothing drawn changes
    EXPECT_FALSE(stage.hasDamage());
    stage.resize(300, 100);
    EXPECT_EQ(stage.takeDamage(), (std::vector<Rect>{{0, 0, 300, 100}}));
}

TEST(Tree, DumpShowsNamesKindsGeometryAndState) {
    auto c = std::make_shared<Container>();
    c->setName("holder");
    auto d = box(0, 0, 10, 20);
    d->setName("part");
    d->setVisible(false);
    d->setColorTransform(ColorTransform::nearBlack());
    c->addChild(d);
    c->setPosition(5, 6);
    c->setScaleX(2);
    // The container's w is 10 * 2 = 20, measured from a hidden child, while the child's line keeps
    // its own unscaled figures.
    EXPECT_EQ(dumpTree(*c),
              "holder [container] x=5 y=6 w=20 h=20 scale=2,1\n"
              "  part [drawing] x=0 y=0 w=10 h=20 hidden ct=1,1,1,1,-245,-245,-245,0\n");
}

}  // namespace
}  // namespace fw::stage
