/*
 * Records tracker calls as trace lines instead of sending them. Its factory refuses an account
 * that does not match the UA form by throwing std::invalid_argument, and otherwise makes a new
 * tracker on each call.
 */
#include "shell/TracingTracker.h"

#include <regex>
#include <stdexcept>

#include "platform/core/Trace.h"

namespace shell {

void TracingTracker::trackPageview(const std::string& pageName) {
    platform::trace("tracker pageview \"" + pageName + "\"");
}

bool TracingTracker::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
    platform::trace("tracker event \"" + category + "\" \"" + action + "\" \"" + label + "\"");
    // An event counts as accepted only when category and action are non-empty; the label may be
    // empty.
    return !category.empty() && !action.empty();
}

bool TracingTracker::validAccount(const platform::Value& account) {
    // The digit groups use *, so "UA--" also matches.
    static const std::regex pattern("^UA-[0-9]*-[0-9]*$");
    return std::regex_match(account.toString(), pattern);
}

Tracker::Factory TracingTracker::factory() {
    // The document and visual-debug arguments are ignored.
    return [](platform::Object&, const platform::Value& account, bool) -> std::shared_ptr<Tracker> {
        if (!validAccount(account))
            throw std::invalid_argument("Account \"" + account.toString() + "\" is not valid.");
        return std::make_shared<TracingTracker>();
    };
}

}  // namespace shell
