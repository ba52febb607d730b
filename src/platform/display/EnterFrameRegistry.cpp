#include "platform/display/EnterFrameRegistry.h"

#include <algorithm>

#include "platform/core/ScopedFlag.h"
#include "platform/core/Session.h"
#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
struct ListenerState {
    static constexpr SessionTier kSessionTier = SessionTier::Display;
    ListenerState() = default;
    ListenerState(const ListenerState&) = delete;
    ListenerState& operator=(const ListenerState&) = delete;
    // Objects that outlive the session join the next one's registry when they listen again.
    ~ListenerState() { EnterFrameRegistry::forget(objects); }

    std::vector<DisplayObject*> objects;
    // Reused between frames so a broadcast allocates nothing in steady state.
    std::vector<std::shared_ptr<DisplayObject>> alive;
    struct Call {
        EventDispatcher::ListenerEntry entry;
        DisplayObject* object;
    };
    std::vector<EventDispatcher::ListenerEntry> scratch;
    std::vector<Call> calls;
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

void EnterFrameRegistry::add(DisplayObject* object) {
    listeners().objects.push_back(object);
    object->inEnterFrameRegistry_ = true;
}

void EnterFrameRegistry::remove(DisplayObject* object) {
    auto& objs = listeners().objects;
    auto it = std::find(objs.begin(), objs.end(), object);
    if (it != objs.end()) {
        *it = objs.back();
        objs.pop_back();
    }
    object->inEnterFrameRegistry_ = false;
}

void EnterFrameRegistry::forget(const std::vector<DisplayObject*>& objects) {
    for (DisplayObject* o : objects) o->inEnterFrameRegistry_ = false;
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
    for (std::size_t i = 0; i < objs.size();) {
        DisplayObject* o = objs[i];
        s.scratch.clear();
        o->collectListeners(enterFrame(), s.scratch);
        auto owned = std::static_pointer_cast<DisplayObject>(o->weak_from_this().lock());
        if (s.scratch.empty() || !owned) {
            if (s.scratch.empty()) {
                o->inEnterFrameRegistry_ = false;
                objs[i] = objs.back();
                objs.pop_back();
                continue;
            }
            ++i;
            continue;
        }
        s.alive.push_back(std::move(owned));
        for (auto& e : s.scratch) s.calls.push_back({std::move(e), o});
        ++i;
    }
    auto before = [](const ListenerState::Call& a, const ListenerState::Call& b) {
        if (a.entry.priority != b.entry.priority) return a.entry.priority > b.entry.priority;
        return a.entry.order < b.entry.order;
    };
    // Usually already in order (objects register in the order their listeners were added).
    if (!std::is_sorted(s.calls.begin(), s.calls.end(), before))
        std::sort(s.calls.begin(), s.calls.end(), before);
    for (auto& c : s.calls) {
        if (!c.object->hasListener(enterFrame(), *c.entry.function)) continue;
        c.object->invokeBroadcastListener(s.event, *c.entry.function);
    }
}

}  // namespace platform
