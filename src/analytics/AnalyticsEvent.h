#pragma once
// The facade's "ready" event, carrying the facade.

#include <memory>

#include "platform/events/Event.h"

namespace analytics {

class AnalyticsTracker;

class AnalyticsEvent : public platform::Event {
public:
    static constexpr const char* READY = "ready";

    // The tracker is the facade that sends the event; it outlives the event's dispatch.
    AnalyticsEvent(std::string type, AnalyticsTracker* tracker, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), tracker_(tracker) {}

    AnalyticsTracker* tracker() const { return tracker_; }
    std::string className() const override { return "AnalyticsEvent"; }
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<AnalyticsEvent>(type(), tracker_, bubbles(), cancelable());
    }

private:
    AnalyticsTracker* tracker_;
};

}  // namespace analytics
