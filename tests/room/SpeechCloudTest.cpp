/*
 * Checks the room's speech cloud: where it is placed and how it is sized, its fade-in, hold and
 * fade-out timing, replacement by a newer cloud, early closing, removal at a view build, and that
 * pending fades reach nothing once the engine is gone. Every case runs simulated time through
 * seconds() from the RoomFxTest fixture and reads the cloud back through txtWolk(), which keeps
 * its reference even after the clip leaves the engine.
 */
#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;
using SpeechCloudTest = RoomFxTest;

TEST_F(SpeechCloudTest, CloudIsSizedToItsTextAndSitsUnderTheBlackLayer) {
    // The black layer's index and the layer just beneath it are taken before the cloud exists. The
    // last two checks then show the cloud went in directly under black, which pushes that older
    // layer up by one.
    const int blackBefore = host->engine->getChildIndex(host->black.get());
    const auto layerUnderBlack = host->engine->getChildAt(blackBefore - 1);
    fx->cloud().makeTxt("locked", 200, 40);
    auto cloud = fx->cloud().txtWolk();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->parent(), host->engine.get());
    EXPECT_EQ(cloud->x(), 200);
    EXPECT_EQ(cloud->y(), 40);
    EXPECT_EQ(cloud->alpha(), 0);
    EXPECT_EQ(cloud->currentFrame(), 1);
    ASSERT_TRUE(cloud->textField());
    EXPECT_EQ(cloud->textField()->text(), "locked");
    // The backing must be exactly twice the measured text width. A zero width would pass this
    // check too, so the next line asks for a positive width.
    EXPECT_NEAR(cloud->back()->width(), 2 * cloud->textField()->textWidth(), 1e-9);
    EXPECT_GT(cloud->textField()->textWidth(), 0);
    EXPECT_EQ(host->engine->getChildIndex(cloud.get()), blackBefore - 1);
    EXPECT_EQ(host->engine->getChildAt(blackBefore), layerUnderBlack);
}

TEST_F(SpeechCloudTest, FadesInStaysAndIsTakenOffAfterItsTime) {
    fx->cloud().makeTxt("too hot!");
    auto cloud = fx->cloud().txtWolk();
    // The times add up as follows: full alpha by 0.55 s, still full and attached at 1.95 s, fading
    // at 2.25 s and off the engine by 2.55 s.
    seconds(0.55);
    EXPECT_DOUBLE_EQ(cloud->alpha(), 1);
    seconds(1.4);
    EXPECT_DOUBLE_EQ(cloud->alpha(), 1);
    EXPECT_TRUE(cloud->parent());
    seconds(0.3);
    EXPECT_LT(cloud->alpha(), 1);
    seconds(0.3);
    EXPECT_EQ(cloud->parent(), nullptr);
    EXPECT_EQ(fx->cloud().txtWolk(), cloud) << "the reference stays until the next cloud";
}

TEST_F(SpeechCloudTest, NewCloudReplacesTheOldOneAtOnce) {
    fx->cloud().makeTxt("locked");
    auto first = fx->cloud().txtWolk();
    seconds(1);
    fx->cloud().makeTxt("too hot!");
    auto second = fx->cloud().txtWolk();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), host->engine.get());
    // The second cloud's clock starts when it is made, not with the first one. It is still up 2.45
    // s after its creation and gone by 2.55 s.
    seconds(2.45);
    EXPECT_TRUE(second->parent());
    seconds(0.1);
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(SpeechCloudTest, LongCloudShowsItsFrameAndStays) {
    // The fourth argument shows frame 3 here and keeps the cloud at full alpha past 3.9 s. It is
    // off the engine by 4.6 s.
    fx->cloud().makeTxt("a long story", 380, 30, 4);
    auto cloud = fx->cloud().txtWolk();
    EXPECT_EQ(cloud->currentFrame(), 3);
    seconds(3.9);
    EXPECT_DOUBLE_EQ(cloud->alpha(), 1);
    seconds(0.7);
    EXPECT_EQ(cloud->parent(), nullptr);
}

TEST_F(SpeechCloudTest, CloseFadesOutNowAndDeleteOfARemovedCloudDoesNothing) {
    fx->cloud().makeTxt("x");
    auto cloud = fx->cloud().txtWolk();
    seconds(0.6);
    // With true as its second argument, the cloud fades out at once: it is off the engine within
    // 0.55 s, long before its usual time.
    fx->cloud().openTxtWolk(cloud, true);
    seconds(0.55);
    EXPECT_EQ(cloud->parent(), nullptr);
    // Deleting a cloud that is already off its parent, or a null one, must return without effect.
    room::SpeechCloud::deleteTxtWolk(cloud);
    room::SpeechCloud::deleteTxtWolk(nullptr);
}

TEST_F(SpeechCloudTest, ViewBuildTakesTheCloudOff) {
    fx->cloud().makeTxt("x");
    auto cloud = fx->cloud().txtWolk();
    fx->cloud().takeOff();
    EXPECT_EQ(cloud->parent(), nullptr);
    EXPECT_EQ(fx->cloud().txtWolk(), nullptr);
    // Simulated time runs on after the take-off, so any fade still pending has to find nothing to
    // act on.
    seconds(3);
}

TEST_F(SpeechCloudTest, FadesAfterTheEngineIsGoneReachNothing) {
    fx->cloud().makeTxt("x");
    std::weak_ptr<room::txtWolkMC> cloud = fx->cloud().txtWolk();
    std::weak_ptr<platform::MovieClip> engine = host->engine;
    // Weak pointers keep the test from holding the engine or the cloud alive. Once the engine
    // leaves the stage and fx and host are reset, only the pending fades could still keep the
    // cloud.
    runtime->stage()->removeChild(host->engine.get());
    fx.reset();
    host.reset();
    EXPECT_TRUE(engine.expired());
    seconds(3);
    EXPECT_TRUE(cloud.expired());
}
