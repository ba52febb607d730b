// The mould of view 31, the turning wheels of view 2 and the teeth puzzle of view 24.
#include "PuzzleTestKit.h"
#include "tween/Tween.h"

namespace worldtest {
namespace {

// Uses the puzzle kit unchanged; each test opens its own level and view.
class MouldTest : public PuzzleTest {};

// Each case gives the mould's frame before the release, the selected item (-1 for none), whether
// the finger is on the "klep" part, the frame after, the one sound expected besides strip sounds
// (null for silence) and the item handed out (0 for none). For example, {5, -1, false, 2,
// "woosh1", 10} means that on frame 5 a release anywhere returns the mould to frame 2, plays
// woosh1 and gives item 10.
TEST_F(MouldTest, RulesByFrame) {
    struct Case {
        int frame, selected;
        bool onFlap;
        int after;
        const char* sound;
        int gives;
    } cases[] = {
        {1, 9, false, 2, "woosh2", 0},  // liquid gold on the closed mould only opens it
        {2, 9, false, 3, "woosh1", 0}, {2, -1, true, 1, "woosh3", 0},  {2, -1, false, 2, nullptr, 0},
        {3, -1, false, 3, nullptr, 0},  // beside the flap: nothing
        {3, -1, true, 4, "woosh4", 0}, {4, -1, false, 5, "woosh2", 0}, {5, -1, false, 2, "woosh1", 10},
    };
    openLevel(1, 31);
    for (const auto& c : cases) {
        engine->setOtherFrame(1, c.frame, 31);
        enter(31);
        if (c.selected > 0) select(c.selected);
        markSounds();
        // Off the flap, release() puts the finger on the item's own origin.
        release(1, c.onFlap ? platform::DisplayObjectRef(part(1, "klep")) : nullptr);
        EXPECT_EQ(item(1)->currentFrame(), c.after) << c.frame << " " << c.selected;
        EXPECT_EQ(state(31, 1), c.after);
        // An item handed to the strip sounds the strip's own "ting" or "tong" as well.
        auto heard = sounds();
        // std::erase_if returns how many names it removed, so the strip sounds are counted and
        // taken out in one step before `heard` is compared.
        const auto stripSounds =
            std::erase_if(heard, [](const std::string& s) { return s == "ting" || s == "tong"; });
        EXPECT_EQ(stripSounds, c.gives ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(heard, std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(heard.empty());
        }
        if (c.selected > 0) {
            // The gold is kept unless the mould reaches frame 3: in the {1, 9} case it only opens
            // the mould and stays held, while in the {2, 9} case it is used.
            EXPECT_EQ(holds(c.selected), c.after != 3) << "the gold is used when it fills";
        }
        if (c.gives) {
            EXPECT_TRUE(holds(c.gives));
        }
        engine->useItem();
    }
}

class MouldWheelsTest : public PuzzleTest {
protected:
    // Tooth i of a wheel is the part "tand<i>" of the wheel item.
    platform::MovieClipRef tooth(int wheel, int i) { return part(wheel, "tand" + std::to_string(i)); }
};

TEST_F(MouldWheelsTest, PlacedAndScaledButStillBeforeStepFour) {
    openLevel(1, 2);
    setStory(3);
    enter(2);
    ASSERT_EQ(item(2)->currentFrame(), 3);
    world()->makeTopWheel(item(2));
    // Indexed by tooth number, so entry 0 is never read. The teeth lie 25 points apart: tooth 1 at
    // x 0 with scale 0.25, tooth 5 at x 100 with scale 1, tooth 8 at x 175 with scale 0.25.
    const double scales[] = {0, 0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25, 0};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_DOUBLE_EQ(tooth(2, i)->x(), 25 * (i - 1)) << i;
        EXPECT_DOUBLE_EQ(tooth(2, i)->scaleX(), scales[i]) << i;
        EXPECT_EQ(tooth(2, i)->get("num").toNumber(), i);
    }
    frames(60);
    EXPECT_DOUBLE_EQ(tooth(2, 1)->x(), 0) << "frame 3 does not turn";
}

TEST_F(MouldWheelsTest, TeethSlideOnePlaceEverySecondFromStepFour) {
    openLevel(1, 2);
    setStory(5);
    enter(2);
    ASSERT_EQ(item(2)->currentFrame(), 5);
    auto first = tooth(2, 1);
    auto middle = tooth(5, 4);
    // At story 5 the teeth move. Tooth 1 starts from scale 0.25 and half a second later is
    // expected near x 12.5 and scale 0.125, within 2 and 0.03.
    EXPECT_EQ(first->get("startScale").toNumber(), 0.25);
    // enter() ran half a second: the tooth is half way to the next place.
    EXPECT_NEAR(first->x(), 12.5, 2);
    EXPECT_NEAR(first->scaleX(), 0.125, 0.03);
    frames(60);
    EXPECT_NEAR(first->x(), 12.5, 2) << "it jumped back and slides again";
    EXPECT_NEAR(middle->scaleX(), 0.875, 0.05);
    auto wheel = item(2);
    // After the view changes to 3, tooth 1 moves less than one 25-point place over 120 frames and
    // has no tween left.
    show(3);
    const double x = first->x();
    frames(120);
    EXPECT_NEAR(first->x(), x, 25) << "the last step ends, no new one starts once the world is gone";
    EXPECT_TRUE(tween::Tween::getTweensOf(first).empty());
}

// The teeth are the parts "t<n>" of item 1. Frame 1 is up, frame 2 is pressed and frame 3 is
// locked.
class MouldTeethTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        openLevel(1, 24);
        enter(24);
    }
    platform::MovieClipRef t(int n) { return part(1, "t" + std::to_string(n)); }
    void press(int n) { release(1, t(n)); }
    int frame(int n) { return t(n)->currentFrame(); }
};

