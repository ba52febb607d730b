#pragma once
// A tracker that writes every call as a trace line instead of sending it: the headless runner's
// stand-in (--fake-tracker) and the tests' record of what the document reported.

#include "shell/Tracker.h"

namespace shell {

class TracingTracker : public Tracker {
public:
    void trackPageview(const std::string& pageName) override;
    bool trackEvent(const std::string& category, const std::string& action,
                    const std::string& label) override;

    // A factory that makes a TracingTracker for any account, like the real tracker refusing one
    // that is not "UA-<digits>-<digits>".
    static Factory factory();
    static bool validAccount(const platform::Value& account);
};

}  // namespace shell
