// The third world: set-up, rule table, tank and ending, fish, hatch and duck.
#include "GridCells.h"
#include "LaterWorldKit.h"
#include "worlds/wereld6_3.h"

namespace worldtest {
namespace {

using Wereld63Test = LaterWorldTest;

// A story below 3 is raised to 3 on the first view, and a story of 3 or more is kept, e.g. 4 stays
// 4. `engine->remove()` ends each case, so the next `openAt` starts a new engine.
TEST_F(Wereld63Test, FirstViewMarksTheThirdWorldReached) {
    struct Case {
        int before, after;
    } cases[] = {{0, 3}, {2, 3}, {3, 3}, {4, 4}, {10, 10}};
    for (const auto& c : cases) {
        openAt(3, 3, c.before);
        show(3);
        EXPECT_EQ(story(), c.after) << c.before;
        ASSERT_TRUE(worldAs<worlds::wereld6_3>());
        EXPECT_EQ(item(1)->currentFrame(), c.after) << "the wheel shows the story step";
        engine->remove();
    }
}

// Each row releases the selection on item 6 of a view. View 1 turns 56 into 57, and views 2 to 4
// give 56 for 57, 58, 77 or 78. 59 on view 1 and no selection (-1) on view 2 give neither pan.
TEST_F(Wereld63Test, RulesOfWallsAndPans) {
    struct Case {
        int view, selected, given;
    } cases[] = {{1, 56, 57}, {2, 57, 56}, {3, 58, 56}, {4, 77, 56}, {4, 78, 56}, {1, 59, 0}, {2, -1, 0}};
    openAt(3, 1, 3);
    for (const auto& c : cases) {
        show(c.view);
        // The inventory is zeroed before each release, so `holds` sees only what that release
        // gave.
        engine->inventNumArray()->items().assign(engine->inventNumArray()->length(), platform::Value(0));
        release(6, c.selected);
        if (c.given)
            EXPECT_TRUE(holds(c.given)) << c.view << " with " << c.selected;
        else
            EXPECT_FALSE(holds(56) || holds(57)) << c.view << " with " << c.selected;
    }
    // On view 4 item 2 toggles between frames 1 and 2, and item 5 leads to view 14. Item 2 on view
    // 1 records a single screen, `2 1`.
    show(4);
    release(2);
    EXPECT_EQ(item(2)->currentFrame(), 2);
    release(2);
    EXPECT_EQ(item(2)->currentFrame(), 1);
    release(5);
    EXPECT_EQ(settledView(), 14);
    show(1);
    release(2);
    ASSERT_EQ(doc->screens.size(), 1u);
    EXPECT_EQ(doc->screens[0], "2 1");
}

// Without water (frame 1) a release with item 1 only wiggles the switch and plays `woosh2`. With
// water (frame 2) item 7 is refused, item 1 moves the tank to frame 3, and an empty release throws
// it (frame 4, story 6). During the fall the tank takes no release. 305 frames cover the fall.
TEST_F(Wereld63Test, TankTakesADolmOnlyWithWater) {
    openAt(3, 4, 4);
    show(4);
    markSounds();
    release(1, 1);
    EXPECT_EQ(item(1)->currentFrame(), 1) << "no water: the switch wiggles";
    EXPECT_EQ(played("woosh2"), 1);
    engine->setFrame(item(1), 2);
    release(1, 7);
    EXPECT_EQ(item(1)->currentFrame(), 2);
    release(1, 1);
    EXPECT_EQ(item(1)->currentFrame(), 3);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 4);
    EXPECT_EQ(story(), 6);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 4) << "nothing during the fall";
    frames(5 * 60 + 5);
    EXPECT_EQ(item(5)->currentFrame(), 6) << "the burst of light after the white dolm";
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 2);
}

// The black dolm (item 2) puts the tank on frame 13, and throwing it gives frame 14, story 10 and
// `metalRattle`. After the fall the indicator (item 5) and its stored state are 10 and the tank
// state is 14. After 60 more frames a release resets the tank to 2 with `woosh3`.
TEST_F(Wereld63Test, BlackDolmIsTheDarkEnding) {
    openAt(3, 4, 6);
    show(4);
    engine->setFrame(item(1), 2);
    release(1, 2);
    EXPECT_EQ(item(1)->currentFrame(), 13);
    markSounds();
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 14);
    EXPECT_EQ(story(), 10);
    EXPECT_EQ(played("metalRattle"), 1);
    frames(5 * 60 + 5);
    EXPECT_EQ(item(5)->currentFrame(), 10);
    EXPECT_EQ(state(4, 5), 10);
    EXPECT_EQ(state(4, 1), 14);
    frames(60);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 2);
    EXPECT_EQ(played("woosh3"), 1);
}

