#pragma once
// The document's tracker backed by the analytics layer's AppTracker (standalone mode); the
// executable wires it, so the shell and the layers above it build without analytics.

#include <memory>

#include "analytics/AppTracker.h"
#include "shell/Tracker.h"

namespace shell {

class AppTrackerAdapter : public Tracker {
public:
    explicit AppTrackerAdapter(std::shared_ptr<analytics::AppTracker> tracker)
        : tracker_(std::move(tracker)) {}

    void trackPageview(const std::string& pageName) override { tracker_->trackPageview(pageName); }
    bool trackEvent(const std::string& category, const std::string& action,
                    const std::string& label) override {
        return tracker_->trackEvent(category, action, label);
    }
    const std::shared_ptr<analytics::AppTracker>& appTracker() const { return tracker_; }

    // Makes an AppTracker; its InvalidAccountError passes to the document, which catches it.
    // `visualDebug` shows the tracker's debug panel whatever the document asks for.
    static Factory factory(bool visualDebug = false);

private:
    std::shared_ptr<analytics::AppTracker> tracker_;
};

}  // namespace shell
