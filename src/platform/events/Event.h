/*
 * Carries an event's type, its bubbles and cancelable flags, and the dispatch state that
 * EventDispatcher writes directly as a friend: the phase, target, current target and the stop and
 * prevent flags. Target and current target are weak references, so an event never keeps a
 * dispatcher alive.
 */
#pragma once
// An event travelling through an EventDispatcher: type, phase, target and the flags that stop it.

#include <memory>
#include <string>

#include "platform/value/Object.h"

namespace platform {

class EventDispatcher;

// The numbers follow the order of the phases in a dispatch; None is the state before and after
// one.
enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event : public Object {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* INIT = "init";
    static constexpr const char* RESIZE = "resize";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Event"; }
    std::string toString() const override { return "[Event type=\"" + type_ + "\"]"; }

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    // The object the event was dispatched to, and the one whose listeners run now.
    std::shared_ptr<EventDispatcher> target() const { return target_.lock(); }
    std::shared_ptr<EventDispatcher> currentTarget() const { return currentTarget_.lock(); }

    void stopPropagation() { stopped_ = true; }
    // stopped_ ends travel to further objects, and stoppedNow_ also skips the remaining listeners
    // of the current object.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    // Has no effect on a non-cancelable event, so isDefaultPrevented stays false and dispatchEvent
    // returns true.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    // A fresh event of the same kind and data, not yet dispatched.
    virtual std::shared_ptr<Event> clone() const {
        // Copies only the type and the two flags. dispatchEvent sends this copy for an event
        // already dispatched, so a subclass carrying data keeps it only by overriding clone.
        return std::make_shared<Event>(type_, bubbles_, cancelable_);
    }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    std::weak_ptr<EventDispatcher> target_;
    std::weak_ptr<EventDispatcher> currentTarget_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

using EventRef = std::shared_ptr<Event>;

}  // namespace platform
