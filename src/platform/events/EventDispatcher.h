#pragma once
// Listener registry and dispatch with capture, target and bubble phases. Listeners run by
// priority (higher first; among equals, first registered first). Each node's listener list is
// snapshotted when the event reaches it, so adding or removing listeners during a dispatch is
// safe: removed listeners still run for the event in progress, added ones from the next event.
// A weak listener does not keep its function alive; a method closure never keeps its object alive.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/value/Function.h"

namespace platform {

class EventDispatcher : public Object {
public:
    EventDispatcher() = default;

    std::string className() const override { return "EventDispatcher"; }

    void addEventListener(const std::string& type, const FunctionRef& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const FunctionRef& listener, bool useCapture = false);
    // Dispatches to this object (and its ancestors for display objects). Returns false when the
    // event was cancelled with preventDefault.
    bool dispatchEvent(const EventRef& event);
    // Convenience: dispatches a plain event of the type.
    bool dispatchEvent(const std::string& type) { return dispatchEvent(std::make_shared<Event>(type)); }
    bool hasEventListener(const std::string& type) const;
    // This object or an ancestor has a listener for the type.
    bool willTrigger(const std::string& type) const;

    // The next object up the propagation path (the display parent); none for plain dispatchers.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Broadcast support (enter-frame): the live non-capture listeners of a type with their priority
    // and registration order, so a broadcaster can order listeners across objects.
    struct ListenerEntry {
        int priority;
        std::uint64_t order;
        FunctionRef function;
    };
    void collectListeners(const std::string& type, std::vector<ListenerEntry>& out) const;
    // Whether the function is still registered for the type (not removed since it was collected).
    bool hasListener(const std::string& type, const Function& function) const;
    // Calls one listener with this object as target and current target (at-target phase). The
    // event is reused across calls: the broadcaster owns it and nothing else dispatches it.
    void invokeBroadcastListener(const EventRef& event, const Function& function);

protected:
    // Called after a listener was added (display objects track enter-frame listeners).
    virtual void listenerAdded(const std::string& /*type*/) {}

private:
    struct Listener {
        std::string type;
        FunctionRef strong;  // null for weak listeners
        std::weak_ptr<Function> weak;
        bool useCapture;
        int priority;
        std::uint64_t order;
        FunctionRef lock() const { return strong ? strong : weak.lock(); }
    };
    void invokeListeners(const EventRef& event, bool capturePhase);
    std::vector<Listener> listeners_;
};

using EventDispatcherRef = std::shared_ptr<EventDispatcher>;

}  // namespace platform
