#pragma once
// Tracks events of one category through the back end that made it.

#include <memory>
#include <string>

#include "analytics/AnalyticsAPI.h"

namespace analytics {

class EventTracker {
public:
    EventTracker(std::string name, std::weak_ptr<AnalyticsAPI> parent)
        : name(std::move(name)), parent_(std::move(parent)) {}

    bool trackEvent(const std::string& action, const OptionalText& label = std::nullopt, double value = NAN) {
        auto parent = parent_.lock();
        return parent ? parent->trackEvent(name, action, label, value) : false;
    }

    std::string name;

private:
    std::weak_ptr<AnalyticsAPI> parent_;
};

}  // namespace analytics
