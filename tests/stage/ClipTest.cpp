/*
 * Checks how a clip moves along its timeline: which children a frame keeps, drops or creates, when
 * frame set-ups run, and how playing follows the clock. A fake factory builds the clips and logs
 * each set-up as symbol and frame, so order is checked by comparing its log. A clip from create
 * still has its set-ups pending, while instantiate has already run them; each test picks the one
 * it needs.
 */
#include <gtest/gtest.h>

#include "FakeFactory.h"
#include "stage/Clip.h"

namespace fw::stage {
namespace {

using testing::FakeFactory;
using testing::placed;

class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The definitions are only stored here and are looked up by name when a clip is created.
        factory.rect("dot", {0, 0, 10, 10});
        factory.clip("page", 2, {});
        // keep: frames 1-3; gone: frame 1 only; late: frames 2-3 (created fresh each time it appears).
        factory.clip("panel", 3,
                     {placed("keep", "page", 1, 3), placed("gone", "page", 1, 1),
                      placed("late", "page", 2, 3), placed("", "dot", 1, 3, 5, 5)});
    }
    FakeFactory factory;
};

TEST_F(ClipTest, FrameChangeKeepsRemovesAndCreatesChildrenBySpan) {
    auto panel = factory.instantiate("panel");
    auto* keep = panel->childAs<Clip>("keep");
    ASSERT_NE(keep, nullptr);
    // Moves the child off its starting frame and position, so that a newly created replacement
    // could not pass for it.
    keep->gotoAndStop(2);
    keep->setX(42);
    EXPECT_NE(panel->childByName("gone"), nullptr);
    EXPECT_EQ(panel->childByName("late"), nullptr);

    panel->gotoAndStop(2);
    EXPECT_EQ(panel->childByName("keep"), keep) << "a child whose span holds the frame keeps its state";
    EXPECT_EQ(keep->currentFrame(), 2);
    EXPECT_EQ(keep->x(), 42);
    EXPECT_EQ(panel->childByName("gone"), nullptr);
    auto* late = panel->childAs<Clip>("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->currentFrame(), 1);
    // Stacking follows the timeline: keep, late, then the unnamed drawing.
    EXPECT_EQ(panel->childIndex(keep), 0);
    EXPECT_EQ(panel->childIndex(late), 1);
    // One child left and one arrived, so the count is still three.
    EXPECT_EQ(panel->numChildren(), 3u);

    late->gotoAndStop(2);
    panel->gotoAndStop(1);
    // Frame 1 is outside the span 2-3, so the child is dropped here and the move to 3 makes
    // another. The check below reads its frame and not its address, as a new object may reuse the
    // old one's memory.
    panel->gotoAndStop(3);
    auto* fresh = panel->childAs<Clip>("late");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currentFrame(), 1) << "a child that comes back is created fresh";
}

TEST_F(ClipTest, SetUpsRunChildrenFirstThenParentAndBeforeTheMoveReturns) {
    auto panel = factory.instantiate("panel");
    // The two page entries are keep and gone. The drawing has no set-up and logs nothing.
    EXPECT_EQ(factory.log, (std::vector<std::string>{"page:1", "page:1", "panel:1"}));

    factory.log.clear();
    panel->gotoAndStop(2);
    EXPECT_EQ(factory.log, (std::vector<std::string>{"page:1", "panel:2"}))
        << "the new child, then the frame";

    // The set-up has run by the time gotoAndStop returns; going to the shown frame runs it again.
    factory.log.clear();
    panel->gotoAndStop(2);
    EXPECT_EQ(factory.log, (std::vector<std::string>{"panel:2"}));
}

TEST_F(ClipTest, ACallThatMovesAClipBeforeItsFirstSetUpRunsThatSetUpFirst) {
    auto node = std::dynamic_pointer_cast<Clip>(factory.create("panel"));
    EXPECT_TRUE(factory.log.empty()) << "building holds set-ups back";
    node->gotoAndStop(3);
    // The first three entries are frame 1, held back until now; then come the new late child and
    // frame 3. Frame 1 is not skipped although the clip is leaving it.
    EXPECT_EQ(factory.log, (std::vector<std::string>{"page:1", "page:1", "panel:1", "page:1", "panel:3"}));
    factory.log.clear();
    node->runPendingSetups();
    EXPECT_TRUE(factory.log.empty()) << "a set-up held back runs once";
}

