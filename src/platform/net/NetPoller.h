#pragma once
// The image loaders' transfers, on libcurl's multi interface. poll() (once per frame, with the
// timers) advances every transfer without waiting and delivers the finished ones' events. Only
// http and https are spoken, also after a redirect; each transfer has one time limit for connecting
// and for the whole exchange (10 s by default); an HTTP error status counts as a failure.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Session.h"

namespace platform {

class ImageLoader;

class NetPoller {
public:
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    // The poller of the current session; its end cancels what is in flight.
    static NetPoller& global();
    NetPoller();
    ~NetPoller();
    NetPoller(const NetPoller&) = delete;
    NetPoller& operator=(const NetPoller&) = delete;

    // Advances the transfers and dispatches the events of those that finished, in finishing order.
    static void poll() { global().pollOnce(); }
    // Time limit of new transfers, in ms.
    static void setTimeoutMs(long ms) { global().timeoutMs_ = ms; }
    static long timeoutMs() { return global().timeoutMs_; }
    std::size_t inFlight() const { return transfers_.size(); }
    // Cancels every transfer without events (end of a run, tests).
    void cancelAll();

private:
    friend class ImageLoader;
    bool start(const std::shared_ptr<ImageLoader>& loader, const std::string& url);
    void cancel(const ImageLoader* loader);
    void pollOnce();

    struct Transfer;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    long timeoutMs_ = 10000;
};

}  // namespace platform