TEST_F(MouldTeethTest, AtMostTwoPressedPerRow) {
    // After pressing teeth 1, 2 and 3, only the last two stay on frame 2; tooth 1 is back on frame
    // 1.
    press(1);
    press(2);
    press(3);
    EXPECT_EQ(frame(1), 1);
    EXPECT_EQ(frame(2), 2);
    EXPECT_EQ(frame(3), 2);
    EXPECT_TRUE(played("tokWood1"));
}

TEST_F(MouldTeethTest, ReleasingALowerToothOnlyLeavesTheLowerList) {
    press(15);
    // A second press on tooth 15 lifts it with tokWood2, and that frees its place: 13 and 16 can
    // then both be pressed.
    press(15);
    EXPECT_EQ(frame(15), 1);
    EXPECT_TRUE(played("tokWood2"));
    press(13);
    press(16);
    EXPECT_EQ(frame(13), 2);
    EXPECT_EQ(frame(16), 2);
}

TEST_F(MouldTeethTest, EqualRowsLock) {
    struct Case {
        std::vector<int> presses;
    } cases[] = {{{2, 11, 12}}, {{14, 8, 4}}};
    for (const auto& c : cases) {
        // show(24) rebuilds the view for each case, and 30 frames pass the fade. Three matching
        // presses lock all three teeth on frame 3, play woosh4 and tokWood3, and start a tween on
        // the first.
        show(24);
        frames(30);
        markSounds();
        for (int n : c.presses) press(n);
        for (int n : c.presses) EXPECT_EQ(frame(n), 3) << n;
        EXPECT_TRUE(played("woosh4"));
        EXPECT_TRUE(played("tokWood3"));
        EXPECT_FALSE(tween::Tween::getTweensOf(t(c.presses[0])).empty()) << "a locked tooth wobbles";
    }
}

TEST_F(MouldTeethTest, CheckButtonResetsOrSolves) {
    press(1);
    press(10);
    // Tooth 10 is the check button: without a solution, settle() shows the view rebuilt with tooth
    // 1 up again.
    settle();
    EXPECT_EQ(frame(1), 1) << "the view was built again";

    for (int n = 0; n <= 20; ++n)
        if (n != 10 && t(n)) t(n)->gotoAndStop(3);
    press(5);  // locked teeth count from the next release on
    press(10);
    // Every other tooth locked, then tooth 10: the puzzle is solved, frame 3 is stored and item 8
    // is given; later presses play nothing.
    EXPECT_EQ(item(1)->currentFrame(), 3);
    EXPECT_EQ(state(24, 1), 3);
    EXPECT_TRUE(holds(8));
    markSounds();
    press(10);
    EXPECT_TRUE(sounds().empty()) << "solved dentures do nothing";
}

}  // namespace
}  // namespace worldtest
