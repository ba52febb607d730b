// The second world: its set-up by story step and the rule table of its items.
#include "GridCells.h"
#include "LaterWorldKit.h"
#include "worlds/wereld6_2.h"

namespace worldtest {
namespace {

using Wereld62RulesTest = LaterWorldTest;

TEST_F(Wereld62RulesTest, FirstViewMarksTheSecondWorldReached) {
    struct Case {
        int before, after;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {4, 4}, {10, 10}};
    for (const auto& c : cases) {
        openAt(2, 3, c.before);
        show(1);
        EXPECT_EQ(story(), c.after) << c.before;
        ASSERT_TRUE(worldAs<worlds::wereld6_2>());
        // Each case removes the world so the next openAt starts from a fresh set-up.
        engine->remove();
    }
}

TEST_F(Wereld62RulesTest, StoryAndDarkFramesFollowTheStep) {
    openAt(2, 3, 5);
    show(3);
    // At story step 5, items 2, 8, 4 and 5 take frame 5 while item 3 stays on 1. Raising the step
    // to 10 and rebuilding a view moves items 3 and 5 to frame 10 and saves 10 for state(2, 3).
    for (int n : {2, 8, 4, 5}) EXPECT_EQ(item(n)->currentFrame(), 5) << n;
    EXPECT_EQ(item(3)->currentFrame(), 1) << "the dark frame waits for the ending";
    EXPECT_FALSE(trace->contains("WORLD NOT AVAILABLE"));
    setStory(10);
    show(2);
    EXPECT_EQ(item(3)->currentFrame(), 10);
    EXPECT_EQ(item(5)->currentFrame(), 10);
    EXPECT_EQ(state(2, 3), 10);
}

TEST_F(Wereld62RulesTest, PressesDoNothing) {
    openAt(2, 1, 2);
    show(1);
    // Saves are counted first, so only the two presses below can change the count.
    const int saves = doc->saveGames;
    engine->wereld()->hitItem(1, item(5), false, -1);
    engine->wereld()->hitItem(1, item(2), false, 13);
    EXPECT_TRUE(doc->screens.empty());
    EXPECT_EQ(doc->saveGames, saves);
}

TEST_F(Wereld62RulesTest, MovesOfTheRuleTable) {
    struct Case {
        // Each case shows view `from`, optionally stops `item` on `frame` (0 leaves it), releases
        // it with `selected` held (-1 for none) and expects view `to`. Item 3 on view 2 leads to
        // 32 on frame 3 but to 42 on frame 10.
        int from, item, frame, selected, to;
    } cases[] = {
        {1, 7, 0, -1, 21},  {1, 6, 0, -1, 31},  {2, 1, 0, -1, 12},  {3, 4, 0, -1, 13}, {3, 3, 0, -1, 13},
        {3, 5, 0, -1, 23},  {4, 3, 0, -1, 14},  {4, 2, 0, -1, 24},  {4, 7, 0, -1, 24}, {2, 5, 0, -1, 22},
        {4, 11, 0, -1, 34}, {23, 5, 0, -1, 43}, {63, 1, 0, -1, 73}, {73, 1, 0, -1, 3}, {63, 2, 0, -1, 43},
        {2, 3, 3, -1, 32},  {2, 3, 10, -1, 42},
    };
    openAt(2, 3, 2);
    for (const auto& c : cases) {
        // Every case shows its own starting view, so it does not depend on where the previous case
        // ended.
        show(c.from);
        if (c.frame) item(c.item)->gotoAndStop(c.frame);
        release(c.item, c.selected);
        EXPECT_EQ(settledView(), c.to) << c.from << " item " << c.item;
    }
}

TEST_F(Wereld62RulesTest, TheWindowNeedsTheBinoculars) {
    openAt(2, 43, 2);
    show(43);
    // The third argument is the held inventory item. Tapping "kerk" without 60 leaves the view at
    // 43, and with 60 goes to 63. With item 1 on frame 2, the part "vlak" with 60 leads to 53
    // instead.
    tap(1, "kerk");
    EXPECT_EQ(settledView(), 43) << "nothing without the binoculars";
    tap(1, "kerk", 60);
    EXPECT_EQ(settledView(), 63);
    show(43);
    item(1)->gotoAndStop(2);
    tap(1, "vlak", 60);
    EXPECT_EQ(settledView(), 53);
}

TEST_F(Wereld62RulesTest, WayBackToTheFirstWorld) {
    openAt(2, 1, 2);
    show(1);
    release(5);
    // Releasing item 5 on view 1 queues exactly one screen, "2 1".
    ASSERT_EQ(doc->screens.size(), 1u);
    EXPECT_EQ(doc->screens[0], "2 1");
}

TEST_F(Wereld62RulesTest, ClockCaseOpensOnlyWhenUnlocked) {
    openAt(2, 4, 2);
    show(4);
    // Frames 1 and 2 are locked: each release plays "lockedDoor" once and leaves the frame
    // unchanged. Only frame 3 opens to frame 4.
    for (int frame : {1, 2}) {
        item(5)->gotoAndStop(frame);
        markSounds();
        release(5);
        EXPECT_EQ(played("lockedDoor"), 1);
        EXPECT_EQ(item(5)->currentFrame(), frame);
    }
    item(5)->gotoAndStop(3);
    markSounds();
    release(5);
    EXPECT_EQ(item(5)->currentFrame(), 4);
    EXPECT_EQ(played("unlockDoor"), 1);
    EXPECT_EQ(played("scary1"), 1);
    // The second release empties the case (state 5) and sets the body, item 1 on wall 4, to frame
    // 2.
    release(5);
    EXPECT_EQ(state(4, 5), 5);
    EXPECT_EQ(state(4, 1), 2) << "the body falls out";
    // Resetting the sound marks here means the final check counts only the sounds of the third
    // release.
    markSounds();
    release(5);
    EXPECT_EQ(state(4, 5), 5) << "an emptied case does nothing";
    EXPECT_EQ(played("plof") + played("lockedDoor"), 0);
}

TEST_F(Wereld62RulesTest, PushingTheBodyOpensTheWayInLevelOne) {
    openAt(2, 4, 2);
    show(4);
    engine->setFrame(item(1), 2);
    // Four releases leave the body on frame 2. The fifth moves it to state 3 and sets item 1 of
    // wall 1 to frame 2, even though wall 4 is the one on show.
    for (int i = 0; i < 4; ++i) release(1);
    EXPECT_EQ(item(1)->currentFrame(), 2);
    release(1);
    EXPECT_EQ(state(4, 1), 3);
    EXPECT_EQ(state(1, 1), 2);
    show(1);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 4);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 5);
    // The level record is read straight from the saved array, so the change is checked where it is
    // stored and not on a shown clip.
    EXPECT_EQ(roomtest::grid::read(doc->record.levelsArray()->at(1).asArray(), 3, 9), 2)
        << "level 1's item changes without level 1 on show";
}

