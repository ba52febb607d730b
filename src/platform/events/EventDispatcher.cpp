#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/core/GameCall.h"
#include "platform/core/Session.h"

namespace platform {

namespace {
// Registration order of listeners across all objects of a session (enter-frame runs by it).
struct ListenerOrder {
    static constexpr SessionTier kSessionTier = SessionTier::Basics;
    std::uint64_t next = 0;
};
}  // namespace

namespace {
// "mouseUp listener of pauseMenu \"soundBut\"": what an error trace says was running.
std::string listenerLabel(const Event& event, const EventDispatcher& on) {
    return event.type() + " listener of " + traceLabel(&on);
}
}  // namespace

void EventDispatcher::addEventListener(const std::string& type, const FunctionRef& listener, bool useCapture,
                                       int priority, bool useWeakReference) {
    if (!listener) return;
    for (auto& l : listeners_) {
        auto f = l.lock();
        if (l.type == type && l.useCapture == useCapture && f && f->sameAs(*listener))
            return;  // already there
    }
    Listener l{type,     useWeakReference ? nullptr : listener,          listener, useCapture,
               priority, Session::current().part<ListenerOrder>().next++};
    // Keep the list sorted: priority descending, then registration order.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                            [&](const Listener& x) { return x.priority < priority; });
    listeners_.insert(pos, std::move(l));
    listenerAdded(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const FunctionRef& listener,
                                          bool useCapture) {
    if (!listener) return;
    std::erase_if(listeners_, [&](const Listener& l) {
        if (l.type != type || l.useCapture != useCapture) return false;
        auto f = l.lock();
        return !f || f->sameAs(*listener);
    });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        auto f = l.lock();
        return l.type == type && f && !f->ownerGone();
    });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invokeListeners(const EventRef& event, bool capturePhase) {
    // Snapshot the matching listeners; prune dead weak ones on the way.
    std::vector<FunctionRef> calls;
    std::erase_if(listeners_, [](const Listener& l) {
        auto f = l.lock();
        return !f || f->ownerGone();
    });
    for (auto& l : listeners_)
        if (l.type == event->type() && l.useCapture == capturePhase)
            if (auto f = l.lock()) calls.push_back(std::move(f));
    if (calls.empty()) return;
    // Objects still under construction (not yet owned) are reached without a current target.
    event->currentTarget_ = std::static_pointer_cast<EventDispatcher>(weak_from_this().lock());
    Value arg(event);
    for (auto& f : calls) {
        callGameCode([&] { return listenerLabel(*event, *this); }, [&] { f->call(Args(&arg, 1)); });
        if (event->stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(const EventRef& event) {
    if (!event) return true;
    // An event that was already dispatched travels again as a copy, as the runtime does.
    EventRef ev = event->target_.expired() && event->phase_ == EventPhase::None ? event : event->clone();
    auto keepAlive = weak_from_this().lock();
    ev->target_ = std::static_pointer_cast<EventDispatcher>(keepAlive);

    // Ancestors, nearest first. An ancestor still under construction (not yet owned by a shared
    // pointer) ends the path: nothing outside it can listen to it yet.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        auto owned = p->weak_from_this().lock();
        if (!owned) break;
        path.push_back(std::static_pointer_cast<EventDispatcher>(owned));
    }

    ev->phase_ = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !ev->stopped_; ++it) (*it)->invokeListeners(ev, true);
    if (!ev->stopped_) {
        // Capture listeners run only on ancestors; the target's own non-capture listeners run here.
        ev->phase_ = EventPhase::AtTarget;
        invokeListeners(ev, false);
    }
    if (ev->bubbles_) {
        ev->phase_ = EventPhase::Bubbling;
        for (auto& p : path) {
            if (ev->stopped_) break;
            p->invokeListeners(ev, false);
        }
    }
    ev->phase_ = EventPhase::None;
    ev->currentTarget_.reset();
    return !ev->prevented_;
}

void EventDispatcher::collectListeners(const std::string& type, std::vector<ListenerEntry>& out) const {
    for (auto& l : listeners_) {
        if (l.type != type || l.useCapture) continue;
        auto f = l.lock();
        if (f && !f->ownerGone()) out.push_back({l.priority, l.order, std::move(f)});
    }
}

bool EventDispatcher::hasListener(const std::string& type, const Function& function) const {
    for (auto& l : listeners_) {
        if (l.type != type || l.useCapture) continue;
        const Function* f = l.strong ? l.strong.get() : l.weak.lock().get();
        if (f == &function) return true;
    }
    return false;
}

void EventDispatcher::invokeBroadcastListener(const EventRef& event, const Function& function) {
    auto self = std::static_pointer_cast<EventDispatcher>(weak_from_this().lock());
    event->target_ = self;
    event->currentTarget_ = self;
    event->phase_ = EventPhase::AtTarget;
    event->stopped_ = event->stoppedNow_ = false;
    Value arg(event);
    callGameCode([&] { return listenerLabel(*event, *this); }, [&] { function.call(Args(&arg, 1)); });
    event->phase_ = EventPhase::None;
    event->currentTarget_.reset();
    event->target_.reset();
}

}  // namespace platform
