// The machine of view 3: its buttons, its lamps and brain, and the belt that delivers the dolms.
#include "PuzzleTestKit.h"

namespace worldtest {
namespace {

// Each test builds view 3 of level 1. Item 8 is the machine with its buttons, lamps, brain and
// belt; item 9 is the piece it steers.
class MachineTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        openLevel(1, 3);
    }
    // The two frames and cell 10 of view 3 are written before enter(), so the view's build reads
    // them; the state argument defaults to 0.
    void at(int machine, int piece = 1, int state = 0) {
        engine->setOtherFrame(8, machine, 3);
        engine->setOtherFrame(9, piece, 3);
        setCell(3, 10, state);
        enter(3);
    }
    platform::MovieClipRef button(const char* name) { return part(8, name); }
    platform::MovieClipRef belt() { return part(8, "band"); }
    // Reads a numeric field of the piece; an unset field comes back undefined, which
    // ButtonsNoLongerSteerAPieceInPlace checks directly instead.
    double move(const char* field) { return item(9)->get(field).toNumber(); }
    void press(const char* name) { release(8, button(name)); }
};

TEST_F(MachineTest, OneButtonDownAtATime) {
    at(2);
    press("knopUp");
    EXPECT_EQ(button("knopUp")->currentFrame(), 2);
    EXPECT_EQ(move("moveY"), -1);
    EXPECT_TRUE(played("metalRattle"));
    EXPECT_TRUE(played("slideSound"));

    // Pressing a second button raises the first and clears its axis; only one axis moves at a
    // time.
    press("knopLeft");
    EXPECT_EQ(button("knopUp")->currentFrame(), 1);
    EXPECT_EQ(button("knopLeft")->currentFrame(), 2);
    EXPECT_EQ(move("moveY"), 0);
    EXPECT_EQ(move("moveX"), -1);

    // Marked so the exact comparison below covers only the third press: pressing the same button
    // again raises it and plays slideSound alone.
    markSounds();
    press("knopLeft");
    EXPECT_EQ(button("knopLeft")->currentFrame(), 1);
    EXPECT_EQ(move("moveX"), 0) << "the pressed button again stops the piece";
    EXPECT_EQ(sounds(), std::vector<std::string>{"slideSound"});
}

TEST_F(MachineTest, ThePieceMovesWithTheButtons) {
    at(2, 2);
    const double x = item(9)->x();
    press("knopRight");
    // The world's frame step moves it (the document of these tests does not drive the engine).
    for (int i = 0; i < 10; ++i) {
        frames(1);
        engine->update();
    }
    // Ten updates at one point each after knopRight: the piece ends at x + 10.
    EXPECT_EQ(item(9)->x(), x + 10);
}

TEST_F(MachineTest, ButtonsNoLongerSteerAPieceInPlace) {
    // Machine frame 4 with piece frame 5: the button springs back at once and moveY is never
    // written.
    at(4, 5);
    press("knopDown");
    EXPECT_EQ(button("knopDown")->currentFrame(), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"slideSound"});
    EXPECT_TRUE(item(9)->get("moveY").isUndefined()) << "the piece is not steered";
}

TEST_F(MachineTest, RopeLampsAndBrain) {
    at(1);
    select(22);
    release(8);
    EXPECT_EQ(item(8)->currentFrame(), 2);
    EXPECT_EQ(state(3, 8), 2);
    EXPECT_FALSE(holds(22));

    // With both lamps on frame 2, a release takes the machine from frame 2 to 4; the brain then
    // fades in from alpha 0 and is fully shown after 130 frames.
    part(8, "lamp1")->gotoAndStop(2);
    part(8, "lamp2")->gotoAndStop(2);
    markSounds();
    release(8);
    EXPECT_EQ(item(8)->currentFrame(), 4);
    EXPECT_TRUE(played("beam"));
    EXPECT_EQ(part(8, "brain")->alpha(), 0);
    frames(130);
    EXPECT_EQ(part(8, "brain")->alpha(), 1);

    // A release on the brain leads to view 13, the memory game.
    release(8, part(8, "brain"));
    settle();
    EXPECT_EQ(engine->currentPos(), 13);
}

TEST_F(MachineTest, BeltDeliversTheWhiteDolm) {
    // On machine frame 4, an order in cell 10 of view 3 moves from 2 to 3 on entry. The dolm is
    // handed over only once the belt stands on its last frame; handing it over clears the cell and
    // rewinds the belt.
    at(4, 1, 2);
    EXPECT_EQ(worldCell(3, 10), 3);
    release(8, belt());
    EXPECT_FALSE(holds(1)) << "the belt has not reached its end";
    frames(100);
    EXPECT_EQ(belt()->currentFrame(), belt()->totalFrames());
    release(8, belt());
    EXPECT_TRUE(holds(1));
    EXPECT_FALSE(holds(2));
    EXPECT_EQ(worldCell(3, 10), 0);
    EXPECT_EQ(belt()->currentFrame(), 1);
}

TEST_F(MachineTest, BeltDeliversTheBlackDolm) {
    // The black order, 12, becomes 13 on entry and also plays scary5, sets the piece to frame 5
    // and sets "binnen" to frame 2.
    at(4, 3, 12);
    EXPECT_TRUE(played("scary5"));
    EXPECT_EQ(worldCell(3, 10), 13);
    EXPECT_EQ(item(9)->currentFrame(), 5);
    EXPECT_EQ(part(8, "binnen")->currentFrame(), 2);
    frames(100);
    release(8, belt());
    EXPECT_TRUE(holds(2)) << "the black run delivers the black dolm";
    EXPECT_FALSE(holds(1));
    EXPECT_EQ(worldCell(3, 10), 0);
}

TEST_F(MachineTest, ADeliveredDolmWaitsAtTheEndOfTheBelt) {
    struct Case {
        int state, dolm;
    } cases[] = {{3, 1}, {13, 2}};
    for (const auto& c : cases) {
        at(4, 6, c.state);
        EXPECT_FALSE(played("scary5"));
        EXPECT_EQ(belt()->currentFrame(), belt()->totalFrames());
        EXPECT_EQ(worldCell(3, 10), c.state);
        release(8, belt());
        EXPECT_TRUE(holds(c.dolm)) << c.state;
    }
}

TEST_F(MachineTest, IdleBuildsAndTheDarkEnding) {
    at(4, 5, 0);
    EXPECT_EQ(item(9)->currentFrame(), 6) << "after the black dolm the piece rests";
    setStory(10);
    at(4, 6, 0);
    EXPECT_EQ(item(8)->currentFrame(), 10);
    // Once setStory(10) is called, the machine shows frame 10 whatever frame it was stored on.
    at(10, 6, 0);
    EXPECT_EQ(item(8)->currentFrame(), 10);
}

}  // namespace
}  // namespace worldtest
