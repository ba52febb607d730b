// Items of a view: the hit test, presses and releases handed to the world, the pick-up into the
// strip, the squash, and the frames the worlds set.
#include "RoomTestKit.h"
#include "ScriptedWorld.h"
#include "platform/sound/SoundMixer.h"

namespace roomtest {
namespace {

using ItemsTest = RoomTest;

// Scans the log of the current SoundMixer for any record with this exact name, including sounds
// from earlier steps of the test.
bool played(const std::string& name) {
    for (const auto& record : platform::SoundMixer::current().log().records())
        if (record->name == name) return true;
    return false;
}

// Matches whole strings in the form ScriptedWorld builds, such as "hitItem <view> <name> down
// <selected>", so a partial text never matches.
bool called(const std::string& call) {
    for (const auto& c : ScriptedWorld::calls)
        if (c == call) return true;
    return false;
}

TEST_F(ItemsTest, HigherNumbersWinWhereItemsOverlap) {
    openLevel(1, 2);
    settle();
    double x = 0, y = 0;
    stagePoint(engine->itemArray()[12], x, y);
    // The point lies 15 up and 15 left of item 12's origin, where items 4 and 12 overlap, so only
    // the higher number may reach the world.
    tap(x - 15, y - 15);  // inside both 4 and 12
    EXPECT_TRUE(called("hitItem 2 d12 down -1"));
    EXPECT_FALSE(called("hitItem 2 d4 down -1"));
}

TEST_F(ItemsTest, PressAndReleaseOfAnItemReachTheWorld) {
    openLevel(1, 1);
    settle();
    ScriptedWorld::calls.clear();
    tap(engine->itemArray()[3]);
    // With the scripted click kind 2, one tap gives whatClick, then the press, then the release,
    // in that order, and no item is left held afterwards.
    const std::vector<std::string> expected = {"whatClick 1 d3", "hitItem 1 d3 down -1",
                                               "hitItem 1 d3 up -1"};
    EXPECT_EQ(ScriptedWorld::calls, expected);
    EXPECT_FALSE(engine->clickedItem());
}

TEST_F(ItemsTest, ACollectableItemHopsIntoTheStrip) {
    openLevel(1, 1);
    settle();
    ScriptedWorld::calls.clear();
    auto key = engine->itemArray()[60];
    const double startY = key->y();
    tap(key);
    // Item 60 is the "key" named in ScriptedWorld::construct; a collectable item gets only the
    // press call, and the engine handles the pick-up itself.
    EXPECT_EQ(ScriptedWorld::calls, std::vector<std::string>{"hitItem 1 d60 down -1"}) << "no release call";
    EXPECT_TRUE(played("popMC"));
    frames(19);
    // After 19 frames the hop has lifted the clip by 30, and 2 frames later it has left the view.
    EXPECT_NEAR(key->y(), startY - 30, 1e-9);
    frames(2);
    EXPECT_EQ(key->parent(), nullptr);
    EXPECT_FALSE(engine->itemArray()[60]);
    // The grid cell of view 1 becomes -1, and the strip's slot 1 holds the number 60 and shows
    // frame 60.
    EXPECT_EQ(cell(1, 60), -1);
    EXPECT_EQ(engine->inventNumArray()->at(1).toNumber(), 60);
    ASSERT_TRUE(engine->inventArray()[1]);
    EXPECT_EQ(engine->inventArray()[1]->currentFrame(), 60);
    EXPECT_TRUE(played("tingMC") || played("tongMC"));
    EXPECT_EQ(doc->record.inventArray()->at(1).asArray()->at(1).toNumber(), 60) << "saved in memory";
    frames(65);
    // The in-memory record is written at once; the disk save follows within the next 65 frames.
    EXPECT_GE(doc->diskSaves, 1);
}

TEST_F(ItemsTest, PressesDuringAFadeAreBlocked) {
    openLevel(1, 1);
    settle();
    // A black layer at alpha 0.8 counts as a fade in progress, so a press is traced as "blockHit"
    // and reaches no world method.
    engine->blackLayer()->setAlpha(0.8);
    ScriptedWorld::calls.clear();
    tap(engine->itemArray()[3]);
    EXPECT_TRUE(trace->contains("blockHit"));
    EXPECT_TRUE(ScriptedWorld::calls.empty());
}

TEST_F(ItemsTest, SquashKindsAndTheHeightFactor) {
    openLevel(1, 24);
    settle();
    auto tall = engine->itemArray()[1];
    // Kind 0 on view 24 waits 6 frames, squashes to scaleX 1.02 and scaleY 0.94 by frame 18, and
    // springs back to 1 by frame 58, clearing "bumping".
    engine->makeBump(tall, 0);
    EXPECT_TRUE(tall->get("bumping").toBoolean());
    frames(6);
    EXPECT_DOUBLE_EQ(tall->scaleX(), 1) << "after a delay of 0.1 s";
    frames(12);
    EXPECT_NEAR(tall->scaleX(), 1.02, 1e-9);
    EXPECT_NEAR(tall->scaleY(), 0.94, 1e-9);
    frames(40);
    EXPECT_NEAR(tall->scaleX(), 1, 1e-9) << "springs back";
    EXPECT_FALSE(tall->get("bumping").toBoolean());
    // The other kinds still record "startScale" but leave "bumping" false.
    for (int kind : {1, 2, 6, -1}) {
        tall->remove("startScale");
        engine->makeBump(tall, kind);
        EXPECT_TRUE(tall->has("startScale"));
        EXPECT_FALSE(tall->get("bumping").toBoolean()) << kind;
    }
}

TEST_F(ItemsTest, FramesAndStatesSetByTheWorld) {
    openLevel(1, 14);
    settle();
    ScriptedWorld::calls.clear();
    const int saves = doc->saveGames;
    auto other = engine->itemArray().size() > 25 ? engine->itemArray()[25] : nullptr;
    // The move to view 3 makes every later write without a view argument land on view 3.
    engine->makePos(3, -1, -1, true);
    auto item = engine->itemArray()[7];
    // Writing for view 12 changes only that view's grid cell and saves twice; the clip on view 3
    // keeps frame 1.
    engine->setFrame(item, 3, 12);
    EXPECT_EQ(cell(12, 7), 3);
    EXPECT_EQ(item->currentFrame(), 1) << "another view's state only";
    EXPECT_EQ(doc->saveGames, saves + 2);
    engine->setFrame(item, 4);
    EXPECT_EQ(item->currentFrame(), 4);
    EXPECT_EQ(cell(3, 7), 4);

    // With -1 the cell is written at once, but the clip fades and leaves its parent only between
    // 30 and 40 frames later, when its slot is cleared.
    engine->setFrame(item, -1);
    EXPECT_EQ(cell(3, 7), -1);
    frames(30);
    EXPECT_TRUE(item->parent()) << "fading";
    frames(10);
    EXPECT_FALSE(item->parent());
    EXPECT_FALSE(engine->itemArray()[7]);

    auto eight = engine->itemArray()[8];
    // With -2 the clip goes the same way, but its cell keeps -2 rather than being turned into -1
    // at the end of the fade.
    engine->setFrame(eight, -2);
    frames(40);
    EXPECT_FALSE(eight->parent());
    EXPECT_EQ(cell(3, 8), -2) << "never overwritten with -1";

    // The last argument names a second view, so both cell(3, 25) and cell(13, 25) get frame 5.
    engine->setOtherFrame(25, 5, -1, 13);
    EXPECT_EQ(engine->itemArray()[25]->currentFrame(), 5);
    EXPECT_EQ(cell(3, 25), 5);
    EXPECT_EQ(cell(13, 25), 5);
    engine->setOtherFrame(40, 2);
    // An item missing from the current view is traced, and its cell stays 0.
    EXPECT_TRUE(trace->contains("setOtherFrame: no item 40 on view 3"));
    EXPECT_EQ(cell(3, 40), 0);
    engine->setFrame(nullptr, 2);
    EXPECT_TRUE(trace->contains("setFrame: no item"));
    engine->saveWorldInfo(4, 7);
    // The third argument picks the view's row: the first call writes row 3 (the current view), and
    // this one writes row 100.
    engine->saveWorldInfo(0, 2, 100);
    EXPECT_EQ(engine->worldInfoArray()->at(3).asArray()->at(4).toNumber(), 7);
    EXPECT_EQ(engine->worldInfoArray()->at(100).asArray()->at(0).toNumber(), 2);
    (void)other;
}

TEST_F(ItemsTest, AHopThatEndsAfterTheViewChangedActsOnItsOwnView) {
    openLevel(1, 1);
    settle();
    auto key = engine->itemArray()[60];
    auto* oldWorld = key->parent();
    tap(key);
    // The view changes while the key is still in the air.
    engine->makePos(3, -1, -1, true);  // the view changes under the hop
    frames(25);
    EXPECT_EQ(key->parent(), nullptr);
    // The finished hop writes -1 into view 1, where the key was picked up, and not into view 3,
    // which is now shown.
    EXPECT_EQ(cell(1, 60), -1);
    EXPECT_EQ(cell(3, 60), 0) << "the new view is untouched";
    EXPECT_EQ(engine->inventNumArray()->at(1).toNumber(), 60) << "the item is not lost";
    EXPECT_TRUE(engine->itemArray()[7]);
    (void)oldWorld;
}

TEST_F(ItemsTest, FadingRemovalAfterTheViewChangedLeavesTheNewView) {
    openLevel(1, 3);
    settle();
    auto seven = engine->itemArray()[7];
    engine->setFrame(seven, -1);
    // Rebuilding view 3 reads the -1 already written, so no new clip is made for item 7, while the
    // old clip still finishes its fade off the stage.
    engine->makePos(3, -1, -1, true);  // the same view again: a new clip for item 7
    auto fresh = engine->itemArray()[7];
    EXPECT_FALSE(fresh) << "the state was written at once";
    frames(40);
    EXPECT_EQ(seven->parent(), nullptr);
}

TEST_F(ItemsTest, AFullStripRefusesAPickUpAndGrowsForAWorldsAdd) {
    openLevel(1, 1);
    settle();
    // The third argument -1 fills the numbered slots 1 to 14, after which no free slot is left.
    for (int slot = 1; slot <= 14; ++slot) engine->setInventory(70 + slot, true, -1);
    EXPECT_FALSE(engine->hasFreeSlot());
    auto key = engine->itemArray()[60];
    tap(key);
    frames(30);
    // A pick-up with a full strip is traced, the key stays on view 1 and its cell stays 1.
    EXPECT_TRUE(trace->contains("inventory full: item 60 stays in view 1"));
    EXPECT_TRUE(key->parent()) << "not picked up";
    EXPECT_EQ(cell(1, 60), 1);
    // Without the -1 argument, a world's add goes after the last slot (15, then 16), and the strip
    // grows a selectable slot for it.
    engine->setInventory(90, true);
    EXPECT_EQ(engine->inventNumArray()->at(15).toNumber(), 90);
    engine->setInventory(91, true);
    EXPECT_EQ(engine->inventNumArray()->at(16).toNumber(), 91) << "the list grows";
    ASSERT_GT(engine->inventVakjesArray().size(), 16u);
    EXPECT_TRUE(engine->inventVakjesArray()[16]) << "the new slot can be selected";
}

TEST_F(ItemsTest, ReleasedOverAnArrowAWorldMoveWins) {
    openLevel(1, 1);
    settle();
    // The rule requests view 11 when item d3 is released, so both the arrow region and the world
    // ask for a move.
    ScriptedWorld::rule = [](ScriptedWorld& world, int, const platform::MovieClipRef& item, bool up, int) {
        if (up && item->name() == "d3") world.engine()->moveRoom(11);
    };
    auto door = engine->itemArray()[3];
    door->setX(300);  // under the right arrow region
    door->setY(-40);
    // The press and the release fall on the door at (690, 200) inside the right arrow region, and
    // the world's view 11 is what gets built.
    press(690, 200);
    release(690, 200);
    settle();
    EXPECT_EQ(engine->currentPos(), 11);
}

}  // namespace
}  // namespace roomtest