TEST_F(ClipTest, FrameNumbersOutsideTheTimelineGoToTheNearestEnd) {
    auto panel = factory.instantiate("panel");
    panel->gotoAndStop(0);
    EXPECT_EQ(panel->currentFrame(), 1);
    panel->gotoAndStop(99);
    EXPECT_EQ(panel->currentFrame(), 3);
    // Stepping past the last frame stays there, whereas playing wraps round to frame 1.
    panel->nextFrame();
    EXPECT_EQ(panel->currentFrame(), 3);
    panel->prevFrame();
    EXPECT_EQ(panel->currentFrame(), 2);
}

TEST_F(ClipTest, PlayingAdvancesAtTheFrameRateAndLoops) {
    auto panel = factory.instantiate("panel");  // 24 frames a second by default
    factory.log.clear();
    panel->play();
    // A frame lasts about 41.67 ms. Two frames plus 1 ms puts the clock clearly past the second
    // step, so rounding cannot decide the result. One more frame's time then wraps from 3 to 1.
    factory.clock.advanceBy(1000.0 / 24 * 2 + 1);
    EXPECT_EQ(panel->currentFrame(), 3);
    factory.clock.advanceBy(1000.0 / 24);
    EXPECT_EQ(panel->currentFrame(), 1);
    panel->stop();
    factory.clock.advanceBy(1000);
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->isPlaying());
}

TEST_F(ClipTest, APlacementCanStartItsChildHidden) {
    factory.clip("holder", 2, {placed("shy", "page", 1, 2)});
    auto holder = factory.instantiate("holder");
    EXPECT_TRUE(holder->childByName("shy")->visible());
    // The helper has no argument for visibility, so the placement is changed before it is handed
    // over.
    factory.clip("hider", 2, {[] {
                     auto p = placed("shy", "page", 1, 2);
                     p.visible = false;
                     return p;
                 }()});
    auto hider = factory.instantiate("hider");
    auto* shy = hider->childByName("shy");
    EXPECT_FALSE(shy->visible());
    shy->setVisible(true);
    // Frame 2 is within the child's span, so it is kept and the placement's hidden flag is not
    // applied again.
    hider->gotoAndStop(2);
    EXPECT_TRUE(shy->visible()) << "a kept child keeps the visibility code gave it";
}

// A class that binds a field to its named child as soon as the child is placed.
class Binder : public Clip {
  public:
    // The log is held by reference, so its owner has to outlive the clip.
    Binder(const ClipInit& init, std::vector<std::string>& log) : Clip(init), log_(log) {
        setFrameScript(2, [this] { log_.push_back("binder:2"); });
    }
    DisplayObject* late = nullptr;

  protected:
    // Looks the child up afresh on every call, because a frame change may have removed or replaced
    // it. The pointer does not own the child and is null on a frame without it.
    void childrenPlaced() override {
        late = childByName("late");
        log_.push_back(late ? "bound" : "unbound");
    }

  private:
    std::vector<std::string>& log_;
};

TEST_F(ClipTest, AClassCanBindItsChildrenBeforeTheirSetUpsRun) {
    // The timeline is built by hand because the factory makes plain Clip objects. The factory is
    // still passed in to create the child.
    auto timeline = std::make_shared<Timeline>(Timeline{3, 24, {placed("late", "page", 2, 3)}});
    auto binder = std::make_shared<Binder>(ClipInit{"binder", timeline, &factory}, factory.log);
    // Gets frame 1 out of the way, so that after the clear the log holds only what the move to
    // frame 2 causes.
    binder->runPendingSetups();
    factory.log.clear();
    binder->gotoAndStop(2);
    EXPECT_EQ(factory.log, (std::vector<std::string>{"bound", "page:1", "binder:2"}));
    EXPECT_EQ(binder->late, binder->childByName("late"));
}

TEST_F(ClipTest, ChildrenAddedByCodeSurviveFrameChanges) {
    auto panel = factory.instantiate("panel");
    auto extra = factory.create("dot");
    // This child comes from no placement, so it has no span that a frame change could end.
    panel->addChild(extra);
    panel->gotoAndStop(2);
    panel->gotoAndStop(1);
    EXPECT_GE(panel->childIndex(extra.get()), 0);
}

}  // namespace
}  // namespace fw::stage
