// The third world's frame step on the virtual clock: the water level, the outflow, the duck and
// the checks of missing parts.
#include <algorithm>

#include "LaterWorldKit.h"
#include "shell/WorldStateGrid.h"
#include "worlds/wereld6_3.h"

namespace worldtest {
namespace {

using Wereld63StepTest = LaterWorldTest;

// The water level is world-state cell (2, 1) of the engine's world info array; the grid is only a
// view over that array, so this reads what the world's frame step last wrote.
double level(const room::DolmTestRef& engine) {
    return shell::WorldStateGrid(engine->worldInfoArray()).at(2, 1);
}

// Writes the same cell, so a test can start the frame step from any level without waiting for
// ticks.
void setLevel(const room::DolmTestRef& engine, double w) {
    shell::WorldStateGrid(engine->worldInfoArray()).set(2, 1, w);
}

// With the hatch shut, 300 frames leave the level at 0, and item 6 stays at y 120, which is 120
// minus the level.
TEST_F(Wereld63StepTest, FreshLevelWithTheHatchShutStaysDry) {
    openAt(3, 1, 3);
    show(1);
    frames(300);
    EXPECT_EQ(level(engine), 0);
    EXPECT_EQ(item(6)->y(), 120);
}

// The hatch is opened by storing frame 2 for item 1 of view 2 before that view is built. The first
// frame already ticks (level 2), and 240 more frames give 24 more ticks, so 25 ticks of 2 each
// reach 50. From there one tick every 10 frames adds only 1 (51).
TEST_F(Wereld63StepTest, OpenHatchFillsTheReservoirByTicks) {
    openAt(3, 3, 4);
    show(3);  // the wheel's stored step lets the level sink above 50
    engine->setOtherFrame(1, 2, 2);
    show(2);
    frames(1);
    EXPECT_EQ(level(engine), 2) << "the first update is a tick";
    frames(240);
    EXPECT_EQ(level(engine), 50) << "25 ticks";
    frames(10);
    EXPECT_EQ(level(engine), 51);
    // Near the top, one tick lifts 119 to 120 and the next brings it back to 119; item 6 then sits
    // at 120 - 119 = 1.
    setLevel(engine, 119);
    frames(10);
    EXPECT_EQ(level(engine), 120);
    frames(10);
    EXPECT_EQ(level(engine), 119);
    EXPECT_EQ(item(6)->y(), 1);
}

// Showing view 1 leaves the hatch shut, so 400 frames let the level fall from 80 and stop at
// exactly 50, not below it.
TEST_F(Wereld63StepTest, ShutHatchLetsItSinkToFifty) {
    openAt(3, 3, 4);
    show(3);
    setLevel(engine, 80);
    show(1);
    frames(400);
    EXPECT_EQ(level(engine), 50);
}

// Level 61 sinks to 60 on the first tick. At that level item 8 shows frame 2, the story moves to
// 5, and the tank state (4, 1) and cell (14, 3) become 2. Going below 60 turns item 8 and the
// story back (4).
TEST_F(Wereld63StepTest, OutflowRunsWaterToTheTank) {
    openAt(3, 3, 4);
    setLevel(engine, 61);  // the first tick lets it sink to 60
    show(3);
    frames(1);
    EXPECT_EQ(item(8)->currentFrame(), 2);
    EXPECT_EQ(story(), 5);
    EXPECT_EQ(state(4, 1), 2);
    EXPECT_EQ(state(14, 3), 2);
    setLevel(engine, 59);
    frames(1);
    EXPECT_EQ(item(8)->currentFrame(), 1);
    EXPECT_EQ(story(), 4);
}

// At story 10, even with the water at 100 and the tank on frame 4, 30 frames leave the wheel's
// rotation unchanged. The outflow shows frame 1, the tank state becomes 1 and the story is kept at
// 10.
TEST_F(Wereld63StepTest, DarkEndingStopsTheWheelAndTheWater) {
    openAt(3, 3, 10);
    engine->setOtherFrame(1, 2, 4);
    setLevel(engine, 100);
    show(3);
    const double rotation = item(1)->rotation();
    frames(30);
    EXPECT_EQ(item(1)->rotation(), rotation);
    EXPECT_EQ(item(8)->currentFrame(), 1);
    EXPECT_EQ(state(4, 1), 1);
    EXPECT_EQ(story(), 10);
}

// The foam's y is (265 - level) divided by item 8's scaleX; for example level 65 at scale 2 gives
// 100. At scale 0 the step must leave the y as it was.
TEST_F(Wereld63StepTest, FoamNeverDividesByAZeroScale) {
    openAt(3, 3, 5);
    show(3);
    item(8)->setScaleX(0);
    const double y = item(8)->child<platform::DisplayObject>("schuim")->y();
    frames(5);
    EXPECT_EQ(item(8)->child<platform::DisplayObject>("schuim")->y(), y);
    item(8)->setScaleX(2);
    frames(1);
    EXPECT_EQ(item(8)->child<platform::DisplayObject>("schuim")->y(), (265 - level(engine)) / 2);
}

// The duck is put on frame 3 and then placed 10 to the right of food item 4. The level is set to
// 300 minus the food's y, and item 6 is moved to 120 minus that level, the same rule the step
// itself keeps.
TEST_F(Wereld63StepTest, DuckEatsWhatItReaches) {
    openAt(3, 1, 3);
    show(1);
    auto duck = item(1);
    auto food = item(4);
    engine->setFrame(duck, 3);
    frames(1);
    duck->setX(food->x() + 10);
    setLevel(engine, 300 - food->y());
    item(6)->setY(120 - level(engine));
    markSounds();
    // One frame is enough to eat: the food turns to frame 2, the duck to frame 4 and `duck` is
    // played once. At frame 4 five more frames play it no more.
    frames(1);
    EXPECT_EQ(food->currentFrame(), 2);
    EXPECT_EQ(duck->currentFrame(), 4);
    EXPECT_EQ(played("duck"), 1);
    frames(5);
    EXPECT_EQ(played("duck"), 1) << "a fat duck eats nothing";
}

// The pond's edge is at x 250: at 250 the body keeps scaleX 1, and at 251 it turns to -1.
TEST_F(Wereld63StepTest, DuckTurnsAtThePondsEdgeAndLooksAhead) {
    openAt(3, 1, 3);
    show(1);
    auto duck = item(1);
    auto body = duck->child<platform::MovieClip>("binnen");
    duck->setX(250);
    frames(1);
    EXPECT_EQ(body->scaleX(), 1) << "not past the edge yet";
    duck->setX(251);
    frames(1);
    EXPECT_EQ(body->scaleX(), -1);
    auto food = item(5);
    // Item 6 is put 180 above food item 5 and the level is set to match (120 minus item 6's y).
    // With the body facing right, food 100 ahead gives head frame 2, and food 100 behind gives
    // frame 1.
    item(6)->setY(food->y() - 180);
    setLevel(engine, 120 - item(6)->y());
    body->setScaleX(1);
    duck->setX(food->x() - 100);
    frames(1);
    EXPECT_EQ(body->child<platform::MovieClip>("hoofd")->currentFrame(), 2);
    duck->setX(food->x() + 100);
    frames(1);
    EXPECT_EQ(body->child<platform::MovieClip>("hoofd")->currentFrame(), 1);
}

// After the duck is destroyed, 20 frames must trace `no duck` exactly once, not once a frame. The
// outflow (item 8 of view 3) is then removed the same way.
TEST_F(Wereld63StepTest, MissingDuckOrOutflowIsTracedOnce) {
    openAt(3, 1, 4);
    show(1);
    engine->destroyItem(item(1));
    markSounds();
    frames(20);
    EXPECT_EQ(std::count_if(trace->lines().begin(), trace->lines().end(),
                            [](const std::string& l) { return l.find("no duck") != std::string::npos; }),
              1);
    show(3);
    engine->destroyItem(item(8));
    frames(20);
    EXPECT_TRUE(trace->contains("no outflow"));
}

}  // namespace
}  // namespace worldtest
