// Touch regions of the room at stage coordinates: the pause corner, the arrows, looking up and
// down, the strip's arrows, and what a release does after its region.
#include <cmath>

#include "RoomTestKit.h"
#include "ScriptedWorld.h"

namespace roomtest {
namespace {

using InputTest = RoomTest;

TEST_F(InputTest, ReleasesMoveByRegion) {
    struct Case {
        int from;
        double x, y;
        int target;
        double startWallsX, startWallsY;
    } cases[] = {
        {1, 30, 200, 4, 360, 240},    // left arrow: the wall on the left, start pose setRight
        {1, 690, 200, 2, 390, 240},   // right arrow: the next wall, setLeft
        {4, 690, 200, 1, 390, 240},   // right of wall 4 is wall 1
        {1, 375, 20, 5, 375, 200},    // look up: ceiling view, setDown
        {24, 375, 460, 4, 375, 240},  // down arrow of a close-up: its wall, setZoom
        {5, 400, 450, 1, 375, 280},   // ceiling 5: the wall one stands at, setUp
        {5, 400, 20, 3, 375, 280},    // the opposite wall
        {5, 675, 240, 2, -1, 280},    // the wall on the right (the press's tilt preview shifts x)
        {5, 30, 240, 4, -1, 280},     // the wall on the left
    };
    for (const auto& c : cases) {
        openLevel(1, c.from);
        settle();
        SCOPED_TRACE(std::to_string(c.from) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        tap(c.x, c.y);
        frames(13);
        EXPECT_EQ(engine->currentPos(), c.target);
        if (c.startWallsX >= 0) {
            EXPECT_NEAR(engine->walls()->x(), c.startWallsX, 3);
        }
        EXPECT_NEAR(engine->walls()->y(), c.startWallsY, 3);
        engine->remove();
    }
}

TEST_F(InputTest, ReleasesThatOnlyTurnBack) {
    struct Case {
        int from;
        double x, y;
    } cases[] = {{24, 375, 20}, {101, 690, 200}, {101, 30, 200}, {2, 375, 460}, {1, 400, 300}};
    for (const auto& c : cases) {
        openLevel(1, c.from);
        settle();
        tap(c.x, c.y);
        settle();
        EXPECT_EQ(engine->currentPos(), c.from) << c.from << " at " << c.x << "," << c.y;
        engine->remove();
    }
}

TEST_F(InputTest, PauseCornerSavesTheLevelAndOpensThePauseScreen) {
    openLevel(1, 14);
    settle();
    tap(20, 20);
    EXPECT_TRUE(engine->gameEnded());
    EXPECT_EQ(doc->screens, std::vector<std::string>{"3 1"});
    EXPECT_EQ(doc->record.progressArray()->at(1).toNumber(), 14);
}

TEST_F(InputTest, PressesStartTiltPreviews) {
    struct Case {
        double x, y;
        double wallsX, wallsY;
    } cases[] = {{690, 200, 360, 240}, {30, 200, 390, 240}, {375, 20, 375, 280}};
    for (const auto& c : cases) {
        openLevel(1, 1);
        settle();
        press(c.x, c.y);
        frames(65);
        EXPECT_NEAR(engine->walls()->x(), c.wallsX, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(engine->walls()->y(), c.wallsY, 1e-9);
        release(400, 300);
        frames(65);
        EXPECT_NEAR(engine->walls()->x(), 375, 1e-9) << "a release elsewhere turns back";
        EXPECT_NEAR(engine->walls()->y(), 240, 1e-9);
        engine->remove();
    }
}

TEST_F(InputTest, StripArrowsScrollAndBounce) {
    openLevel(1, 1);
    settle();
    const double pitch = engine->inventHeight();
    for (int i = 0; i < 3; ++i) {
        // Each step lets the strip arrive: a release settles it on the slot it shows.
        tap(700, 450);
        frames(40);
    }
    ASSERT_EQ(engine->inventoryPos(), 3);
    tap(700, 450);
    EXPECT_EQ(engine->inventoryPos(), 4);
    frames(40);
    EXPECT_NEAR(engine->inventory()->y(), -4 * pitch, 1e-9);

    for (int i = 4; i < 11; ++i) {
        // Each step lets the strip arrive: a release settles it on the slot it shows.
        tap(700, 450);
        frames(40);
    }
    ASSERT_EQ(engine->inventoryPos(), 11);
    tap(700, 450);
    EXPECT_EQ(engine->inventoryPos(), 11);
    EXPECT_NEAR(engine->inventory()->y(), -10 - 11 * pitch, 2);
    frames(40);
    EXPECT_NEAR(engine->inventory()->y(), -11 * pitch, 1e-9);

    for (int i = 11; i > 0; --i) {
        // Each step lets the strip arrive: a release settles it on the slot it shows.
        tap(700, 20);
        frames(40);
    }
    ASSERT_EQ(engine->inventoryPos(), 0);
    ASSERT_NEAR(engine->inventory()->y(), 0, 1e-9);
    tap(700, 20);
    EXPECT_EQ(engine->inventoryPos(), 0);
    EXPECT_GT(engine->inventory()->y(), 5);
    frames(40);
    EXPECT_NEAR(engine->inventory()->y(), 0, 1e-9);
}

// An arrow scrolls the strip by one slot in 0.6 s of the clock (36 frames), moving on every frame.
TEST_F(InputTest, TheStripScrollsOneSlotInSixTenthsOfASecond) {
    openLevel(1, 1);
    settle();
    const double pitch = engine->inventHeight();
    tap(700, 450);  // the tap's frame is the scroll's first
    ASSERT_EQ(engine->inventoryPos(), 1);
    double before = 0;
    int arrivedAfter = 0;
    for (int frame = 1; frame <= 60 && !arrivedAfter; ++frame) {
        if (frame > 1) frames(1);
        const double y = engine->inventory()->y();
        EXPECT_LT(y, before) << "frame " << frame;
        before = y;
        if (std::abs(y + pitch) < 1e-9) arrivedAfter = frame;
    }
    EXPECT_EQ(arrivedAfter, 36);
}

TEST_F(InputTest, DraggingTheStripSnapsToASlot) {
    openLevel(1, 1);
    settle();
    const double pitch = engine->inventHeight();
    press(760, 300);
    runtime->move(760, 200);
    frames(1);
    EXPECT_NEAR(engine->inventory()->y(), -80, 1e-9);
    release(760, 200);
    EXPECT_EQ(engine->inventoryPos(), 1);
    frames(40);
    EXPECT_NEAR(engine->inventory()->y(), -pitch, 1e-9);

    // Less than half a slot: back to the same slot.
    press(760, 300);
    runtime->move(760, 270);
    frames(1);
    release(760, 270);
    frames(40);
    EXPECT_EQ(engine->inventoryPos(), 1);
    EXPECT_NEAR(engine->inventory()->y(), -pitch, 1e-9);
}

TEST_F(InputTest, ReleaseDuringALockEndsTheDrag) {
    openLevel(1, 1);
    settle();
    press(760, 300);
    runtime->move(760, 280);
    frames(1);
    engine->startLock(1000);
    release(760, 280);
    EXPECT_FALSE(engine->mouseDown());
    runtime->move(760, 100);
    frames(40);
    EXPECT_NEAR(engine->inventory()->y(), 0, 1e-9);
    tap(20, 20);
    EXPECT_TRUE(doc->screens.empty()) << "input is locked";
    frames(40);
    tap(20, 20);
    EXPECT_EQ(doc->screens.size(), 1u);
}

TEST_F(InputTest, TwoLocksEndWithTheNewest) {
    openLevel(1, 1);
    settle();
    engine->startLock(2000);
    frames(60);
    engine->startLock(4000);
    frames(60 * 3 + 30);
    EXPECT_TRUE(engine->gameLocked()) << "the first lock's time is up, the second runs on";
    frames(60 + 40);
    EXPECT_FALSE(engine->gameLocked());
}

}  // namespace
}  // namespace roomtest
