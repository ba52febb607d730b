#pragma once
// The running timers, ordered by due time. The frame loop calls runDue() once per frame (step 2 of
// a frame): every timer due at the clock's current time ticks once, earliest due first (equal due
// times in the order the timers were started). A timer ticks at most once per frame, as the
// runtime's timers do; its next due time is the previous one plus its delay, so a steady frame rate
// keeps the cadence without drift, and after a stall it resumes from now instead of bursting.
// The queue holds running timers strongly and drops them when they stop or complete. It knows a
// timer only as a Client: something that ticks when due and is told when the queue drops it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Session.h"

namespace platform {

class TimerQueue {
public:
    // What the queue runs (a Timer).
    class Client {
    public:
        // It is due: it ticks once, and reschedules or unschedules itself.
        virtual void tick() = 0;
        // The queue let go of it unasked (end of a run): it is no longer running.
        virtual void dropped() = 0;

    protected:
        ~Client() = default;
    };

    static constexpr SessionTier kSessionTier = SessionTier::Services;
    // The queue the platform's timers use: the current session's.
    static TimerQueue& current();
    TimerQueue() = default;
    // Stops what is still scheduled (the session ends).
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    void schedule(const std::shared_ptr<Client>& timer, double dueMs);
    void unschedule(const Client* timer);
    bool isScheduled(const Client* timer) const;
    // Due time of a scheduled timer (tests, diagnostics); negative when not scheduled.
    double dueTime(const Client* timer) const;

    // Ticks every timer that is due at the current clock time.
    void runDue();
    std::size_t size() const { return entries_.size(); }
    // Stops and drops every timer (end of a run, tests).
    void clear();

private:
    struct Entry {
        std::shared_ptr<Client> timer;
        double due;
        std::uint64_t sequence;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace platform
