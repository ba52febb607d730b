// View building: the world protocol's order, the faces of the room box, the arrows, saved states
// applied at the build, the save of every build and the disk-save schedule.
#include <algorithm>

#include "OpenRoom.h"
#include "RoomTestKit.h"
#include "ScriptedWorld.h"
#include "platform/library/ClassRegistry.h"
#include "shell/ItemStateGrid.h"
#include "shell/Sounds.h"

namespace roomtest {
namespace {

using ViewBuildTest = RoomTest;

TEST_F(ViewBuildTest, FirstVisitBuildsViewThreeWithTheWorldProtocolInOrder) {
    // A saved view of 0 counts as a first visit. The build lands on view 3, writes 3 into level
    // 1's progress slot, and the world receives exactly three calls in the expected order.
    openLevel(1, 0);
    EXPECT_EQ(engine->currentPos(), 3);
    EXPECT_EQ(doc->record.progressArray()->at(1).toNumber(), 3);
    const std::vector<std::string> expected = {"construct 1", "makeTurning 3", "createWereld 3 row"};
    EXPECT_EQ(ScriptedWorld::calls, expected);
    ASSERT_TRUE(engine->wereld());
    EXPECT_EQ(engine->wereld()->currentFrame(), 3);
    EXPECT_EQ(engine->wereld()->parent(), engine.get()) << "flat layout: the world lies beside the box";
}

TEST_F(ViewBuildTest, RestPositionComesFromTheLibrary) {
    openLevel(1, 0);
    EXPECT_EQ(engine->placeX(), 375);
    EXPECT_EQ(engine->placeY(), 240);
    // placeX and placeY can be read straight after the open. The walls and the world only reach x
    // 375 after settle().
    settle();
    EXPECT_EQ(engine->walls()->x(), 375);
    EXPECT_EQ(engine->wereld()->x(), 375);
}

TEST_F(ViewBuildTest, LevelTwoUsesItsWorldClassAndTheEngineFrame) {
    openLevel(2, 0);
    EXPECT_EQ(engine->currentFrame(), 2);
    EXPECT_EQ(engine->currentPos(), 3);
    EXPECT_TRUE(engine->wereld());
    // The class name depends on game and level. Game 6 level 1 uses the plain name, game 6 level 3
    // adds a suffix, and game 1 level 3 stays plain.
    EXPECT_EQ(room::DolmTest::worldClassName(6, 1), "wereld6");
    EXPECT_EQ(room::DolmTest::worldClassName(6, 3), "wereld6_3");
    EXPECT_EQ(room::DolmTest::worldClassName(1, 3), "wereld1");
}

TEST_F(ViewBuildTest, PlanesShowTheFacesOfTheView) {
    struct Case {
        int view;
        int base, right, left, top, bottom;
        double scale, rightTurn;
    } cases[] = {
        {4, 4, 1, 3, 6, 5, 1, 100}, {1, 1, 2, 4, 6, 5, 1, 100},   {8, 6, 1, 3, 2, 4, 1, 100},
        {5, 6, 2, 4, 3, 1, 1, 100}, {24, 4, 1, 3, 6, 5, 1.7, 90}, {71, 1, 2, 4, 6, 5, 1.7, 90},
    };
    // The columns are view, then the frames of the base, right, left, top and bottom planes, then
    // the box scale and the right plane's turn. Close-ups 24 and 71 scale the box by 1.7 and turn
    // the right plane to 90 instead of 100.
    for (const auto& c : cases) {
        openLevel(1, c.view);
        SCOPED_TRACE(c.view);
        EXPECT_EQ(plane("wallBase")->currentFrame(), c.base);
        EXPECT_EQ(plane("wall1")->currentFrame(), c.right);
        EXPECT_EQ(plane("wall3")->currentFrame(), c.left);
        EXPECT_EQ(plane("wall0")->currentFrame(), c.top);
        EXPECT_EQ(plane("wall2")->currentFrame(), c.bottom);
        EXPECT_DOUBLE_EQ(engine->walls()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(plane("wall1")->rotationY(), c.rightTurn);
        EXPECT_DOUBLE_EQ(plane("wall3")->rotationY(), 100);
        EXPECT_DOUBLE_EQ(plane("wall0")->rotationX(), -100);
        EXPECT_DOUBLE_EQ(plane("wall2")->rotationX(), -90);
        // Each case removes the engine before the next open, so every view is checked on a fresh
        // build.
        engine->remove();
    }
}

TEST_F(ViewBuildTest, GameFiveShowsTheSecondLevelsOwnCeilingFaces) {
    // The game number is the document's: game 5 moves the side planes of level 2's ceiling views
    // ten frames on (after the wrap); its walls, its first level and other games keep the faces.
    platform::ClassRegistry::current().registerClass<ScriptedWorld>("wereld5");
    platform::ClassRegistry::current().registerClass<ScriptedWorld>("wereld5_2");
    struct Case {
        int game, level, view;
        int base, right, left, top, bottom;
    } cases[] = {
        {5, 2, 5, 6, 12, 14, 13, 11}, {5, 2, 8, 6, 11, 13, 12, 14}, {5, 2, 6, 6, 13, 11, 14, 12},
        {5, 2, 4, 4, 1, 3, 6, 5},     {5, 1, 5, 6, 2, 4, 3, 1},     {6, 2, 5, 6, 2, 4, 3, 1},
        {5, 2, 24, 4, 1, 3, 6, 5},
    };
    // Worked case: view 5 has faces 2, 4, 3, 1 on the right, left, top and bottom planes in game
    // 6, and 12, 14, 13, 11 in game 5. View 4, view 24 and level 1 are the same in both games.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " level " << c.level << " view " << c.view);
        // Each case needs its own document, because both the game number and the saved view live
        // on it. The view goes into the progress slot of the level being opened.
        doc = std::make_shared<TestDocument>();
        doc->gameNumber = c.game;
        doc->record.progressArray()->put(c.level, platform::Value(c.view));
        runtime->stage()->addChild(doc);
        engine = roomtest::openRoom(doc, c.level);
        ASSERT_TRUE(engine->wereld());
        EXPECT_EQ(plane("wallBase")->currentFrame(), c.base);
        EXPECT_EQ(plane("wall1")->currentFrame(), c.right);
        EXPECT_EQ(plane("wall3")->currentFrame(), c.left);
        EXPECT_EQ(plane("wall0")->currentFrame(), c.top);
        EXPECT_EQ(plane("wall2")->currentFrame(), c.bottom);
        engine->remove();
        // The document leaves the stage so the next case's document is the only one on it.
        runtime->stage()->removeChild(doc.get());
    }
}

TEST_F(ViewBuildTest, ArrowsByKindOfView) {
    struct Case {
        int view;
        bool left, right, down, up;
    } cases[] = {{4, true, true, false, true},
                 {8, true, true, true, true},
                 {24, true, true, true, false},
                 {101, false, false, false, false}};
    // Wall view 4 hides only the down arrow, ceiling view 8 shows all four, close-up 24 hides only
    // the up arrow, and scene 101 shows none.
    for (const auto& c : cases) {
        openLevel(1, c.view);
        SCOPED_TRACE(c.view);
        EXPECT_EQ(engine->pijlL()->visible(), c.left);
        EXPECT_EQ(engine->pijlR()->visible(), c.right);
        EXPECT_EQ(engine->pijlD()->visible(), c.down);
        EXPECT_EQ(engine->pijlU()->visible(), c.up);
        engine->remove();
    }
}

TEST_F(ViewBuildTest, CloseUpsAskTheWorldForTheirZoomOnly) {
    openLevel(1, 24);
    // During a close-up build, the world's second call asks for that view's zoom. After moving to
    // wall 3, no zoom request for 3 may appear anywhere in the calls.
    EXPECT_EQ(ScriptedWorld::calls.at(1), "getScaleWereld 24");
    engine->makePos(3);
    for (const auto& call : ScriptedWorld::calls) EXPECT_NE(call, "getScaleWereld 3");
}

TEST_F(ViewBuildTest, SavedStatesAreAppliedAtTheBuild) {
    openLevel(1, 1);
    // First visit of view 3 from wall 1: untouched items become 1.
    shell::ItemStateGrid(engine->setItemArray()).set(3, 7, shell::ItemStateGrid::kRemoved);
    shell::ItemStateGrid(engine->setItemArray()).set(3, 8, 4);
    engine->makePos(3, -1, -1, true);
    EXPECT_FALSE(engine->itemArray()[7]) << "removed items leave the world";
    EXPECT_EQ(engine->wereld()->getChildByName("d7"), nullptr);
    ASSERT_TRUE(engine->itemArray()[8]) << "the walk goes on after a removal";
    EXPECT_EQ(engine->itemArray()[8]->currentFrame(), 4);
    ASSERT_TRUE(engine->itemArray()[25]);
    // Item 25 had no saved state, so the build writes 1 into its cell for view 3.
    EXPECT_EQ(cell(3, 25), 1);
    EXPECT_EQ(engine->itemArray().size(), 117u);
}

TEST_F(ViewBuildTest, ItemFieldsAndCollectableRules) {
    openLevel(1, 1);
    auto d3 = engine->itemArray()[3];
    ASSERT_TRUE(d3);
    EXPECT_EQ(d3->get("num").toNumber(), 3);
    EXPECT_EQ(d3->get("itemNum").toNumber(), 3);
    // Item 3's position and its startX field are both whole pixels after the build.
    EXPECT_EQ(d3->x(), -150) << "positions go to whole pixels, halves up";
    EXPECT_EQ(d3->y(), -50);
    EXPECT_EQ(d3->get("startX").toNumber(), -150);
    EXPECT_FALSE(d3->get("getThis").toBoolean());
    EXPECT_TRUE(engine->itemArray()[60]->get("getThis").toBoolean()) << "above 50: on any view";
    EXPECT_EQ(engine->wereld()->getChildByName("hand")->get("num").isUndefined(), true)
        << "a child that is not d + number is no item";
    engine->makePos(3, -1, -1, true);
    EXPECT_FALSE(engine->itemArray()[25]->get("getThis").toBoolean()) << "item 25 on a wall";
    engine->makePos(13, -1, -1, true);
    EXPECT_TRUE(engine->itemArray()[25]->get("getThis").toBoolean()) << "item 25 on a close-up";
    engine->makePos(24, -1, -1, true);
    // Item names must be canonical, so a child named d07 takes no slot in the item array.
    EXPECT_FALSE(engine->itemArray()[7]) << "d07 is not item 7";
}

TEST_F(ViewBuildTest, EveryBuildSavesTheView) {
    openLevel(1, 0);
    // Opening the level already counts as one build, so one save and view 3 are recorded. Building
    // view 14 adds the second save and overwrites the slot with 14.
    EXPECT_EQ(doc->saveGames, 1);
    EXPECT_EQ(doc->record.progressArray()->at(1).toNumber(), 3);
    engine->makePos(14, -1, -1, true);
    EXPECT_EQ(doc->saveGames, 2);
    EXPECT_EQ(doc->record.progressArray()->at(1).toNumber(), 14);
}

// The radio plays until the player is back in the room: arriving at a wall or ceiling view stops it
// (and brings the music back), a close-up or a scene leaves it playing.
TEST_F(ViewBuildTest, ArrivingAtAWallOrCeilingViewStopsTheRadio) {
    struct Case {
        int view;
        bool stops;
    } cases[] = {{4, true}, {24, false}, {8, true}, {101, false}, {1, true}};
    // The radio is started again before each case, so every arrival is judged on its own. The
    // channel is read before the build and checked again on the same object afterwards.
    openLevel(1, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        shell::Sounds::current().playRadio("brokSound");
        const auto radio = shell::Sounds::current().radioChannel;
        ASSERT_TRUE(radio->playing());
        engine->makePos(c.view, -1, -1, true);
        EXPECT_EQ(radio->playing(), !c.stops);
    }
}

TEST_F(ViewBuildTest, DiskSaveAfterEveryTwelfthBuildAndEverySceneBuild) {
    openLevel(1, 0);  // build 1
    // The open is build 1 and these ten make 11 builds. No disk save follows, even after 70
    // frames.
    for (int i = 0; i < 10; ++i) engine->makePos(3, -1, -1, true);
    frames(70);
    EXPECT_EQ(doc->diskSaves, 0) << "eleven builds only count";
    // This is the twelfth build. The save it schedules is still pending 30 frames later and done
    // after 70 frames.
    engine->makePos(3, -1, -1, true);
    frames(30);
    EXPECT_EQ(doc->diskSaves, 0) << "the twelfth schedules a save one second later";
    frames(40);
    EXPECT_EQ(doc->diskSaves, 1);
    // Scene 101 is only the thirteenth build, so the extra disk save comes from it being a scene,
    // not from the build count.
    engine->makePos(101, -1, -1, true);
    frames(70);
    EXPECT_EQ(doc->diskSaves, 2) << "a special scene schedules one";
}

TEST_F(ViewBuildTest, ReturnViewIsTakenByTheNextBuildThatDoesNotKeep) {
    openLevel(1, 1);
    // The third argument stores 13 as the return view. A build with true as its last argument
    // leaves it in place, while the next build with false goes to 13 instead of 2 and clears it to
    // -1.
    engine->makePos(3, -1, 13, false);
    EXPECT_EQ(engine->lastPos(), 13);
    engine->makePos(14, -1, -1, true);
    EXPECT_EQ(engine->currentPos(), 14);
    EXPECT_EQ(engine->lastPos(), 13);
    engine->makePos(2, -1, -1, false);
    EXPECT_EQ(engine->currentPos(), 13);
    EXPECT_EQ(engine->lastPos(), -1);
}

TEST_F(ViewBuildTest, MissingWorldTracesAndStops) {
    // With the registry empty, no world class can be found for the level.
    platform::ClassRegistry::current().clear();
    openLevel(1, 0);
    EXPECT_TRUE(trace->contains("WORLD NOT AVAILABLE"));
    EXPECT_FALSE(engine->wereld());
    EXPECT_EQ(doc->saveGames, 0);
    EXPECT_EQ(engine->blackLayer()->alpha(), 1);
    // Touches and particles do nothing instead of failing.
    tap(400, 240);
    tap(700, 240);
    engine->createParticle(0, 10, 10);
    settle();
    EXPECT_EQ(engine->currentPos(), 3);
    // The taps and the particle add nothing to the trace, so the single missing-world line is its
    // only entry.
    EXPECT_EQ(trace->lines().size(), 1u);
    // A tap at the top-left corner still asks the document for screen 3 at level 1.
    tap(20, 20);
    EXPECT_EQ(doc->screens, std::vector<std::string>{"3 1"}) << "the way out still works";
}

TEST_F(ViewBuildTest, SavedViewTheWorldCannotShowOpensTheFirstViewWithOneLine) {
    // The test world has frames 1 to 110; its scene 101 places item 30, scene 105 places nothing.
    struct Case {
        int saved;
        int opened;
        const char* reason;
    } cases[] = {{139, 3, "the world has no frame for it"},
                 {111, 3, "the world has no frame for it"},
                 {100, 3, "it is no view"},
                 {105, 3, "it has no way out"},
                 {101, 101, nullptr},
                 {24, 24, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The trace is cleared for every case, so the count below only sees this open's lines.
        trace->clear();
        openLevel(1, c.saved);
        EXPECT_EQ(engine->currentPos(), c.opened);
        EXPECT_EQ(engine->wereld()->currentFrame(), c.opened);
        EXPECT_EQ(doc->record.progressArray()->at(1).toNumber(), c.opened) << "the view opened is saved";
        // Only a saved view that cannot be shown produces this line, with the reason in
        // parentheses. Views 101 and 24 open as saved and must leave no such line.
        const std::string line = "room: level 1 cannot open at its saved view " + std::to_string(c.saved) +
                                 " (" + (c.reason ? c.reason : "") + "); opening view 3";
        EXPECT_EQ(std::count(trace->lines().begin(), trace->lines().end(), line), c.reason ? 1 : 0);
        if (c.reason) {
            EXPECT_TRUE(engine->pijlR()->visible() && engine->pijlL()->visible()) << "the way on is open";
            // Later builds go where they are asked, frames or not.
            engine->makePos(105, -1, -1, true);
            EXPECT_EQ(engine->currentPos(), 105);
        }
        engine->remove();
    }
}

TEST_F(ViewBuildTest, RemoveTakesTheWorldAndLetsGoOfTheDocument) {
    openLevel(1, 0);
    auto world = engine->wereld();
    // After remove, the world must be off the engine and no longer point at it, the engine must
    // have dropped its document and left its parent, and the world's last call must be "remove".
    engine->remove();
    EXPECT_FALSE(engine->wereld());
    EXPECT_EQ(world->parent(), nullptr);
    EXPECT_FALSE(world->engine());
    EXPECT_FALSE(engine->document());
    EXPECT_EQ(engine->parent(), nullptr);
    EXPECT_EQ(ScriptedWorld::calls.back(), "remove");
}

}  // namespace
}  // namespace roomtest
