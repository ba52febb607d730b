/*
 * Checks the level intro of RoomFx. makeIntro(n) shows a clip on frame n, sets the host mode to 2
 * and locks the game. About three seconds later the clip fades out and is removed, and the lock is
 * released. killIntro ends it early but only once. SetUp places an overlay layer from
 * overlay().makeLayer() just below the host's black layer, so the tests can see the intro raise
 * it.
 */
#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;

namespace {

class LevelIntroTest : public RoomFxTest {
protected:
    void SetUp() override {
        RoomFxTest::SetUp();
        overlay = fx->overlay().makeLayer();
        // Inserting at the black layer's index puts the overlay just under it, so the raise
        // checked later is a real move.
        host->engine->addChildAt(overlay, host->engine->getChildIndex(host->black.get()));
    }
    platform::MovieClipRef overlay;
};

TEST_F(LevelIntroTest, ShowsTremblesAndFadesAfterThreeSeconds) {
    fx->intro().makeIntro(2);
    auto intro = fx->intro().intro();
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->currentFrame(), 2);
    EXPECT_EQ(host->mode, 2);
    EXPECT_TRUE(host->gameLocked);
    const int top = host->engine->numChildren() - 1;
    EXPECT_EQ(host->engine->getChildIndex(overlay.get()), top) << "the overlay moves over the intro";
    // 2.9 s is 174 frames, still before the fade; by 4.1 s the clip is gone, the slot is null and
    // the lock is released.
    seconds(2.9);
    EXPECT_EQ(intro->alpha(), 1);
    seconds(1.2);
    EXPECT_EQ(intro->parent(), nullptr);
    EXPECT_EQ(fx->intro().intro(), nullptr);
    EXPECT_FALSE(host->gameLocked);
}

TEST_F(LevelIntroTest, ReleaseKillsTheIntroOnce) {
    fx->intro().makeIntro(1);
    auto intro = fx->intro().intro();
    seconds(1);
    // A kill unlocks at once and marks the intro dead; the second call is a no-op, and the clip
    // still leaves between 1.9 s and 2.1 s after the kill.
    fx->intro().killIntro();
    EXPECT_FALSE(host->gameLocked);
    EXPECT_TRUE(fx->intro().dead());
    fx->intro().killIntro();
    seconds(0.9);
    EXPECT_TRUE(intro->parent());
    seconds(0.2);
    EXPECT_EQ(intro->parent(), nullptr);
    // The first fade, overwritten by the kill, never completes on a later intro.
    fx->intro().makeIntro(3);
    auto second = fx->intro().intro();
    seconds(2.5);
    // 2.5 s after the new intro starts, the timer of the earlier fade has passed, yet the new clip
    // is still on the engine.
    EXPECT_EQ(second->parent(), host->engine.get());
}

TEST_F(LevelIntroTest, KillWithoutAnIntroDoesNothing) {
    // The lock comes from startLock, not from an intro, so a kill with no intro must leave it
    // held.
    host->startLock(1000, false);
    fx->intro().killIntro();
    EXPECT_TRUE(host->gameLocked);
}

TEST_F(LevelIntroTest, FadeAfterTheEngineIsGoneReachesNothing) {
    fx->intro().makeIntro(1);
    std::weak_ptr<platform::MovieClip> intro = fx->intro().intro();
    // Once the engine is off the stage and fx and host are freed, 5 s of frames leave nothing
    // holding the intro, so the weak pointer expires.
    runtime->stage()->removeChild(host->engine.get());
    fx.reset();
    host.reset();
    seconds(5);
    EXPECT_TRUE(intro.expired());
}

}  // namespace