TEST_F(Wereld62RulesTest, PaperTearsFromItsFlatPartOn) {
    openAt(2, 21, 2);
    show(21);
    release(7);
    // A plain release does not start the tear; the tap on "vlak" does. After that, plain releases
    // step frames 3 to 5, and frame 5 is the end.
    EXPECT_EQ(item(7)->currentFrame(), 1) << "the first tear needs the flat part";
    tap(7, "vlak");
    EXPECT_EQ(item(7)->currentFrame(), 2);
    for (int frame = 3; frame <= 5; ++frame) {
        release(7);
        EXPECT_EQ(item(7)->currentFrame(), frame);
        EXPECT_EQ(state(1, 7), frame) << "the twin on wall 1 follows";
    }
    release(7);
    EXPECT_EQ(item(7)->currentFrame(), 5);
}

TEST_F(Wereld62RulesTest, PanPlaceBelowTheUdder) {
    struct Case {
        // frame is the pan's frame before the release, selected the held item, shown the frame
        // after it and given the item expected back (0 for none). The empty pan takes 56 to frame
        // 2, 57 or 77 to 4 and 58 or 78 to 3. A filled pan returns to frame 1, giving 56, 57 or
        // 58.
        int frame, selected, shown, given;
    } cases[] = {
        {1, 56, 2, 0}, {1, 57, 4, 0},  {1, 77, 4, 0},  {1, 58, 3, 0},  {1, 78, 3, 0},  {1, -1, 1, 0},
        {1, 59, 1, 0}, {2, 56, 1, 56}, {4, -1, 1, 57}, {3, -1, 1, 58}, {5, -1, 1, 58},
    };
    openAt(2, 11, 2);
    for (const auto& c : cases) {
        show(11);
        engine->setFrame(item(2), c.frame);
        // Only positive ids are put in the inventory, so the -1 cases release with nothing held.
        if (c.selected > 0) engine->setInventory(c.selected, true);
        release(2, c.selected);
        EXPECT_EQ(item(2)->currentFrame(), c.shown) << c.frame << " with " << c.selected;
        // The twin on wall 1 is checked only when the release changed the pan's frame.
        if (c.shown != c.frame) {
            EXPECT_EQ(state(1, 3), c.shown) << "the twin on wall 1 follows";
        }
        if (c.given) {
            EXPECT_TRUE(holds(c.given)) << c.given;
        }
        // Settling between cases keeps one release's follow-ups from leaking into the next case.
        settle();
    }
}

TEST_F(Wereld62RulesTest, SpunWoolComesOffTheWheelOnce) {
    openAt(2, 12, 2);
    show(12);
    auto wheel = item(1);
    // Frame 4 is the spun wheel: a release hands over 6 and resets both the clip and its saved
    // state to 1.
    engine->setFrame(wheel, 4);
    release(1);
    EXPECT_TRUE(holds(6)) << "wool from the spun wheel";
    EXPECT_EQ(wheel->currentFrame(), 1);
    EXPECT_EQ(state(12, 1), 1);
    // Clearing every inventory slot to 0 means holds(6) afterwards can only come from the second
    // release.
    engine->inventNumArray()->items().assign(engine->inventNumArray()->length(), platform::Value(0));
    release(1);
    EXPECT_FALSE(holds(6)) << "an empty wheel gives nothing";
}