// The story never goes back: a throw raises the saved step to its dolm's step, never lowers it.
TEST_F(Wereld63Test, ThrowingADolmNeverTakesTheStoryBack) {
    // Tank 3 raises the story to 6 and tank 13 raises it to 10; a later step is kept, e.g. `{13,
    // 12, 12}`.
    struct Case {
        int tank;  // 3: the white dolm in the tank, 13: the black one
        int before, after;
    } cases[] = {{3, 4, 6}, {3, 6, 6}, {3, 7, 7}, {3, 10, 10}, {13, 5, 10}, {13, 10, 10}, {13, 12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tank " << c.tank << ", story " << c.before);
        openAt(3, 4, c.before);
        show(4);
        engine->setFrame(item(1), c.tank);
        release(1);
        EXPECT_EQ(item(1)->currentFrame(), c.tank + 1) << "the switch is thrown";
        EXPECT_EQ(story(), c.after);
        frames(5 * 60 + 5);
        EXPECT_EQ(story(), c.after) << "after the fall";
        engine->remove();
    }
}

// Showing view 14 mid-fall removes the world. Its pending fall end then leaves `moving` set and
// the indicator state unchanged, and traces no error. The story keeps the 10 set by the throw.
TEST_F(Wereld63Test, FallEndAfterTheViewWasLeftDoesNothing) {
    openAt(3, 4, 6);
    show(4);
    engine->setFrame(item(1), 13);
    release(1);
    auto tank = item(1);
    show(14);
    const double indicator = state(4, 5);
    frames(5 * 60 + 5);
    EXPECT_TRUE(tank->get("moving").toBoolean()) << "the removed world's fall end does nothing";
    EXPECT_EQ(state(4, 5), indicator);
    EXPECT_EQ(story(), 10);
    EXPECT_FALSE(trace->contains("error"));
}

// Cases run one after another on one world, each setting the story and view 4's stored tank frame
// first. Flowing water lifts story 4 to 5 and tank 1 to 2. Stopping turns story 5 to 4 and tank 2
// to 1. Stories 6 and 10 are kept while the tank goes to 2 and 1. Tanks 3 and 13 stay as they are.
TEST_F(Wereld63Test, SwitchWaterMovesTheStoryAndTheTank) {
    struct Case {
        bool flowing;
        int storyBefore, storyAfter;
        int tankBefore, tankAfter;
    } cases[] = {{true, 4, 5, 1, 2},     {true, 6, 6, 4, 2}, {false, 5, 4, 2, 1},
                 {false, 10, 10, 14, 1}, {true, 4, 5, 3, 3}, {false, 5, 4, 13, 13}};
    openAt(3, 3, 4);
    show(3);
    auto w = worldAs<worlds::wereld6_3>();
    for (const auto& c : cases) {
        setStory(c.storyBefore);
        engine->setOtherFrame(1, c.tankBefore, 4);
        w->switchWater(c.flowing);
        EXPECT_EQ(story(), c.storyAfter);
        EXPECT_EQ(state(4, 1), c.tankAfter);
        EXPECT_EQ(state(14, 3), c.flowing ? 2 : 1);
    }
}

// The view is rebuilt after each level write because the fish's visibility is checked at build: 49
// hides it and 50 shows it. A release, then 245 frames, leave it at x 200 facing scaleX 1. Item 7
// catches it, setting state (2, 4) to 2 and giving 53.
TEST_F(Wereld63Test, FishShowsFromLevelFiftyAndIsCaughtWithTheNet) {
    openAt(3, 2, 3);
    auto setLevel = [&](double w) {
        roomtest::grid::write(engine->worldInfoArray(), 2, 1, platform::Value(w));
    };
    setLevel(49);
    show(2);
    EXPECT_FALSE(item(4)->visible());
    setLevel(50);
    show(2);
    EXPECT_TRUE(item(4)->visible());
    release(4);
    frames(4 * 60 + 5);
    EXPECT_EQ(item(4)->x(), 200);
    EXPECT_EQ(item(4)->child<platform::DisplayObject>("binnen")->scaleX(), 1);
    release(4, 7);
    EXPECT_EQ(state(2, 4), 2);
    EXPECT_TRUE(holds(53));
}

// Only a tap on the `wiel` child turns the hatch: a plain release on item 1 does nothing. The
// first tap stores 2 and plays `waterRun`, and 70 frames later a second tap stores 1.
TEST_F(Wereld63Test, HatchTurnsOnItsWheelOnly) {
    openAt(3, 2, 3);
    show(2);
    release(1);
    EXPECT_EQ(item(1)->currentFrame(), 1) << "a release beside the wheel does nothing";
    markSounds();
    tap(1, "wiel");
    EXPECT_EQ(state(2, 1), 2);
    EXPECT_EQ(played("waterRun"), 1);
    frames(70);
    tap(1, "wiel");
    EXPECT_EQ(state(2, 1), 1);
}

// Taps on the body alternate start (feet frame 2) and stop (feet frame 1); the first start keeps
// scaleX 1 and the next start turns it to -1. That gives two `woosh3` and one `woosh4`. A release
// at duck frame 4 gives item 15 and stores 5 for (1, 1).
TEST_F(Wereld63Test, DuckStartsStopsAndTurns) {
    openAt(3, 1, 3);
    show(1);
    auto body = item(1)->child<platform::MovieClip>("binnen");
    auto feet = body->child<platform::MovieClip>("pootjes");
    markSounds();
    tap(1, "binnen");
    EXPECT_EQ(feet->currentFrame(), 2);
    EXPECT_EQ(body->scaleX(), 1) << "the first start keeps the direction";
    tap(1, "binnen");
    EXPECT_EQ(feet->currentFrame(), 1);
    tap(1, "binnen");
    EXPECT_EQ(body->scaleX(), -1);
    EXPECT_EQ(played("woosh3"), 2);
    EXPECT_EQ(played("woosh4"), 1);
    engine->setFrame(item(1), 4);
    release(1);
    EXPECT_TRUE(holds(15));
    EXPECT_EQ(state(1, 1), 5);
}

}  // namespace
}  // namespace worldtest
