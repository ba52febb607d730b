// The box bed of views 4 and 14 and the old woman in it.
#include "PuzzleTestKit.h"
#include "tween/Tween.h"

namespace worldtest {
namespace {

// Fixture for the bed of level 1. Item 1 is the bed, with the woman and her speech bubble as named
// parts. Cells of view 14 are read as rows; the tests show rows 1 to 3 store the woman's frame and
// the frames of her two hands.
class BedTest : public PuzzleTest {
protected:
    platform::MovieClipRef bed() { return item(1); }
    platform::MovieClipRef woman() { return part(1, "vrouw"); }
    platform::MovieClipRef bubble() { return part(1, "praatWolk"); }
    double row(int i) { return worldCell(14, i); }
    void setRow(int i, double v) { setCell(14, i, v); }
    // The close-up with the bed at a frame and the woman's hands as saved.
    void closeUp(int frame, int hand1 = 0, int hand2 = 0) {
        // The rows and the bed's frame in view 14 are set before enter, so the view is built from
        // them.
        openLevel(1, 14);
        setRow(2, hand1);
        setRow(3, hand2);
        engine->setOtherFrame(1, frame, 14);
        enter(14);
        // An ASSERT in a void helper only returns from the helper; the calling test goes on.
        ASSERT_EQ(bed()->currentFrame(), frame);
    }
    // A point on the woman away from her face and hands.
    void pressWoman() { release(1, woman(), 25, 25); }
};

// The first press rattles the locked bed. The key, item 71, is spent to unlock it and sets row 20
// to 2. Only a later press opens it to frame 2, which views 4 and 14 both store.
TEST_F(BedTest, TheKeyUnlocksTheNextPressOpens) {
    openLevel(1, 4);
    enter(4);
    release(1);
    EXPECT_TRUE(played("lockedDoor"));
    EXPECT_EQ(bed()->currentFrame(), 1);

    markSounds();
    select(71);
    release(1);
    EXPECT_TRUE(played("unlockDoor"));
    EXPECT_FALSE(holds(71));
    EXPECT_EQ(row(20), 2);
    EXPECT_EQ(bed()->currentFrame(), 1) << "the key only unlocks";

    markSounds();
    release(1);
    EXPECT_TRUE(played("tokWood2"));
    EXPECT_EQ(bed()->currentFrame(), 2);
    EXPECT_EQ(state(4, 1), 2);
    EXPECT_EQ(state(14, 1), 2) << "both views store the bed's frame";
}

TEST_F(BedTest, DoorsOnTheWall) {
    struct Case {
        int frame;
        const char* door;
        int after;
        const char* sound;
        bool zooms;
    } cases[] = {
        {2, "vlak1", 1, "tokWood1", false},
        {2, "vlak2", 1, "tokWood3", false},
        {5, "vlak1", 5, nullptr, false},
        {5, nullptr, 5, nullptr, true},
    };
    for (const auto& c : cases) {
        // Removes the previous case's engine, if any, so each case starts from a freshly opened
        // level.
        if (engine) engine->remove();
        openLevel(1, 4);
        engine->setOtherFrame(1, c.frame, 4);
        enter(4);
        // A null door means the case presses the bed itself.
        release(1, c.door ? platform::DisplayObjectRef(part(1, c.door)) : nullptr);
        // At frame 2 either wall door closes the bed back to 1 with its own sound. At frame 5 the
        // door does nothing, and a press on the bed zooms to view 14.
        EXPECT_EQ(bed()->currentFrame(), c.after) << c.frame << " " << (c.door ? c.door : "bed");
        if (c.sound) {
            EXPECT_TRUE(played(c.sound));
        }
        settle();
        EXPECT_EQ(engine->currentPos(), c.zooms ? 14 : 4);
    }
}

TEST_F(BedTest, WithoutNeedleAndWoolSheTalksWithoutABubble) {
    // With both hands at 0 she only talks: a voice plays, the bubble stays at frame 1, and the
    // moving flag blocks presses until about 65 frames later.
    closeUp(2);
    pressWoman();
    EXPECT_TRUE(played("old_woman") || played("old_woman2"));
    EXPECT_EQ(bubble()->currentFrame(), 1);
    EXPECT_TRUE(bed()->get("moving").toBoolean());
    markSounds();
    pressWoman();
    EXPECT_TRUE(sounds().empty()) << "a talk blocks her for a second";
    frames(65);
    EXPECT_FALSE(bed()->get("moving").toBoolean());
}

TEST_F(BedTest, NeedleWoolAndScissors) {
    closeUp(2);
    // Item 52 sets both hand rows to 2 and is spent. Item 6 then moves hand 2 to 3. The scissors
    // give item 5, set her frame to 2, and work only once.
    select(52);
    pressWoman();
    EXPECT_EQ(row(2), 2);
    EXPECT_EQ(row(3), 2);
    EXPECT_EQ(part(1, "vrouw.hand1")->currentFrame(), 2);
    EXPECT_FALSE(holds(52));

    select(6);
    pressWoman();
    EXPECT_EQ(row(3), 3);
    EXPECT_EQ(part(1, "vrouw.hand2")->currentFrame(), 3);

    select(51);
    markSounds();
    pressWoman();
    EXPECT_TRUE(played("scissors"));
    EXPECT_TRUE(holds(5));
    EXPECT_TRUE(holds(51)) << "the scissors are kept";
    EXPECT_EQ(row(1), 2);
    EXPECT_EQ(woman()->currentFrame(), 2);
    markSounds();
    pressWoman();
    EXPECT_FALSE(played("scissors")) << "her hair is cut once";
}

TEST_F(BedTest, FeedingChewingKnittingAndTheGlove) {
    // With the hands at 2 and 3 she asks for milk through bubble frame 3. Item 78 while the bubble
    // is open feeds her, moving the bed and hand 2 to 4. Later presses chew (hand back to 3), then
    // knit until a bing between 120 and 135 frames later, then give the glove, item 21.
    closeUp(2, 2, 3);
    pressWoman();
    ASSERT_EQ(bubble()->currentFrame(), 3) << "she asks for the hot milk";
    // Waits out the talk so the next press is not blocked.
    frames(65);

    select(78);
    pressWoman();
    EXPECT_EQ(bed()->currentFrame(), 4);
    EXPECT_EQ(state(4, 1), 4);
    EXPECT_EQ(row(3), 4);
    EXPECT_EQ(part(1, "vrouw.hand2")->currentFrame(), 4);
    EXPECT_FALSE(holds(78));
    frames(40);
    EXPECT_LE(bubble()->scaleX(), 0) << "the bubble closes";

    markSounds();
    pressWoman();
    EXPECT_TRUE(played("chewing"));
    EXPECT_EQ(row(3), 3);

    markSounds();
    pressWoman();
    EXPECT_TRUE(played("breien"));
    frames(120);
    EXPECT_FALSE(played("bing"));
    frames(15);
    EXPECT_TRUE(played("bing"));
    EXPECT_EQ(bed()->currentFrame(), 5);
    EXPECT_EQ(state(14, 1), 5);
    EXPECT_EQ(row(3), 5);
    EXPECT_EQ(part(1, "vrouw.hand2")->currentFrame(), 5);

    pressWoman();
    EXPECT_TRUE(holds(21));
    EXPECT_EQ(row(3), 3);
    EXPECT_EQ(part(1, "vrouw.hand2")->currentFrame(), 3);
    pressWoman();
    EXPECT_EQ(bubble()->currentFrame(), 4) << "next she asks for the duck";
}

TEST_F(BedTest, KnittingEndsEvenWhenAnotherTweenStartsOnTheBed) {
    closeUp(4, 2, 3);
    pressWoman();
    ASSERT_TRUE(played("breien"));
    frames(30);
    // The press and spring-back of the bed while she knits, and any tween of the bed with the
    // default overwrite, leave her timer alone.
    engine->hitItem(1, bed(), false);
    engine->hitItem(1, bed(), true);
    tween::Tween::to(bed(), 0.3, {{"scaleX", 1.05}});
    // 30 plus 120 frames is past the 135 that a whole knitting takes in the test above.
    frames(120);
    EXPECT_TRUE(played("bing"));
    EXPECT_EQ(bed()->currentFrame(), 5);
    EXPECT_FALSE(bed()->get("moving").toBoolean());
}

TEST_F(BedTest, TalkingEndsEvenWhenAnotherTweenStartsOnTheBed) {
    // A tween started 10 frames into a talk must not leave moving set; 70 frames cover the roughly
    // 65 a talk takes.
    closeUp(2);
    pressWoman();
    frames(10);
    tween::Tween::to(bed(), 0.3, {{"scaleX", 1.05}});
    frames(60);
    EXPECT_FALSE(bed()->get("moving").toBoolean());
}

TEST_F(BedTest, LeavingDuringAKnittingLosesIt) {
    // Showing view 4 mid-knit drops it: no bing even after 150 frames, the bed stays at 6 and hand
    // 2 is back at 3.
    closeUp(6, 2, 3);
    pressWoman();
    frames(30);
    show(4);
    frames(150);
    EXPECT_FALSE(played("bing"));
    EXPECT_EQ(state(14, 1), 6);
    EXPECT_EQ(row(3), 3);
    show(14);
    markSounds();
    pressWoman();
    EXPECT_TRUE(played("breien")) << "she can knit again";
}

TEST_F(BedTest, DishesOnlyWhileTheBubbleIsOpen) {
    // While the bubble is closed, holding 78 makes the press a talk, which opens bubble 3 and
    // keeps the dish. Pressing the bubble shrinks it, and the next press talks again instead of
    // feeding.
    closeUp(2, 2, 3);
    select(78);
    pressWoman();
    EXPECT_EQ(bed()->currentFrame(), 2) << "the bubble is closed: she talks instead";
    EXPECT_TRUE(holds(78));
    EXPECT_EQ(bubble()->currentFrame(), 3);
    frames(65);
    release(1, bubble());
    frames(40);
    EXPECT_LE(bubble()->scaleX(), 0);
    pressWoman();  // the shrunk bubble goes back to frame 1, then she talks again
    EXPECT_EQ(bed()->currentFrame(), 2);
    EXPECT_TRUE(holds(78));
}

TEST_F(BedTest, TheMouthOpensUntilTheTeethAreSolved) {
    // A first press on the face opens the mouth to frame 2; a second press zooms to view 24. Once
    // item 1 of view 24 is at frame 3, the face back in view 14 stays at frame 1.
    closeUp(2);
    auto face = part(1, "vrouw.gezicht");
    release(1, face);
    EXPECT_EQ(face->currentFrame(), 2);
    release(1, face);
    settle();
    EXPECT_EQ(engine->currentPos(), 24);

    engine->setOtherFrame(1, 3, 24);
    show(14);
    frames(30);
    face = part(1, "vrouw.gezicht");
    release(1, face);
    EXPECT_EQ(face->currentFrame(), 1);
}

TEST_F(BedTest, DarkEndingAndSavedHands) {
    // Rows set before entering show as the woman at 2 and the hands at 2 and 7. Story 10 turns her
    // to frame 20, and with the bed at 20 a press plays nothing.
    openLevel(1, 14);
    setRow(1, 2);
    setRow(2, 2);
    setRow(3, 7);
    engine->setOtherFrame(1, 7, 14);
    enter(14);
    EXPECT_EQ(woman()->currentFrame(), 2);
    EXPECT_EQ(part(1, "vrouw.hand1")->currentFrame(), 2);
    EXPECT_EQ(part(1, "vrouw.hand2")->currentFrame(), 7);
    setStory(10);
    show(14);
    EXPECT_EQ(woman()->currentFrame(), 20);
    markSounds();
    engine->setOtherFrame(1, 20, 14);
    show(14);
    pressWoman();
    EXPECT_TRUE(sounds().empty()) << "from frame 20 on the bed does nothing";
}

TEST_F(BedTest, OnePressDoesOneThing) {
    // In the close-up, pressing the woman with the key selected unlocks the bed and neither talks
    // nor sets moving.
    openLevel(1, 14);
    enter(14);
    select(71);
    pressWoman();
    EXPECT_TRUE(played("unlockDoor"));
    EXPECT_FALSE(played("old_woman") || played("old_woman2")) << "unlocking is all this press does";
    EXPECT_FALSE(bed()->get("moving").toBoolean());
}

}  // namespace
}  // namespace worldtest
