/*
 * Checks that IdleTimer ends an idle session after the timeout and that mouse movement on the
 * stage cancels its countdown. The fixture builds a full tracker stack and advances the virtual
 * clock one second at a time, firing due timers after each step. It can also dispatch a mouseMove
 * every N seconds, as the frame loop would.
 */
#include <gtest/gtest.h>

#include "TrackerStack.h"
#include "analytics/IdleTimer.h"
#include "platform/core/Trace.h"
#include "platform/time/Timer.h"

using namespace analytics;
using analytics::testing::TrackerStack;

class IdleTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stack_.build();
        idle_ = IdleTimer::make(*stack_.config, stack_.debug, stage_, stack_.buffer);
    }
    // Runs the clock forward second by second, delivering due timers as the frame loop does.
    void run(int seconds, int moveEvery = 0) {
        for (int s = 1; s <= seconds; ++s) {
            stack_.clock->advance(1000);
            platform::Timer::runDue();
            // moveEvery of 0 means no movement at all.
            if (moveEvery && s % moveEvery == 0) stage_->dispatchEvent("mouseMove");
        }
    }

    TrackerStack stack_;
    platform::EventDispatcherRef stage_ = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<IdleTimer> idle_;
};

TEST_F(IdleTimerTest, RegularMovementKeepsTheSession) {
    // A move every 59 s over an hour keeps utmb, and no countdown is left running.
    run(3600, 59);
    EXPECT_TRUE(stack_.buffer->hasUTMB());
    EXPECT_FALSE(idle_->sessionTimerRunning());
}

TEST_F(IdleTimerTest, MovementStopsTheCountdown) {
    stack_.debug->traceOutput = true;
    stack_.debug->setMode("geek");
    platform::TraceCapture capture;
    // After 90 idle seconds the countdown is running; one move stops it, and 59 more idle seconds
    // do not start it again.
    run(90);
    EXPECT_TRUE(idle_->sessionTimerRunning());
    stage_->dispatchEvent("mouseMove");
    EXPECT_FALSE(idle_->sessionTimerRunning());
    EXPECT_TRUE(capture.contains("session timer reset"));
    run(59);
    EXPECT_FALSE(idle_->sessionTimerRunning());
}

TEST_F(IdleTimerTest, IdleSessionReallyEnds) {
    const double sessions = stack_.buffer->utma().sessionCount();
    // The session is still open at 1859 s and ended by 1890 s: utmb and utmc are gone, and the
    // flushed storage no longer holds utmb.
    run(1859);
    EXPECT_TRUE(stack_.buffer->hasUTMB());
    run(31);
    EXPECT_FALSE(stack_.buffer->hasUTMB());
    EXPECT_FALSE(stack_.buffer->hasUTMC());
    EXPECT_TRUE(stack_.storage->flushed()->get("utmb").isUndefined());
    // The next hit opens a new session.
    stack_.tracker->trackPageview("x");
    EXPECT_EQ(stack_.buffer->utma().sessionCount(), sessions + 1);
    EXPECT_EQ(stack_.buffer->utmb().trackCount(), 1);
}

TEST_F(IdleTimerTest, LongIdlenessEndsTheSessionAgainAndAgain) {
    stack_.debug->traceOutput = true;
    stack_.debug->setMode("geek");
    platform::TraceCapture capture;
    // Counts the "session timer end session" lines over 3800 idle seconds.
    run(3800);
    int ends = 0;
    for (const auto& line : capture.lines())
        ends += line.find("session timer end session") != std::string::npos;
    // At 1860 to 1890 s, and again about 1800 to 1830 s later.
    EXPECT_EQ(ends, 2);
}
