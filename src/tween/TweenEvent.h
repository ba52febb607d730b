/*
 * Declares the event that a tween with listeners dispatches, with type texts for start, update,
 * completion, reverse completion and repeat; the update type is the text "change". A clone copies
 * the type and the bubbles and cancelable flags.
 */
#pragma once
// The events a TweenPlus dispatches to its listeners.

#include "platform/events/Event.h"

namespace tween {

class TweenEvent : public platform::Event {
public:
    static constexpr double VERSION = 12.0;
    static constexpr const char* START = "start";
    static constexpr const char* UPDATE = "change";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* REVERSE_COMPLETE = "reverseComplete";
    static constexpr const char* REPEAT = "repeat";

    explicit TweenEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}

    std::string className() const override { return "TweenEvent"; }
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<TweenEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace tween