TEST_F(Wereld62RulesTest, SpinningWheelFromHairToWool) {
    openAt(2, 12, 2);
    show(12);
    engine->setInventory(5, true);
    // The wheel needs hair (item 5) to reach frame 2. A plain release then does nothing, and the
    // tap on "vlak" starts the turn at frame 3 with one "reel" sound.
    release(1, 5);
    EXPECT_EQ(item(1)->currentFrame(), 2);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 2) << "a tap beside the flat part does nothing";
    markSounds();
    tap(1, "vlak");
    EXPECT_EQ(item(1)->currentFrame(), 3);
    EXPECT_EQ(played("reel"), 1);
    tap(1, "vlak");
    EXPECT_EQ(played("reel"), 1) << "taps during the turn are ignored";
    // After 6 * 60 + 10 frames the turn is over and "moving" reads false. Only then do releases
    // step to frame 4 and hand out 6.
    frames(6 * 60 + 10);
    EXPECT_FALSE(item(1)->get("moving").toBoolean());
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 4);
    release(1);
    EXPECT_TRUE(holds(6));
}

TEST_F(Wereld62RulesTest, ParrotDropsAndItsTwinFollows) {
    openAt(2, 13, 2);
    show(13);
    // The first release drops the parrot to frame 3 and saves 3 for its twin in state(3, 3). The
    // tap on "vlak" then gives 12 and moves both to 4.
    release(3);
    EXPECT_EQ(item(3)->currentFrame(), 3);
    EXPECT_EQ(state(3, 3), 3);
    release(3);
    EXPECT_EQ(item(3)->currentFrame(), 3) << "the droppings need a tap on them";
    tap(3, "vlak");
    EXPECT_EQ(item(3)->currentFrame(), 4);
    EXPECT_TRUE(holds(12));
    EXPECT_EQ(state(3, 3), 4);
}

TEST_F(Wereld62RulesTest, FlowerPotGrowsGrassOnTheNextVisit) {
    openAt(2, 32, 2);
    show(32);
    engine->setInventory(57, true);
    // Watering with 57 returns the empty pan 56 and records 2 in world cell (32, 2). The next view
    // still shows frame 1.
    release(3, 57);
    EXPECT_TRUE(holds(56)) << "the empty pan comes back";
    EXPECT_EQ(worldCell(32, 2), 2);
    show(32);
    EXPECT_EQ(item(3)->currentFrame(), 1) << "water alone grows nothing";
    engine->setInventory(12, true);
    // Adding 12 records 2 in cell (32, 1). The next view grows the grass to frame 2, mirrors it in
    // state(2, 3) and clears that cell back to 0.
    release(3, 12);
    EXPECT_EQ(worldCell(32, 1), 2);
    show(32);
    EXPECT_EQ(item(3)->currentFrame(), 2);
    EXPECT_EQ(state(2, 3), 2);
    EXPECT_EQ(worldCell(32, 1), 0);
    // Item 51 is released as held without being put in the inventory first; it cuts the grass to
    // frame 3 and gives 13.
    release(3, 51);
    EXPECT_EQ(item(3)->currentFrame(), 3);
    EXPECT_TRUE(holds(13));
}

TEST_F(Wereld62RulesTest, CowEatsChewsAndFillsTheUdder) {
    openAt(2, 1, 2);
    show(1);
    engine->setInventory(13, true);
    // Feeding 13 on "vlak" takes the cow to frame 2, and each later tap steps it on. Frame 3 fills
    // the udder (state(11, 1) becomes 2), and a tap on "uier" then leads to view 11.
    tap(2, "vlak", 13);
    EXPECT_EQ(item(2)->currentFrame(), 2);
    tap(2, "vlak");
    EXPECT_EQ(item(2)->currentFrame(), 3);
    EXPECT_EQ(state(11, 1), 2) << "the udder fills";
    tap(2, "vlak");
    EXPECT_EQ(item(2)->currentFrame(), 4);
    tap(2, "uier");
    EXPECT_EQ(settledView(), 11);
}

TEST_F(Wereld62RulesTest, TeatCodeMilksIntoThePan) {
    openAt(2, 11, 2);
    show(11);
    engine->setFrame(item(1), 2);
    engine->setFrame(item(2), 2);
    // The code is matched on the last six pulls. After these six wrong pulls, one more "tepel4"
    // makes the last six 4 2 1 2 3 4, and the earlier leading 3 is ignored.
    for (int teat : {3, 4, 2, 1, 2, 3}) tap(1, "tepel" + std::to_string(teat));
    EXPECT_EQ(item(2)->currentFrame(), 2) << "wrong order";
    markSounds();
    tap(1, "tepel4");
    EXPECT_EQ(item(2)->currentFrame(), 3) << "the last six pulls are 4 2 1 2 3 4";
    EXPECT_EQ(played("milking"), 1);
}

}  // namespace
}  // namespace worldtest
