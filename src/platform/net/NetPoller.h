#pragma once
// The image loaders' transfers, on libcurl's multi interface, run by a transfer thread of this
// layer. The frame only hands requests over and collects what finished: poll() (once per frame,
// with the timers) takes the finished transfers and delivers their events on the frame's thread,
// and never waits for the network, whatever a name lookup or a server does. Only http and https
// are spoken, also after a redirect; each transfer has one time limit for connecting and for the
// whole exchange (10 s by default); an HTTP error status counts as a failure. The end of a session
// waits at most kExitWait for the thread; transfers still pending then are lost, as hits may be.
// The poller knows a loader only as a Client, which it holds until its transfer ends.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Session.h"

namespace platform {

class NetPoller {
public:
    // What a transfer reports to (an image loader). At a poll every finished transfer's client is
    // first told it stopped, then each is given its result, so a handler may start loads freely.
    class Client {
    public:
        // Its transfer is over: `bytes` arrived (0 when the transfer was dropped).
        virtual void stopLoading(std::size_t bytes) = 0;
        // The result of a finished transfer: ok, or the failure's text.
        virtual void finishLoading(bool ok, const std::string& failure) = 0;

    protected:
        ~Client() = default;
    };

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

    // Starts a transfer for the client; false, with a trace line, when none can start.
    bool start(const std::shared_ptr<Client>& loader, const std::string& url);
    // Drops the client's transfer; it hears nothing more of it.
    void cancel(const Client* loader);

private:
    void pollOnce();

    struct Worker;
    // Started with the first transfer; shared with the transfer thread, which may outlive this.
    std::shared_ptr<Worker> worker_;
    std::map<std::uint64_t, std::shared_ptr<Client>> loading_;
    std::uint64_t nextId_ = 1;
    long timeoutMs_ = 10000;
};

}  // namespace platform
