/*
 * Checks how listeners are told apart, what happens when they change during a dispatch, and which
 * objects an event passes through. A listener is identified by an owner's address and a name,
 * under one event type, so local ints serve as owners and their values do not matter. The handlers
 * write to local counters and lists that are read right after dispatchEvent, which runs them
 * before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Button.h"
#include "stage/Container.h"

namespace fw::stage {
namespace {

TEST(Listeners, SameOwnerAndNameIsOneListenerAndRemovingAnAbsentOneIsHarmless) {
    auto button = Button::filledRect(10, 10, 0xFFFFFF);
    int calls = 0;
    int owner = 0;
    // The same key is added three times, so one click must count 1 and not 3.
    for (int i = 0; i < 3; ++i)
        button->addEventListener(EventType::Click, listener(&owner, "onClick", [&](Event&) { ++calls; }));
    // Each removal differs from the registered listener in one part, first the name and then the
    // event type. Matching on less than the whole key would remove it.
    button->removeEventListener(EventType::Click, {&owner, "other"});
    button->removeEventListener(EventType::PointerDown, {&owner, "onClick"});
    Event click(EventType::Click, true);
    button->dispatchEvent(click);
    EXPECT_EQ(calls, 1);

    // Another name, or another owner, is another listener.
    int other = 0;
    button->addEventListener(EventType::Click, listener(&owner, "second", [&](Event&) { ++calls; }));
    button->addEventListener(EventType::Click, listener(&other, "onClick", [&](Event&) { ++calls; }));
    calls = 0;
    // Every dispatch gets a new event, so nothing set on the first one can carry over.
    Event again(EventType::Click, true);
    button->dispatchEvent(again);
    EXPECT_EQ(calls, 3);
}

TEST(Listeners, DispatchRunsOverASnapshot) {
    auto button = Button::filledRect(10, 10, 0xFFFFFF);
    std::vector<std::string> ran;
    int owner = 0;
    // This handler changes the list that is being walked: it removes a listener whose turn is
    // still to come and adds one at the end.
    button->addEventListener(EventType::Click, listener(&owner, "first", [&](Event&) {
                                 ran.push_back("first");
                                 button->removeEventListener(EventType::Click, {&owner, "second"});
                                 button->addEventListener(
                                     EventType::Click,
                                     listener(&owner, "late", [&](Event&) { ran.push_back("late"); }));
                             }));
    button->addEventListener(EventType::Click,
                             listener(&owner, "second", [&](Event&) { ran.push_back("second"); }));

    Event e1(EventType::Click, true);
    button->dispatchEvent(e1);
    // A removal counts at once, so the second listener is skipped. An addition waits for the next
    // dispatch.
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    ran.clear();
    Event e2(EventType::Click, true);
    button->dispatchEvent(e2);
    // The first handler adds the late listener again during this dispatch, but under the same key,
    // so it still runs once.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

TEST(Events, BubbleWithTargetAndCurrentTargetEvenWhenTheHandlerRemovesItsButton) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto button = Button::filledRect(10, 10, 0xFFFFFF);
    outer->addChild(inner);
    inner->addChild(button);
    std::vector<std::pair<DisplayObject*, DisplayObject*>> seen;
    int owner = 0;
    // The target stays the button all the way up, while the current target is the object whose
    // listeners are running.
    auto record = [&](Event& e) { seen.emplace_back(e.target(), e.currentTarget()); };
    button->addEventListener(EventType::Click, listener(&owner, "b", [&](Event& e) {
                                 record(e);
                                 inner->removeChild(button.get());  // the walk was fixed before this ran
                             }));
    inner->addEventListener(EventType::Click, listener(&owner, "i", record));
    outer->addEventListener(EventType::Click, listener(&owner, "o", record));

    Event click(EventType::Click, true);
    button->dispatchEvent(click);
    // The lines below index three elements, so a shorter list must end the test here.
    ASSERT_EQ(seen.size(), 3u);
    using Seen = std::pair<DisplayObject*, DisplayObject*>;
    EXPECT_EQ(seen[0], Seen(button.get(), button.get()));
    EXPECT_EQ(seen[1], Seen(button.get(), inner.get()));
    EXPECT_EQ(seen[2], Seen(button.get(), outer.get()));
    EXPECT_EQ(button->parent(), nullptr);

    // A non-bubbling event stays at its target.
    seen.clear();
    // The click handler took the button out. It needs its parent back, or the event would have
    // nowhere to bubble to and the check would prove nothing.
    inner->addChild(button);
    Event flat(EventType::Click, false);
    button->dispatchEvent(flat);
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace fw::stage
