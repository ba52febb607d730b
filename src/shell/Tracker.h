#pragma once
// What the document uses of the analytics tracker: page views and events. The document makes its
// tracker through an installable factory, so tests use a recording fake and the executable the
// analytics layer's tracker. A factory raises an error (std::exception) for an account that the
// tracker refuses; the document catches it and runs without a tracker.

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace platform {
class Object;
}

namespace shell {

class Tracker {
public:
    virtual ~Tracker() = default;
    virtual void trackPageview(const std::string& pageName) = 0;
    // No value is ever passed; the result (accepted or not) is not read by the document.
    virtual bool trackEvent(const std::string& category, const std::string& action,
                            const std::string& label) = 0;

    // Makes a tracker for the document with an account of the tracking table and the visual-debug
    // switch; the tracker's default mode and configurations.
    using Factory = std::function<std::shared_ptr<Tracker>(platform::Object& document,
                                                           const platform::Value& account, bool visualDebug)>;
    // The factory of the session; an empty one (also after the session's end) means there is no
    // tracker.
    static const Factory& factory();
    static Factory setFactory(Factory f);
};

}  // namespace shell
