#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform {

std::uint64_t EventDispatcher::nextOrder_ = 0;

void EventDispatcher::addEventListener(const std::string& type, const FunctionRef& listener, bool useCapture,
                                       int priority, bool useWeakReference) {
    if (!listener) return;
    for (auto& l : listeners_) {
        auto f = l.lock();
        if (l.type == type && l.useCapture == useCapture && f && f->sameAs(*listener)) return;  // already there
    }
    Listener l{type, useWeakReference ? nullptr : listener, listener, useCapture, priority, nextOrder_++};
    // Keep the list sorted: priority descending, then registration order.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                            [&](const Listener& x) { return x.priority < priority; });
    listeners_.insert(pos, std::move(l));
}

void EventDispatcher::removeEventListener(const std::string& type, const FunctionRef& listener, bool useCapture) {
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
    auto self = std::static_pointer_cast<EventDispatcher>(shared_from_this());
    event->currentTarget_ = self;
    Value arg(event);
    for (auto& f : calls) {
        f->call(Args(&arg, 1));
        if (event->stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(const EventRef& event) {
    if (!event) return true;
    // An event that was already dispatched travels again as a copy, as the runtime does.
    EventRef ev = event->target_.expired() && event->phase_ == EventPhase::None ? event : event->clone();
    auto keepAlive = shared_from_this();
    ev->target_ = std::static_pointer_cast<EventDispatcher>(keepAlive);

    std::vector<std::shared_ptr<EventDispatcher>> path;  // ancestors, nearest first
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent())
        path.push_back(std::static_pointer_cast<EventDispatcher>(p->shared_from_this()));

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

}  // namespace platform
