#pragma once
// The runtime's Timer: ticks every `delay` ms of the platform clock, `repeatCount` times (0: without
// end), dispatching TimerEvent::TIMER per tick and TimerEvent::TIMER_COMPLETE after the last one.
// Ticks are delivered by the TimerQueue at step 2 of each frame. While running, the queue holds the
// timer strongly, so a running timer keeps ticking after its creator dropped it; a stopped or
// completed timer is released. Create timers with std::make_shared (start() needs shared_from_this).

#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/time/TimerQueue.h"

namespace platform {

class Timer : public EventDispatcher, public TimerQueue::Client {
public:
    explicit Timer(double delayMs, int repeatCount = 0);

    static std::shared_ptr<Timer> make(double delayMs, int repeatCount = 0) {
        return std::make_shared<Timer>(delayMs, repeatCount);
    }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Timer"; }

    double delay() const { return delay_; }
    // Changing the delay of a running timer restarts its current period from now.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    // A running timer whose count already reached a new, lower repeat count stops at its next tick.
    void setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts ticking (the first tick one delay from now); does nothing when already running.
    void start();
    // Stops ticking; the count is kept, a later start() goes on counting.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    // Runs every due timer of the global queue (the frame loop's step 2).
    static void runDue();

private:
    // Called by the queue when the timer is due.
    void tick() override;
    void dropped() override;

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    // Bumped on every start/stop/reset, so a tick can tell whether a handler restarted the timer.
    std::uint64_t generation_ = 0;
};

using TimerRef = std::shared_ptr<Timer>;

}  // namespace platform
