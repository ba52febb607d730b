#pragma once
// The events a Timer dispatches: one per tick, and one when the last repeat has run.

#include "platform/events/Event.h"

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::string className() const override { return "TimerEvent"; }
    std::string toString() const override { return "[TimerEvent type=\"" + type() + "\"]"; }
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TimerEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace platform
