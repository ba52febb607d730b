/*
 * Checks that the input lock holds for its time, that only the newest lock ends it, and that reset
 * clears the overlay mode. It also checks that the timer of a removed or destroyed engine does
 * nothing.
 */
#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;
using InputLockTest = RoomFxTest;

TEST_F(InputLockTest, LocksForItsTimeThenFreesInput) {
    auto& lock = fx->lock();
    lock.startLock(2000);
    EXPECT_TRUE(lock.locked());
    seconds(1.9);
    EXPECT_TRUE(lock.locked());
    seconds(0.2);
    EXPECT_FALSE(lock.locked());
    EXPECT_EQ(lock.lockTimer(), nullptr);
}

TEST_F(InputLockTest, NewerLockReplacesTheRunningOne) {
    auto& lock = fx->lock();
    lock.startLock(2000);
    seconds(1);
    // The second lock starts at 1 s, so the first timer's 2 s mark comes while the 4 s lock is
    // still running.
    lock.startLock(4000);
    seconds(3.9);
    EXPECT_TRUE(lock.locked()) << "the first lock's timer must not end the second lock";
    seconds(0.2);
    EXPECT_FALSE(lock.locked());
}

TEST_F(InputLockTest, OnlyALockWithResetEndsTheOverlayMode) {
    for (bool reset : {false, true}) {
        // Mode 3 is set again on each pass, so the reset pass starts from the same state.
        fx->overlay().setOverlayMode(3);
        fx->lock().startLock(500, reset);
        seconds(0.6);
        EXPECT_EQ(fx->overlay().overlayMode(), reset ? 0 : 3) << "reset " << reset;
    }
}

TEST_F(InputLockTest, RemovedLockTimerNeverFires) {
    fx->lock().startLock(500, true);
    fx->overlay().setOverlayMode(1);
    fx->remove();
    seconds(1);
    // remove stopped the pending reset, so the mode stays 1.
    EXPECT_EQ(fx->overlay().overlayMode(), 1);
    // A destroyed lock is not reached either.
    fx = std::make_unique<room::RoomFx>(host);
    fx->lock().startLock(500, true);
    // Destroying the engine with its timer pending must not crash when the clock later passes 500
    // ms.
    fx.reset();
    seconds(1);
}
