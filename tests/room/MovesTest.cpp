// Moves between views: requests, the fade, start poses and the turn back to rest.
#include "OpenRoom.h"
#include "RoomTestKit.h"
#include "ScriptedWorld.h"
#include "tween/Tween.h"

namespace roomtest {
namespace {

using MovesTest = RoomTest;

// Each case opens a level at `from`, requests `pos` with the direction and keep flag, and expects
// `target`; the built view is not always `pos`, for example from 4, moveRoom(5, 1) builds view 1,
// and with keep set, 43 is built as asked.
TEST_F(MovesTest, RequestsFadeInThenBuildTheTarget) {
    struct Case {
        int from, pos, dir;
        bool keep;
        int target;
    } cases[] = {{4, 5, 1, false, 1},      {1, 0, 3, false, 4},    {24, 23, 5, false, 4},
                 {31, 12, -1, false, 1},   {53, 43, -1, true, 43}, {6, 0, 2, false, 4},
                 {101, 102, 1, false, 24}, {105, 3, 1, false, 104}};
    for (const auto& c : cases) {
        // A level does not open at a scene its world gives no way out of (105): scenes are built.
        openLevel(1, c.from > 100 ? 1 : c.from);
        // Scenes above 100 are reached by opening view 1 and then building the scene with makePos.
        if (c.from > 100) engine->makePos(c.from, -1, -1, true);
        settle();
        engine->moveRoom(c.pos, c.dir, c.keep);
        // After 6 frames the fade is still running, so the old view is current; by frame 16 the
        // target is built.
        frames(6);
        EXPECT_EQ(engine->currentPos(), c.from) << "the build waits for the fade";
        frames(10);
        EXPECT_EQ(engine->currentPos(), c.target) << "from " << c.from << " pos " << c.pos;
        // The engine is removed so that the next case starts from a fresh level.
        engine->remove();
    }
}

TEST_F(MovesTest, NewerRequestTakesTheFadeOver) {
    openLevel(1, 1);
    settle();
    engine->moveRoom(2, 1);
    frames(3);
    // The second request comes 3 frames into the first one's fade and takes it over.
    engine->moveRoom(11);
    settle();
    EXPECT_EQ(engine->currentPos(), 11);
    int builds = 0;
    // rfind with position 0 tests only for a prefix; the 2 builds are the opening view and view
    // 11, so view 2 is never built.
    for (const auto& call : ScriptedWorld::calls) builds += call.rfind("createWereld", 0) == 0;
    EXPECT_EQ(builds, 2) << "only the newest request is built";
}

TEST_F(MovesTest, StartPosesOfTheFlatLayoutAndTheTurnBack) {
    struct Case {
        int dir;
        // Per direction, the box starts off its rest position of (375, 240): 1 starts 15 right
        // with the world 20 right, 3 mirrors it, 0 starts 40 up, 2 starts 40 down, and 5 starts at
        // scale 1.05.
        double wallsX, wallsY, worldX, worldY, scale;
    } cases[] = {{0, 375, 200, 375, 200, 1},
                 {1, 390, 240, 395, 240, 1},
                 {2, 375, 280, 375, 280, 1},
                 {3, 360, 240, 355, 240, 1},
                 {5, 375, 240, 375, 240, 1.05}};
    for (const auto& c : cases) {
        openLevel(1, 1);
        settle();
        engine->makePos(2, c.dir);
        SCOPED_TRACE(c.dir);
        EXPECT_DOUBLE_EQ(engine->walls()->x(), c.wallsX);
        EXPECT_DOUBLE_EQ(engine->walls()->y(), c.wallsY);
        EXPECT_DOUBLE_EQ(engine->wereld()->x(), c.worldX);
        EXPECT_DOUBLE_EQ(engine->wereld()->y(), c.worldY);
        EXPECT_DOUBLE_EQ(engine->walls()->scaleX(), c.scale);
        // After 65 frames every start pose has turned back to rest at (375, 240) and scale 1.
        frames(65);
        EXPECT_DOUBLE_EQ(engine->walls()->x(), 375);
        EXPECT_DOUBLE_EQ(engine->walls()->y(), 240);
        EXPECT_DOUBLE_EQ(engine->wereld()->x(), 375);
        EXPECT_DOUBLE_EQ(engine->walls()->scaleX(), 1);
        EXPECT_DOUBLE_EQ(engine->wereld()->scaleX(), 1);
        engine->remove();
    }
}

TEST_F(MovesTest, ThreeDimensionalLayoutPutsTheWorldInTheBoxAndTilts) {
    openLevel(1, 0);
    engine->remove();
    doc = std::make_shared<TestDocument>();
    // platform 0 selects the three-dimensional layout; the document from openLevel is dropped and
    // a fresh one is opened.
    doc->platform = 0;
    runtime->stage()->addChild(doc);
    engine = roomtest::openRoom(doc, 1);
    // In this layout the world is a child of the room box.
    EXPECT_EQ(engine->wereld()->parent(), engine->walls().get());
    EXPECT_TRUE(engine->ruis()) << "the noise layer belongs to the 3D layout";
    settle();
    EXPECT_DOUBLE_EQ(engine->walls()->rotationX(), -5);
    engine->makePos(24, 1);
    // 1.7 is ScriptedWorld's scripted scale; the box starts at 0.92 of it and turned 12 in
    // rotationY, while the world inside is scaled by 1/1.7.
    EXPECT_DOUBLE_EQ(engine->walls()->scaleX(), 1.7 * 0.92);
    EXPECT_NEAR(engine->wereld()->scaleX(), 1 / 1.7, 1e-12);
    EXPECT_DOUBLE_EQ(engine->walls()->rotationY(), 12);
    settle();
    // The -5 tilt seen at view 1 is 0 once view 24 has settled, and the box ends at the full 1.7.
    EXPECT_DOUBLE_EQ(engine->walls()->rotationX(), 0);
    EXPECT_DOUBLE_EQ(engine->walls()->scaleX(), 1.7);
}

TEST_F(MovesTest, HighPerformanceStopsPosesAndPreviews) {
    openLevel(1, 1);
    // With highPerformance set, the box does not take the start pose 390 seen in the flat case for
    // direction 1, and turnRight does not move it either.
    doc->highPerformance = true;
    engine->makePos(2, 1);
    EXPECT_DOUBLE_EQ(engine->walls()->x(), 375);
    engine->turnRight(1);
    frames(70);
    EXPECT_DOUBLE_EQ(engine->walls()->x(), 375);
}

TEST_F(MovesTest, LookingUpRaisesTheBlackLayerAboveTheStrip) {
    openLevel(1, 1);
    settle();
    engine->toCeiling(5, 0);
    // Looking up puts the black layer above every other child of the engine, including the strip.
    EXPECT_EQ(engine->getChildIndex(engine->blackLayer()), engine->numChildren() - 1);
    settle();
    EXPECT_EQ(engine->currentPos(), 5);
    // Progress entry 0 set to 10 turns off looking up, so the box stays at y 240.
    doc->record.progressArray()->put(0, platform::Value(10));
    engine->toCeiling(5, 0);
    engine->turnUp(1);
    settle();
    EXPECT_EQ(engine->walls()->y(), 240) << "no looking up at stage value 10";
}

TEST_F(MovesTest, ForcedReleaseOfTheHeldItemKeepsItsScale) {
    openLevel(1, 1);
    settle();
    auto item = engine->itemArray()[3];
    // The finger goes down on the item and stays there; its press animation is cut short.
    double x = 0, y = 0;
    stagePoint(item, x, y);
    press(x, y);
    ASSERT_EQ(engine->clickedItem(), item);
    ASSERT_TRUE(engine->mouseDown());
    // Stopping the press tween and setting 1.3 by hand gives a scale that the release would
    // visibly undo.
    tween::Tween::killTweensOf(item);
    item->setScaleX(1.3);
    // While the finger is still down, a forced bumpOut keeps the scale of the held item.
    engine->bumpOut(item, true);
    settle();
    EXPECT_DOUBLE_EQ(item->scaleX(), 1.3);
    release(10, 240);
    ASSERT_FALSE(engine->mouseDown());
    // After the release elsewhere, the same call returns the item to scale 1.
    engine->bumpOut(item, true);
    settle();
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
}

}  // namespace
}  // namespace roomtest
