/*
 * Builds the shell's tracker factory: each call wraps a standalone AppTracker for the document and
 * account, with the debug panel on when either the command line or the document asks.
 */
#include "AppTrackerAdapter.h"

#include "analytics/TrackerMode.h"

namespace shell {

Tracker::Factory AppTrackerAdapter::factory(bool visualDebug) {
    return [visualDebug](platform::Object& document, const platform::Value& account,
                         bool documentDebug) -> std::shared_ptr<Tracker> {
        auto tracker = std::make_shared<analytics::AppTracker>(
            document.shared_from_this(), account.toString(), analytics::TrackerMode::STANDALONE,
            visualDebug || documentDebug);
        return std::make_shared<AppTrackerAdapter>(std::move(tracker));
    };
}

}  // namespace shell
