// The kitchen range of view 11: fire boxes with their drawers, the oven and the cooking plate.
#include "PuzzleTestKit.h"

namespace worldtest {
namespace {

class FireTest : public PuzzleTest {
protected:
    // Enters view 11 for each test. Items 1 and 2 are fire boxes whose bovenLa part is the drawer,
    // item 3 is the oven and item 4 is the cooking plate.
    void SetUp() override {
        PuzzleTest::SetUp();
        enter(11);
    }
    platform::MovieClipRef drawer(int box) { return part(box, "bovenLa"); }
    bool drawerOpen(int box) {
        auto d = drawer(box);
        // A drawer counts as open once its y is past the startY it stores; a box without the part
        // counts as closed.
        return d && d->y() > d->get("startY").toNumber();
    }
    // Opens a box's drawer and lets it slide out.
    void openDrawer(int box) {
        // The ASSERT ends only this helper. Marking sounds afterwards keeps the opening creak out
        // of what the test checks next.
        release(box);
        frames(60);
        ASSERT_TRUE(drawerOpen(box));
        markSounds();
    }
    void setFrame(int n, int frame) { engine->setFrame(item(n), frame); }
};

TEST_F(FireTest, ClosedDrawerOnlyOpensAndTheOtherClosesFirst) {
    // With wood (item 55) selected, a press on closed box 1 only creaks it open and keeps the
    // wood. Opening box 2 then closes box 1 first, so two creaks play.
    select(55);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 1) << "wood is not laid in a closed box";
    EXPECT_TRUE(holds(55));
    EXPECT_TRUE(played("creak"));
    frames(60);
    EXPECT_TRUE(drawerOpen(1));

    markSounds();
    release(2);
    frames(60);
    EXPECT_FALSE(drawerOpen(1)) << "only one drawer open at a time";
    EXPECT_TRUE(drawerOpen(2));
    const auto s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), "creak"), 2) << "the other box closes with its own sounds";
}

TEST_F(FireTest, FireBoxOneRules) {
    struct Case {
        int frame, selected, frame1, frame2;
        bool used;
        const char* sound;
    } cases[] = {
        {1, 55, 2, 1, true, "tokWood3"}, {4, 55, 5, 1, true, "tokWood2"}, {2, 54, 3, 1, false, "matches"},
        {5, 54, 6, 3, false, "matches"}, {1, 8, 4, 1, true, nullptr},     {2, 8, 5, 1, true, nullptr},
        {3, 8, 6, 3, true, nullptr},
    };
    // With box 1's drawer open, wood turns frame 1 into 2 and 4 into 5. Matches (item 54) turn 2
    // into 3 and 5 into 6 and are kept. Item 8 adds 3 to frames 1 to 3. Whenever box 1 reaches 6,
    // box 2 goes to 3, and the drawer part always shows the box's frame.
    for (const auto& c : cases) {
        show(11);
        setFrame(1, c.frame);
        setFrame(2, 1);
        openDrawer(1);
        select(c.selected);
        release(1);
        EXPECT_EQ(item(1)->currentFrame(), c.frame1) << c.frame << " " << c.selected;
        EXPECT_EQ(state(11, 1), c.frame1);
        EXPECT_EQ(item(2)->currentFrame(), c.frame2);
        EXPECT_EQ(drawer(1)->currentFrame(), c.frame1) << "the drawer follows";
        EXPECT_EQ(holds(c.selected), !c.used) << c.frame << " " << c.selected;
        if (c.sound) {
            EXPECT_TRUE(played(c.sound)) << c.sound;
        }
        EXPECT_FALSE(played("creak")) << "a rule leaves the drawer where it is";
        EXPECT_TRUE(drawerOpen(1));
        engine->useItem();
    }
}

TEST_F(FireTest, MeltedToothGoesBackToBurningAndBoxTwoGivesTheGold) {
    // A press on box 1 at frame 6 takes it back to 3 and opens its drawer. Once box 2 at frame 3
    // is opened, a press on it gives the gold (item 9) and resets it to 1.
    setFrame(1, 6);
    setFrame(2, 3);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 3);
    frames(60);
    release(2);  // closes box 1, opens box 2
    frames(60);
    ASSERT_TRUE(drawerOpen(2));
    EXPECT_FALSE(holds(9));
    release(2);
    EXPECT_EQ(item(2)->currentFrame(), 1);
    EXPECT_EQ(state(11, 2), 1);
    EXPECT_TRUE(holds(9));
}

TEST_F(FireTest, ClosedBoxTwoWithGoldOnlyOpens) {
    setFrame(2, 3);
    release(2);
    EXPECT_EQ(item(2)->currentFrame(), 3);
    EXPECT_FALSE(holds(9));
}

