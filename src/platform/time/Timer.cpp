/*
 * Implements Timer on top of the session's TimerQueue. start() and setDelay() schedule the timer,
 * stop() and completion unschedule it, and the queue calls tick() when the timer is due. tick()
 * counts the tick, reschedules or finishes, then dispatches TIMER and possibly TIMER_COMPLETE.
 * generation_ is bumped on every change of running state, so tick() can tell whether a handler
 * started a new run during the dispatch.
 */
#include "platform/time/Timer.h"

#include <cassert>
#include <cmath>

#include "platform/time/Clock.h"
#include "platform/time/TimerEvent.h"

namespace platform {

namespace {
double sanitizeDelay(double ms) {
    assert(std::isfinite(ms) && ms >= 0 && "timer delay must be a finite, non-negative number");
    // In release builds NaN, infinities and negatives all become 0, which makes the timer due as
    // soon as the queue next runs.
    return std::isfinite(ms) && ms > 0 ? ms : 0;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(sanitizeDelay(delayMs)), repeatCount_(repeatCount < 0 ? 0 : repeatCount) {}

// Chained to EventDispatcher's table. currentCount and running get no setter, so writes to them
// through Object::set are ignored.
const PropertyTable& Timer::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&EventDispatcher::classProperties());
        t.add("delay", {[](const Object& o) { return Value(static_cast<const Timer&>(o).delay()); },
                        [](Object& o, const Value& v) { static_cast<Timer&>(o).setDelay(v.toNumber()); }});
        t.add("repeatCount",
              {[](const Object& o) { return Value(static_cast<const Timer&>(o).repeatCount()); },
               [](Object& o, const Value& v) { static_cast<Timer&>(o).setRepeatCount(v.toInt32()); }});
        t.add("currentCount",
              {[](const Object& o) { return Value(static_cast<const Timer&>(o).currentCount()); }});
        t.add("running", {[](const Object& o) { return Value(static_cast<const Timer&>(o).running()); }});
        return t;
    }();
    return table;
}

void Timer::setDelay(double ms) {
    delay_ = sanitizeDelay(ms);
    // Rescheduling an existing entry only moves its due time, so the new period counts from now,
    // not from the last tick.
    if (running_) TimerQueue::current().schedule(self<Timer>(), clock().nowMs() + delay_);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    ++generation_;
    TimerQueue::current().schedule(self<Timer>(), clock().nowMs() + delay_);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    ++generation_;
    TimerQueue::current().unschedule(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::runDue() {
    TimerQueue::current().runDue();
}

void Timer::tick() {
    auto keepAlive = self<Timer>();
    auto& queue = TimerQueue::current();
    const double now = clock().nowMs();
    // The due time is read before the entry is rescheduled, so the next period counts from when
    // the tick was due rather than from now.
    const double due = queue.dueTime(this);
    ++currentCount_;
    // A repeatCount of 0 never completes. A count lowered below currentCount_ completes here
    // because of the >= test.
    const bool completed = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (completed) {
        running_ = false;
        ++generation_;
        // This drops the queue's strong reference; keepAlive keeps the timer alive through both
        // dispatches.
        queue.unschedule(this);
    } else {
        double next = due + delay_;
        // Catch-up after a stall: with delay 100 and due 1000, a frame at 1016 gives 1100. A frame
        // at 1250 gives 1100, which is not after now, so the next tick is at 1350.
        if (next <= now) next = now + delay_;
        queue.schedule(keepAlive, next);
    }
    // A start() from a TIMER handler on the last tick bumps generation_, which suppresses
    // TIMER_COMPLETE for the finished run.
    const std::uint64_t generation = generation_;
    dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER));
    // A handler that restarted or reset the timer on its last tick has begun a new run.
    if (completed && generation_ == generation)
        dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER_COMPLETE));
}

void Timer::dropped() {
    // The queue has already removed the entry before calling this, so only the timer's own state
    // changes; currentCount_ is kept.
    running_ = false;
    ++generation_;
}

}  // namespace platform
