#pragma once
// How a finished hit leaves the program: one image request per hit, completing or failing later
// on the main thread. The game's transport is the platform's image loader.

#include <functional>
#include <memory>
#include <string>

namespace analytics {

class HitTransport {
public:
    virtual ~HitTransport() = default;
    // Starts loading the image at `url`; exactly one of the callbacks runs later. False when the
    // load could not start (nothing will be called then).
    virtual bool load(const std::string& name, const std::string& url, std::function<void()> onComplete,
                      std::function<void()> onIOError) = 0;
};

// Observes every hit request that is built, whether or not it is sent (tests, diagnostics).
class HitSink {
public:
    virtual ~HitSink() = default;
    virtual void onHit(const std::string& url) = 0;
};

}  // namespace analytics