TEST_F(FireTest, BurningBoxHeatsThePan) {
    struct Case {
        int box, plate, heated;
    } cases[] = {{3, 1, 4}, {3, 5, 6}, {2, 1, 1}, {3, 2, 2}};
    // A press on box 1 at frame 3 heats plate frame 1 to 4 and 5 to 6 with bubbling. A box at 2,
    // or a plate at 2, leaves the plate as it is.
    for (const auto& c : cases) {
        setFrame(1, c.box);
        setFrame(4, c.plate);
        markSounds();
        release(1);
        EXPECT_EQ(item(4)->currentFrame(), c.heated) << c.box << " " << c.plate;
        EXPECT_EQ(played("waterBubbles"), c.heated != c.plate);
    }
}

TEST_F(FireTest, OvenGrillsWhenTheDoorOpens) {
    // Opening the oven plays tokWood3. Fish 15 in the open oven sets cell 10 of view 11 to 2 with
    // a sizzle. Closing and reopening the door grills the fish to 3, with the light off since box
    // 1 has no fire. A press then plays matches and keeps the door open, and the glove takes out
    // item 25, clearing the cell.
    auto oven = item(3);
    release(3);
    EXPECT_EQ(oven->currentFrame(), 2);
    EXPECT_TRUE(played("tokWood3"));

    markSounds();
    select(15);
    release(3);
    EXPECT_EQ(worldCell(11, 10), 2);
    EXPECT_FALSE(holds(15));
    EXPECT_EQ(part(3, "food")->currentFrame(), 2);
    EXPECT_TRUE(played("sizzle"));

    release(3);  // door closed
    EXPECT_EQ(oven->currentFrame(), 1);
    markSounds();
    release(3);  // door opened: grilled
    EXPECT_EQ(worldCell(11, 10), 3);
    EXPECT_EQ(part(3, "food")->currentFrame(), 3);
    EXPECT_FALSE(played("sizzle"));
    EXPECT_FALSE(part(3, "light")->visible()) << "no fire";

    release(3);
    EXPECT_EQ(oven->currentFrame(), 2) << "too hot: the door stays open";
    EXPECT_TRUE(played("matches"));
    select(21);
    release(3);
    EXPECT_TRUE(holds(25));
    EXPECT_EQ(worldCell(11, 10), 0);
    EXPECT_TRUE(holds(21)) << "the glove is kept";
}

TEST_F(FireTest, GrilledFishIsNotPutBackAndTheLightShowsTheFire) {
    // With box 1 burning at 3 the oven light shows, and item 63 is refused.
    setFrame(1, 3);
    release(3);
    EXPECT_TRUE(part(3, "light")->visible());
    select(63);
    release(3);
    EXPECT_EQ(item(3)->currentFrame(), 2);
    EXPECT_TRUE(holds(63));
}

TEST_F(FireTest, PlateTakesAndGivesBackPans) {
    struct Case {
        int fire, selected, frame;
    } cases[] = {{1, 56, 2}, {1, 57, 1}, {3, 57, 4}, {1, 77, 1}, {6, 58, 6}, {1, 78, 5}};
    // From the empty plate at 3, each selected pan or dish sets its own frame, and item 8 of view
    // 1 mirrors it. Item 57 gives 1 when box 1 is at 1 and 4 when it burns at 3.
    for (const auto& c : cases) {
        setFrame(1, c.fire);
        setFrame(4, 3);
        select(c.selected);
        release(4);
        EXPECT_EQ(item(4)->currentFrame(), c.frame) << c.fire << " " << c.selected;
        EXPECT_FALSE(holds(c.selected));
        EXPECT_EQ(state(1, 8), c.frame) << "view 1 shows the plate too";
    }
    // The item handed back for each plate frame, indexed by frame; 0 fills frames 0 and 3, which
    // hold no pan.
    const int back[] = {0, 57, 56, 0, 77, 58, 78};
    for (int frame : {1, 2, 4, 5, 6}) {
        setFrame(4, frame);
        release(4);
        EXPECT_EQ(item(4)->currentFrame(), 3);
        EXPECT_TRUE(holds(back[frame])) << frame;
        EXPECT_EQ(state(1, 8), 3);
    }
    markSounds();
    release(4);
    EXPECT_EQ(item(4)->currentFrame(), 3) << "an empty plate without a pan does nothing";
}

TEST_F(FireTest, ColdPanHeatsOnTheNextFireBoxClick) {
    // A cold pan at frame 1 turns into the hot frame 4 on the next press of a burning box 1, and
    // taking it from the plate gives item 77.
    setFrame(4, 3);
    select(57);
    release(4);
    EXPECT_EQ(item(4)->currentFrame(), 1);
    setFrame(1, 3);
    release(1);
    EXPECT_EQ(item(4)->currentFrame(), 4);
    release(4);
    EXPECT_TRUE(holds(77));
    EXPECT_EQ(state(1, 8), 3);
}

}  // namespace
}  // namespace worldtest
