#pragma once

#include <cstdint>
#include <memory>

#include "stage/DisplayObject.h"

namespace fw::stage {

// A button with up, over and down looks and a hit area. Only the look of the current state is
// drawn; the hit area decides where the pointer hits the button and is never drawn.
class Button final : public DisplayObject {
  public:
    enum class State { Up, Over, Down };

    Button(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit);
    // A button made in code: one white-or-coloured filled rectangle at (0, 0) for every state.
    static std::shared_ptr<Button> filledRect(double width, double height, std::uint32_t rgb,
                                              double alpha = 1.0);

    State state() const { return state_; }
    void setState(State state);
    DisplayObject& look(State state) const;
    DisplayObject& displayedLook() const { return look(state_); }
    DisplayObject& hitArea() const { return *hit_; }

    Rect localBounds() const override;
    Hit hitTest(Point parentPoint) const override;
    void runPendingSetups() override;

  private:
    void adopt(DisplayObject& look);

    DisplayObjectPtr up_, over_, down_, hit_;
    State state_ = State::Up;
};

}  // namespace fw::stage
