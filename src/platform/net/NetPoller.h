#pragma once
// The image loaders' transfers, on libcurl's multi interface, run by a transfer thread of this
// layer. The frame only hands requests over and collects what finished: poll() (once per frame,
// with the timers) takes the finished transfers and delivers their events on the frame's thread,
// and never waits for the network, whatever a name lookup or a server does. Only http and https
// are spoken, also after a redirect; each transfer has one time limit for connecting and for the
// whole exchange (10 s by default); an HTTP error status counts as a failure. The end of a session
// waits at most kExitWait for the thread; transfers still pending then are lost, as hits may be.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Session.h"

namespace platform {

class ImageLoader;

class NetPoller {
public:
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    static constexpr std::chrono::milliseconds kExitWait{500};
    // The poller of the current session; its end cancels what is in flight.
    static NetPoller& current();
    NetPoller();
    ~NetPoller();
    NetPoller(const NetPoller&) = delete;
    NetPoller& operator=(const NetPoller&) = delete;

    // Dispatches the events of the transfers that finished since the last poll, in finishing order.
    static void poll() { current().pollOnce(); }
    // Time limit of new transfers, in ms.
    static void setTimeoutMs(long ms) { current().timeoutMs_ = ms; }
    static long timeoutMs() { return current().timeoutMs_; }
    std::size_t inFlight() const { return loading_.size(); }
    // Cancels every transfer without events (end of a run, tests).
    void cancelAll();

private:
    friend class ImageLoader;
    bool start(const std::shared_ptr<ImageLoader>& loader, const std::string& url);
    void cancel(const ImageLoader* loader);
    void pollOnce();

    struct Worker;
    // Started with the first transfer; shared with the transfer thread, which may outlive this.
    std::shared_ptr<Worker> worker_;
    std::map<std::uint64_t, std::shared_ptr<ImageLoader>> loading_;
    std::uint64_t nextId_ = 1;
    long timeoutMs_ = 10000;
};

}  // namespace platform
