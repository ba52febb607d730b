/*
 * Keeps, per session, a non-owning list of dispatchers with enter-frame listeners and sends them
 * one shared event per frame. add and remove keep each object's own `registered` flag in step with
 * its presence in the list. broadcast first gathers the listeners of every live registered object
 * into one list and sorts it, and only then calls them. The state lives in the ListenerState
 * session part, whose destructor clears the flags of objects still listed.
 */
#include "platform/display/EnterFrameRegistry.h"

#include <algorithm>

#include "platform/core/ScopedFlag.h"
#include "platform/core/Session.h"

namespace platform {

namespace {
struct RegisteredObject {
    // `registered` points at the object's own flag, so removal here can clear it.
    EventDispatcher* object;
    bool* registered;
};
struct ListenerState {
    static constexpr SessionTier kSessionTier = SessionTier::Display;
    ListenerState() = default;
    ListenerState(const ListenerState&) = delete;
    ListenerState& operator=(const ListenerState&) = delete;
    // Objects that outlive the session join the next one's registry when they listen again.
    ~ListenerState() {
        for (const RegisteredObject& m : objects) *m.registered = false;
    }

    std::vector<RegisteredObject> objects;
    // Reused between frames so a broadcast allocates nothing in steady state.
    std::vector<std::shared_ptr<Object>> alive;
    // A collected listener entry paired with the object it came from.
    struct Call {
        EventDispatcher::ListenerEntry entry;
        EventDispatcher* object;
    };
    std::vector<EventDispatcher::ListenerEntry> scratch;
    std::vector<Call> calls;
    // One event object is reused for every listener on every frame.
    EventRef event = std::make_shared<Event>(Event::ENTER_FRAME);
    bool broadcasting = false;
};
const std::string& enterFrame() {
    static const std::string type = Event::ENTER_FRAME;
    return type;
}
ListenerState& listeners() {
    return Session::current().part<ListenerState>();
}
}  // namespace

void EnterFrameRegistry::add(EventDispatcher* object, bool& registered) {
    listeners().objects.push_back({object, &registered});
    registered = true;
}

void EnterFrameRegistry::remove(EventDispatcher* object) {
    auto& objs = listeners().objects;
    auto it = std::find_if(objs.begin(), objs.end(),
                           [object](const RegisteredObject& m) { return m.object == object; });
    if (it != objs.end()) {
        *it->registered = false;
        *it = objs.back();
        objs.pop_back();
    }
}

std::size_t EnterFrameRegistry::size() {
    return listeners().objects.size();
}

void EnterFrameRegistry::broadcast() {
    ListenerState& s = listeners();
    if (s.broadcasting) return;  // a listener that runs a frame from inside a frame: ignored
    ScopedFlag broadcasting(s.broadcasting);
    // Left by an error or not, the next broadcast starts from empty lists.
    struct Clear {
        ListenerState& s;
        ~Clear() {
            s.calls.clear();
            s.alive.clear();
        }
    } clearOnExit{s};
    s.alive.clear();
    s.calls.clear();
    auto& objs = s.objects;
    // `i` advances only when an entry is kept, because a dropped slot receives the last entry,
    // which must be examined next.
    for (std::size_t i = 0; i < objs.size();) {
        EventDispatcher* o = objs[i].object;
        s.scratch.clear();
        o->collectListeners(enterFrame(), s.scratch);
        auto owned = o->weak_from_this().lock();
        // An object with no listeners is dropped and its flag cleared. One whose shared owner
        // cannot be locked is kept in the list but skipped this frame.
        if (s.scratch.empty() || !owned) {
            if (s.scratch.empty()) {
                *objs[i].registered = false;
                objs[i] = objs.back();
                objs.pop_back();
                continue;
            }
            ++i;
            continue;
        }
        // The object is held alive until the broadcast ends, so no listener can free an object
        // that still has calls pending.
        s.alive.push_back(std::move(owned));
        for (auto& e : s.scratch) s.calls.push_back({std::move(e), o});
        ++i;
    }
    // Example: entries (priority 0, order 5), (1, 9) and (0, 2) run as (1, 9), (0, 2), (0, 5).
    auto before = [](const ListenerState::Call& a, const ListenerState::Call& b) {
        if (a.entry.priority != b.entry.priority) return a.entry.priority > b.entry.priority;
        return a.entry.order < b.entry.order;
    };
    // Usually already in order (objects register in the order their listeners were added).
    if (!std::is_sorted(s.calls.begin(), s.calls.end(), before))
        std::sort(s.calls.begin(), s.calls.end(), before);
    for (auto& c : s.calls) {
        // This skips listeners removed by earlier listeners in the same frame; listeners added
        // meanwhile are not in `calls`.
        if (!c.object->hasListener(enterFrame(), *c.entry.function)) continue;
        c.object->invokeBroadcastListener(s.event, *c.entry.function);
    }
}

}  // namespace platform
