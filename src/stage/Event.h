#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/Geometry.h"

namespace fw::stage {

class DisplayObject;

enum class EventType {
    PointerDown,
    PointerUp,
    Click,
    Resize,
    Activate,
    Deactivate,
    TimerTick,
    TimerComplete,
};

class Event {
  public:
    explicit Event(EventType type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}

    EventType type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was dispatched from, and the one whose listeners run now.
    // Both are null for events that do not come from a display object (timers, the stage's own).
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    Point stagePoint() const { return stagePoint_; }
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

    void setTarget(DisplayObject* t) { target_ = t; }
    void setCurrentTarget(DisplayObject* t) { currentTarget_ = t; }
    void setStagePoint(Point p) { stagePoint_ = p; }

  private:
    EventType type_;
    bool bubbles_;
    bool stopped_ = false;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    Point stagePoint_;
};

using Handler = std::function<void(Event&)>;

// A listener's identity is its owner and its name. Adding a listener whose owner and name are
// already registered for that event type does nothing; removing one that is absent does nothing.
// Member-function handlers use the method's own name ("NextbuttonClick"); table-driven families
// use the handler name from their table row.
struct ListenerKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const ListenerKey&) const = default;
};

struct Listener {
    ListenerKey key;
    Handler handler;
};

// Binds a member function under its own name: listener(this, "NextbuttonClick", &ItemPanel::NextbuttonClick).
template <class T>
Listener listener(T* owner, std::string name, void (T::*method)(Event&)) {
    return {{owner, std::move(name)}, [owner, method](Event& e) { (owner->*method)(e); }};
}

inline Listener listener(const void* owner, std::string name, Handler handler) {
    return {{owner, std::move(name)}, std::move(handler)};
}

class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    void addEventListener(EventType type, Listener listener);
    void removeEventListener(EventType type, const ListenerKey& key);
    bool hasEventListener(EventType type) const;
    bool hasListener(EventType type, const ListenerKey& key) const;
    std::size_t listenerCount(EventType type) const;

    // Runs this object's listeners for the event, over a snapshot: a listener added during
    // dispatch runs next time, one removed during dispatch does not run.
    void invokeListeners(Event& event);

    // Dispatches to this object alone (display objects override it to bubble).
    virtual void dispatchEvent(Event& event);

  private:
    struct Entry {
        EventType type;
        ListenerKey key;
        std::shared_ptr<Handler> handler;
        std::shared_ptr<bool> alive;
    };
    std::vector<Entry> entries_;
};

}  // namespace fw::stage
