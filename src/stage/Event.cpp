/*
 * Keeps listeners in the order they were added, identified by event type and key, and calls them
 * from a snapshot so that handlers may add or remove listeners meanwhile. Handler and alive flag
 * are held by shared pointers, so a handler that removes itself is not destroyed while it runs.
 */
#include "stage/Event.h"

#include <algorithm>

namespace fw::stage {

void EventDispatcher::addEventListener(EventType type, Listener l) {
    // A second add with the same type and key is ignored: the first handler stays, in its place.
    // Replacing it takes a removal first.
    if (hasListener(type, l.key))
        return;
    entries_.push_back({type, std::move(l.key), std::make_shared<Handler>(std::move(l.handler)),
                        std::make_shared<bool>(true)});
}

void EventDispatcher::removeEventListener(EventType type, const ListenerKey& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.type == type && e.key == key; });
    if (it == entries_.end())
        return;
    *it->alive = false;  // a dispatch already under way skips it
    entries_.erase(it);
}

bool EventDispatcher::hasEventListener(EventType type) const {
    return listenerCount(type) > 0;
}

bool EventDispatcher::hasListener(EventType type, const ListenerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

std::size_t EventDispatcher::listenerCount(EventType type) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

void EventDispatcher::invokeListeners(Event& event) {
    // A listener added during the calls waits for the next event. One removed and added again gets
    // a new flag, so its old entry here stays dead.
    std::vector<std::pair<std::shared_ptr<Handler>, std::shared_ptr<bool>>> snapshot;
    for (const Entry& e : entries_) {
        if (e.type == event.type())
            snapshot.emplace_back(e.handler, e.alive);
    }
    for (auto& [handler, alive] : snapshot) {
        if (*alive)
            (*handler)(event);
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    invokeListeners(event);
}

}  // namespace fw::stage
