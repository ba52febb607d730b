#pragma once
// The facade's "ready" event, carrying the facade.

#include <memory>

#include "platform/events/Event.h"

namespace analytics {

class AnalyticsTracker;

class AnalyticsEvent : public platform::Event {
public:
    static constexpr const char* READY = "ready";

    AnalyticsEvent(std::string type, std::weak_ptr<AnalyticsTracker> tracker, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), tracker_(std::move(tracker)) {}

    std::shared_ptr<AnalyticsTracker> tracker() const { return tracker_.lock(); }
    std::string className() const override { return "AnalyticsEvent"; }
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<AnalyticsEvent>(type(), tracker_, bubbles(), cancelable());
    }

private:
    std::weak_ptr<AnalyticsTracker> tracker_;
};

}  // namespace analytics
