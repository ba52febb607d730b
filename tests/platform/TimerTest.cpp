/*
 * Tests Timer scheduling through TimerQueue with the test clock: advance(ms) and frame() move
 * time, and record() logs each TIMER and TIMER_COMPLETE event with the count at that moment. The
 * tests then compare the logs to check the order of due timers, repeat counts, ticking at most
 * once per frame, the queue holding running timers, and changes made from inside handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTestSupport.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"
#include "platform/time/TimerQueue.h"

using namespace platform;

namespace {

class TimerTest : public ServiceTest {
protected:
    // Logs "<tag>:<event type>:<count>" for both timer events.
    void record(const TimerRef& t, const std::string& tag) {
        // A raw pointer is captured so that the listener stored on the timer holds no reference to
        // that timer.
        Timer* raw = t.get();
        auto f = Function::make(Function::Body([this, raw, tag](Args a) {
            auto e = a[0].as<Event>();
            log.push_back(tag + ":" + e->type() + ":" + std::to_string(raw->currentCount()));
            return Value();
        }));
        // One function serves both events, and the event's type tells the log entries apart.
        t->addEventListener(TimerEvent::TIMER, f);
        t->addEventListener(TimerEvent::TIMER_COMPLETE, f);
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TimerTest, DueTimersTickEarliestFirstThenInStartOrder) {
    auto a = Timer::make(100);
    auto b = Timer::make(50);
    auto c = Timer::make(100);
    record(a, "a");
    record(b, "b");
    record(c, "c");
    a->start();
    b->start();
    c->start();
    advance(49);
    EXPECT_TRUE(log.empty());
    // At 109, b (due at 50) comes first as the earliest, then a before c in start order; b ticks
    // once, though 100 has passed too.
    advance(60);  // t = 109: all three due
    EXPECT_EQ(log, (std::vector<std::string>{"b:timer:1", "a:timer:1", "c:timer:1"}));
}

TEST_F(TimerTest, RepeatCountEndsWithCompleteAndReleasesTheTimer) {
    auto t = Timer::make(100, 2);
    record(t, "t");
    t->start();
    EXPECT_TRUE(t->running());
    // Ticks come at 100 and 200, the complete follows the second tick at once, and the third
    // advance adds nothing.
    for (int i = 0; i < 3; ++i) advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t:timer:1", "t:timer:2", "t:timerComplete:2"}));
    EXPECT_FALSE(t->running());
    // A completed timer leaves the queue.
    EXPECT_EQ(TimerQueue::current().size(), 0u);
}

TEST_F(TimerTest, TicksAtMostOncePerFrameKeepingItsCadence) {
    auto t = Timer::make(1000);
    record(t, "t");
    t->start();
    // Per the note, 181 frames are a little over 3 s, so a 1000 delay has ticked three times.
    for (int i = 0; i < 181; ++i) frame();  // a little over 3 s
    EXPECT_EQ(t->currentCount(), 3);
    // A stall of 10 s gives one tick, and the next comes one delay later, not a burst.
    advance(10000);
    EXPECT_EQ(t->currentCount(), 4);
    // The next tick is due 1000 after the stall's tick: 999 later it has not come, and 1001 later
    // it has.
    advance(999);
    EXPECT_EQ(t->currentCount(), 4);
    advance(2);
    EXPECT_EQ(t->currentCount(), 5);

    // A 5 delay is shorter than a frame, yet ten frames give only ten ticks.
    auto fast = Timer::make(5);
    fast->start();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(fast->currentCount(), 10);
}

TEST_F(TimerTest, RunningTimerOutlivesItsCreatorUntilStopped) {
    int ticks = 0;
    std::weak_ptr<Timer> weak;
    {
        auto t = Timer::make(10);
        t->addEventListener(TimerEvent::TIMER, Function::make([&ticks] { ++ticks; }));
        t->start();
        // After the scope ends, only the queue keeps the running timer alive.
        weak = t;
    }
    advance(10);
    advance(10);
    EXPECT_EQ(ticks, 2);
    ASSERT_FALSE(weak.expired());
    // Stopping takes the timer out of the queue, which drops its last strong reference.
    weak.lock()->stop();
    EXPECT_TRUE(weak.expired());
}

TEST_F(TimerTest, HandlerStoppingAnotherDueTimerPreventsItsTick) {
    auto first = Timer::make(10);
    auto second = Timer::make(10);
    record(second, "second");
    first->addEventListener(TimerEvent::TIMER, Function::make([&] { second->stop(); }));
    first->start();
    second->start();
    // Both are due at 10, but first's handler stops second before its turn, so second never ticks
    // and keeps count 0.
    advance(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(second->running());
    EXPECT_EQ(second->currentCount(), 0);
}

TEST_F(TimerTest, TimerStartedInAHandlerWaitsForTheNextFrame) {
    auto starter = Timer::make(10, 1);
    auto started = Timer::make(0, 1);
    record(started, "started");
    starter->addEventListener(TimerEvent::TIMER, Function::make([&] { started->start(); }));
    starter->start();
    // started, with delay 0, is started at 10 from inside a handler, yet it does not tick within
    // that same advance.
    advance(10);
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"started:timer:1", "started:timerComplete:1"}));
}

TEST_F(TimerTest, ResetAndRestartInsideCompleteBeginsANewRun) {
    // The idle timer's pattern: on completion, reset the one-shot timer and start it again later.
    auto t = Timer::make(100, 1);
    record(t, "t");
    t->addEventListener(TimerEvent::TIMER_COMPLETE, Function::make([&] {
                            t->reset();
                            // Trace: tick and complete make the log size 2, so the timer starts
                            // again; the second run makes it 4, so it stays stopped and the third
                            // advance logs nothing.
                            if (log.size() < 4) t->start();
                        }));
    t->start();
    advance(100);
    advance(100);
    advance(100);
    EXPECT_EQ(log,
              (std::vector<std::string>{"t:timer:1", "t:timerComplete:1", "t:timer:1", "t:timerComplete:1"}));
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(TimerTest, RestartOnTheLastTickSkipsComplete) {
    auto t = Timer::make(100, 1);
    record(t, "t");
    bool restarted = false;
    t->addEventListener(TimerEvent::TIMER, Function::make([&] {
                            if (restarted) return;
                            restarted = true;
                            t->reset();
                            t->start();
                        }));
    t->start();
    advance(100);
    advance(100);
    // The reset and start inside the last tick's handler begin a new run, so the first run's
    // complete is skipped and only the second run completes.
    EXPECT_EQ(log, (std::vector<std::string>{"t:timer:1", "t:timer:1", "t:timerComplete:1"}));
}

TEST_F(TimerTest, StopKeepsTheCountAndChangingTheDelayRestartsThePeriod) {
    auto t = Timer::make(100);
    t->start();
    advance(100);
    t->stop();
    advance(500);
    // The count survives 500 units while stopped.
    EXPECT_EQ(t->currentCount(), 1);
    t->start();
    advance(60);
    // At this point 60 of the old 100 period have passed, so the new 50 counts from here: nothing
    // after 40, a tick after 50.
    t->setDelay(50);  // the period starts again from now
    advance(40);
    EXPECT_EQ(t->currentCount(), 1);
    advance(10);
    EXPECT_EQ(t->currentCount(), 2);
    // The same state is readable by property name.
    EXPECT_EQ(t->get("currentCount").toNumber(), 2);
    EXPECT_TRUE(t->get("running").toBoolean());
}
