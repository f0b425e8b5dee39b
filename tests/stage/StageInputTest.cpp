/*
 * Drives a 400 by 300 stage with pointer presses, releases and moves, and checks which object they
 * reach and what state the buttons take. The fixture puts one 100 by 100 button at the origin with
 * a listener that counts clicks; the tests then cover, hide or remove it, or add objects beside
 * it. Results are read from button states and the click count after pointer calls, or straight
 * from targetAt, which needs no pointer call before it.
 */
#include <gtest/gtest.h>

#include "stage/Button.h"
#include "stage/Container.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::stage {
namespace {

struct Clicks {
    int count = 0;
    DisplayObject* target = nullptr;
    // The callback captures this, so the Clicks object must stay where it is for as long as the
    // listener may run.
    Listener make() {
        return listener(this, "click", [this](Event& e) {
            ++count;
            target = e.target();
        });
    }
};

class StageInput : public ::testing::Test {
  protected:
    void SetUp() override {
        below = Button::filledRect(100, 100, 0xFF0000);
        below->setName("below");
        stage.addChild(below);
        below->addEventListener(EventType::Click, clicks.make());
    }
    Stage stage{400, 300};
    std::shared_ptr<Button> below;
    Clicks clicks;
};

TEST_F(StageInput, APressAndReleaseOnTheSameTargetIsAClick) {
    stage.pointerDown({50, 50});
    EXPECT_EQ(below->state(), Button::State::Down);
    // The release point differs from the press point but lies on the same button; the target
    // decides, not the distance.
    stage.pointerUp({60, 60});
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(clicks.target, below.get());
    EXPECT_EQ(below->state(), Button::State::Over);

    // Released elsewhere: no click.
    stage.pointerDown({50, 50});
    // Nothing lies at (200, 200). The release there already takes the button to Up, without a move
    // in between.
    stage.pointerUp({200, 200});
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(below->state(), Button::State::Up);
    // Pressed elsewhere, released on the button: no click either.
    stage.pointerDown({200, 200});
    stage.pointerUp({50, 50});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(StageInput, AReleaseClicksButLeavesTheTestOfTheNewSceneToTheNextMove) {
    // The click puts a new button over the pressed one, as a change of scene does.
    auto next = Button::filledRect(100, 100, 0x00FF00);
    // Only the address is used: it identifies whose listener this is.
    int owner = 0;
    below->addEventListener(EventType::Click,
                            listener(&owner, "cover", [&](Event&) { stage.addChild(next); }));
    stage.pointerDown({50, 50});
    stage.pointerRelease({50, 50});
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(below->state(), Button::State::Over);  // no longer down
    EXPECT_EQ(next->state(), Button::State::Up);     // not tested yet
    // Even a move to the same point tests the scene again, which passes Over from the old button
    // to the new one.
    stage.pointerMove({50, 50});
    EXPECT_EQ(next->state(), Button::State::Over);
    EXPECT_EQ(below->state(), Button::State::Up);
}

TEST_F(StageInput, HiddenIgnoringAndCoveredObjectsAreNotHit) {
    auto cover = std::make_shared<Container>();
    // Covers just the top left quarter of the button, so (10, 10) lies on both and (75, 75) on the
    // button alone.
    cover->addChild(std::make_shared<Drawing>(std::make_shared<FilledRect>(Rect{0, 0, 50, 50}, 0)));
    stage.addChild(cover);

    // A drawing in a container that takes the pointer covers the button.
    EXPECT_EQ(stage.targetAt({10, 10}), cover.get());
    EXPECT_EQ(stage.targetAt({75, 75}), below.get());
    // A container that ignores the pointer lets it through.
    cover->setMouseEnabled(false);
    EXPECT_EQ(stage.targetAt({10, 10}), below.get());
    cover->setMouseEnabled(true);
    cover->setVisible(false);
    EXPECT_EQ(stage.targetAt({10, 10}), below.get());
    below->setVisible(false);
    EXPECT_EQ(stage.targetAt({10, 10}), nullptr);
    below->setVisible(true);
    below->setMouseEnabled(false);
    EXPECT_EQ(stage.targetAt({10, 10}), nullptr);
}

TEST_F(StageInput, ChildrenOfAContainerThatHidesThemFromThePointerHitTheContainer) {
    auto holder = std::make_shared<Container>();
    auto inner = Button::filledRect(20, 20, 0);
    holder->addChild(inner);
    holder->setPosition(200, 200);
    stage.addChild(holder);
    EXPECT_EQ(stage.targetAt({210, 210}), inner.get());
    holder->setMouseChildren(false);
    EXPECT_EQ(stage.targetAt({210, 210}), holder.get());
    // Scale and position are honoured.
    holder->setScaleX(2);
    // The 20 wide button doubles to 40, so the holder reaches from x 200 to 240: 235 hits and 245
    // misses.
    EXPECT_EQ(stage.targetAt({235, 210}), holder.get());
    EXPECT_EQ(stage.targetAt({245, 210}), nullptr);
}

TEST_F(StageInput, AClickHandlerMayRemoveItsOwnButton) {
    int owner = 0;
    auto* raw = below.get();
    below->addEventListener(EventType::Click,
                            listener(&owner, "remove", [&](Event&) { stage.removeChild(raw); }));
    std::weak_ptr<Button> alive = below;
    below.reset();  // the stage holds the only reference now
    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(clicks.count, 1);
    // The button is gone by now, so the two pointers may be compared but not followed.
    EXPECT_EQ(clicks.target, raw);
    // A move after the removal makes the stage test the pointer again, which must not touch the
    // destroyed button it had there before.
    stage.pointerMove({10, 10});
}

TEST_F(StageInput, ResizeAndFocusReachTheStagesListeners) {
    std::vector<EventType> seen;
    int owner = 0;
    for (auto t : {EventType::Resize, EventType::Activate, EventType::Deactivate}) {
        stage.addEventListener(t, listener(&owner, "l", [&](Event& e) { seen.push_back(e.type()); }));
    }
    stage.resize(800, 600);
    stage.resize(800, 600);  // no change, no event
    stage.setFocus(false);
    stage.setFocus(true);
    EXPECT_EQ(seen, (std::vector<EventType>{EventType::Resize, EventType::Deactivate, EventType::Activate}));
    EXPECT_EQ(stage.stageWidth(), 800);
}

}  // namespace
}  // namespace fw::stage
