// The second world's wall 4 (television, phone, clock), its story scenes and its frame step on
// the virtual clock.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GridCells.h"
#include "LaterWorldKit.h"
#include "platform/sound/SoundMixer.h"
#include "worlds/wereld6_2.h"

namespace worldtest {
namespace {

using Wereld62StoryTest = LaterWorldTest;

TEST_F(Wereld62StoryTest, TelevisionFramesFromTheSaveAreClamped) {
    struct Case {
        double stored;
        int shown;
    } cases[] = {{0, 1}, {-3, 1}, {NAN, 1}, {3, 5}, {4, 5}, {12, 13}, {15, 15}, {99, 31}};
    openAt(2, 34, 2);
    for (const auto& c : cases) {
        // The saved cell is written before each show, because the view build is what reads and
        // clamps it.
        roomtest::grid::write(engine->worldInfoArray(), 34, 1, platform::Value(c.stored));
        show(34);
        EXPECT_EQ(item(11)->currentFrame(), c.shown) << c.stored;
    }
}

TEST_F(Wereld62StoryTest, TelevisionPhoneAndClockChain) {
    openAt(2, 34, 2);
    show(34);
    auto knob = [&] { tap(11, "knop"); };
    knob();
    knob();
    // Two knob taps store 3. The frame moves on to 5 only when the view is next built.
    EXPECT_EQ(worldCell(34, 1), 3);
    show(34);
    EXPECT_EQ(item(11)->currentFrame(), 5) << "3 moves on to 5 at the next view build";
    knob();
    markSounds();
    knob();
    EXPECT_EQ(worldCell(34, 1), 7);
    EXPECT_EQ(played("phoneRing"), 1);

    // The phone rings every 300 frames of a view, in every view.
    show(24);
    // Marking sounds right after the view is shown makes the ring count start with that view. The
    // 300th frame is the first to ring.
    markSounds();
    frames(299);
    EXPECT_EQ(played("phoneRing"), 0);
    frames(1);
    EXPECT_EQ(played("phoneRing"), 1);
    EXPECT_EQ(item(7)->currentFrame(), 2) << "the phone shows its ringing frame";
    release(7);
    // A release while the phone rings plays neither answer sound, and sixty frames later the phone
    // is back on frame 1.
    EXPECT_EQ(played("woosh3") + played("phoneHello"), 0) << "no answer while it rings";
    frames(60);
    EXPECT_EQ(item(7)->currentFrame(), 1) << "back to rest when the ring has ended";

    // Lifting the receiver and hearing the eight lines.
    release(7);
    frames(60);
    for (int line = 2; line <= 9; ++line) release(7);
    EXPECT_EQ(played("phoneTaken"), 1);
    release(7);
    EXPECT_EQ(worldCell(34, 1), 10) << "hanging up moves the television on";
    show(34);
    knob();
    // A knob tap at 10 sets the clock case to state 2, its trembling frame. Four more view builds
    // leave the television held at 15.
    EXPECT_EQ(state(4, 5), 2) << "the woman makes the clock case tremble";
    show(34);
    show(34);
    show(34);
    show(34);
    EXPECT_EQ(item(11)->currentFrame(), 15) << "15 waits for the open case";

    // The clock: 6 and 2 unlock the case at the next build of wall 4.
    show(14);
    // Each tap is followed by 15 frames because a step is refused while a hand still turns. Six
    // taps on "knop1" and two on "knop2" store 6 and 2.
    for (int i = 0; i < 6; ++i) {
        tap(5, "knop1");
        frames(15);
    }
    for (int i = 0; i < 2; ++i) {
        tap(5, "knop2");
        frames(15);
    }
    EXPECT_EQ(worldCell(2, 1), 6);
    EXPECT_EQ(worldCell(2, 2), 2);
    // Building wall 4 with 6 and 2 stored shows the case on frame 3. Releasing it lets the
    // television move on to 16, and eleven knob taps then reach 30.
    show(4);
    EXPECT_EQ(item(5)->currentFrame(), 3);
    release(5);
    show(34);
    EXPECT_EQ(item(11)->currentFrame(), 16);
    for (int i = 0; i < 11; ++i) knob();
    EXPECT_EQ(item(11)->currentFrame(), 30);
    EXPECT_EQ(state(43, 1), 2) << "the window of view 43 lights up";
    show(3);
    EXPECT_TRUE(item(5)->child<platform::DisplayObject>("beam")->visible());
}

TEST_F(Wereld62StoryTest, TelevisionStepsFromThirtyToThirtyOneAndStaysThere) {
    openAt(2, 34, 2);
    // A television stored at 30 steps once to 31 and then stays, both on screen and in the saved
    // cell.
    roomtest::grid::write(engine->worldInfoArray(), 34, 1, platform::Value(30));
    show(34);
    ASSERT_EQ(item(11)->currentFrame(), 30);
    tap(11, "knop");
    EXPECT_EQ(item(11)->currentFrame(), 31);
    EXPECT_EQ(worldCell(34, 1), 31);
    tap(11, "knop");
    EXPECT_EQ(item(11)->currentFrame(), 31) << "the last frame";
    EXPECT_EQ(worldCell(34, 1), 31);
}

TEST_F(Wereld62StoryTest, ClockHandsWrapAndRefuseStepsWhileTurning) {
    openAt(2, 14, 2);
    show(14);
    // A stored 11 wraps to 0 on the next step. A tap at once after it is refused, and after twenty
    // frames the next tap steps to 1.
    roomtest::grid::write(engine->worldInfoArray(), 2, 1, platform::Value(11));
    tap(5, "knop1");
    EXPECT_EQ(worldCell(2, 1), 0);
    tap(5, "knop1");
    EXPECT_EQ(worldCell(2, 1), 0) << "refused while the hand turns";
    frames(20);
    tap(5, "knop1");
    EXPECT_EQ(worldCell(2, 1), 1);
}

TEST_F(Wereld62StoryTest, MissingClockHandsAreTracedAndSkipped) {
    openAt(2, 14, 2);
    show(14);
    auto clock = item(5);
    clock->removeChild(clock->child<platform::DisplayObject>("wijzer1"));
    markSounds();
    // Rebuilding the clock without "wijzer1" writes that name to the trace, and later taps on
    // "knop1" store no step.
    worldAs<worlds::wereld6_2>()->makeClock(clock);
    EXPECT_TRUE(trace->contains("wijzer1"));
    tap(5, "knop1");
    EXPECT_EQ(worldCell(2, 1), 0) << "no hand, no step";
}

TEST_F(Wereld62StoryTest, ClockCaseOnWallFourShowsTheHands) {
    openAt(2, 4, 2);
    roomtest::grid::write(engine->worldInfoArray(), 2, 1, platform::Value(6));
    roomtest::grid::write(engine->worldInfoArray(), 2, 2, platform::Value(2));
    show(4);
    auto hand1 = item(5)->child<platform::DisplayObject>("wijzer1");
    auto hand2 = item(5)->child<platform::DisplayObject>("wijzer2");
    ASSERT_TRUE(hand1 && hand2);
    // With 2 stored for the second hand, that hand is turned to 60 as the case is built.
    EXPECT_EQ(hand2->rotation(), 60);
    EXPECT_FALSE(trace->contains("missing child")) << "the case's set-up finds the hands it turns";
}

TEST_F(Wereld62StoryTest, ClockCaseTremblesAroundItsPlace) {
    openAt(2, 4, 2);
    show(4);
    // Frame 2 is the trembling state. Over 200 frames x must move, yet never stray more than 1
    // from where it started.
    engine->setFrame(item(5), 2);
    const double x = item(5)->x();
    double low = x, high = x;
    for (int i = 0; i < 200; ++i) {
        frames(1);
        low = std::min(low, item(5)->x());
        high = std::max(high, item(5)->x());
    }
    EXPECT_GE(low, x - 1);
    EXPECT_LE(high, x + 1);
    EXPECT_GT(high - low, 0) << "it trembles";
}

TEST_F(Wereld62StoryTest, DetectiveSceneMovesTheStoryOn) {
    openAt(2, 53, 2);
    show(53);
    auto demon = item(1)->child<platform::DisplayObject>("demon");
    EXPECT_EQ(demon->alpha(), 0);
    // The demon starts at alpha 0, and the first release starts its fade. A release sixty frames
    // in changes nothing; one after 200 more frames moves the story to 4 and sets both views'
    // states.
    release(1);
    frames(60);
    release(1);
    EXPECT_EQ(story(), 2) << "a tap during the fade does nothing";
    frames(200);
    release(1);
    EXPECT_EQ(story(), 4);
    EXPECT_EQ(state(43, 1), 3);
    EXPECT_EQ(state(53, 1), 2);
    release(1);
    EXPECT_EQ(settledView(), 53) << "taps during the scene do nothing";
    // Releases during the scene are ignored. After another 5 * 60 frames, a release leads to view
    // 3.
    frames(5 * 60);
    release(1);
    EXPECT_EQ(settledView(), 3);
}

TEST_F(Wereld62StoryTest, DemonEndsTheGameEvenAfterTheViewWasLeft) {
    openAt(2, 42, 10);
    show(42);
    auto lines = item(1)->child<platform::MovieClip>("txt");
    while (lines->currentFrame() < lines->totalFrames()) release(1);
    markSounds();
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 2);
    EXPECT_EQ(played("demon2"), 1);
    show(2);  // the player leaves during the parrot's flight
    // The ending still fires after view 2 is shown, queueing the single screen "9 -1" and one
    // reset.
    frames(5 * 60);
    ASSERT_EQ(doc->screens.size(), 1u);
    EXPECT_EQ(doc->screens[0], "9 -1");
    EXPECT_EQ(counting->resets, 1);
}

TEST_F(Wereld62StoryTest, DemonLinesPlayTheirSounds) {
    openAt(2, 42, 10);
    show(42);
    for (int i = 0; i < 7; ++i) release(1);
    markSounds();
    release(1);
    ASSERT_EQ(item(1)->child<platform::MovieClip>("txt")->currentFrame(), 9);
    std::vector<std::string> heard;
    for (const auto& record : platform::SoundMixer::current().log().records()) heard.push_back(record->name);
    EXPECT_EQ(heard, (std::vector<std::string>{"scary2MC", "demon2MC"}));
}

TEST_F(Wereld62StoryTest, TopWheelStopsWhenTheViewIsLeft) {
    openAt(2, 3, 5);
    show(3);
    auto wheel = item(2);
    auto tooth = wheel->child<platform::DisplayObject>("tand1");
    // The low and high marks start outside the tooth's range, so the first frame sets both. Within
    // 150 frames the tooth's x must span 0 to 25.
    double low = 100, high = -100;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        low = std::min(low, tooth->x());
        high = std::max(high, tooth->x());
    }
    EXPECT_NEAR(low, 0, 1) << "a tooth steps 25 to the left every second";
    EXPECT_NEAR(high, 25, 1) << "and comes back to its place";
    show(4);
    frames(70);
    // Seventy frames after leaving, x is taken and must not change over seventy more. The wheel's
    // "moving" property reads null and the trace holds no error.
    const double x = tooth->x();
    frames(70);
    EXPECT_EQ(tooth->x(), x) << "the steps end with the view";
    EXPECT_TRUE(wheel->get("moving").isNull());
    EXPECT_FALSE(trace->contains("error"));
}

}  // namespace
}  // namespace worldtest
