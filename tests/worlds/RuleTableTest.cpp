// The first world's rule table: which release of which item, at which frame and with which
// inventory item selected, leads where. Every rule acts on the release only.
#include "WorldTestKit.h"

namespace worldtest {
namespace {

using RuleTableTest = WorldTest;

// One release in one view: the item, its frame, the selected item (-1 for none), the view expected
// after it and the expected screen change.
struct MoveCase {
    int view, item, frame, selected;
    int expectedView;    // the view built after the move; 0: no move
    const char* screen;  // the document's screen change ("screen level"); "" none
};

// Each case first presses with up false, which must change neither the view nor the screens, then
// releases with up true.
TEST_F(RuleTableTest, ReleasesThatChangeViewOrScreen) {
    const MoveCase cases[] = {
        {1, 2, 1, -1, 0, "6 -1"},  // the map: world select
        {1, 3, 1, -1, 11, ""},     // to the kitchen range
        {1, 1, 3, -1, 0, "2 2"},   // the open hatch: level 2
        {1, 1, 2, -1, 0, ""},      // the hatch not yet open
        {1, 5, 1, -1, 31, ""},     // to the mould
        {4, 5, 3, -1, 0, "2 3"},   // the open door: level 3
        {4, 3, 1, -1, 34, ""},     // to the chest
        {34, 1, 2, -1, 4, ""},     // the open chest leads back to the wall
        {5, 1, 3, -1, 0, "2 2"},   // the open hatch seen from below
        {8, 1, 4, -1, 0, "2 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " item " << c.item << " frame " << c.frame);
        // Each case opens its own level and ends with engine->remove(), so a case's view and
        // screens come only from its own release.
        openLevel(1, c.view);
        settle();
        auto clip = item(c.item);
        ASSERT_TRUE(clip);
        clip->gotoAndStop(c.frame);
        world()->hitItem(c.view, clip, false, c.selected);
        settle();
        EXPECT_EQ(engine->currentPos(), c.view) << "a press changes nothing";
        EXPECT_TRUE(doc->screens.empty());
        world()->hitItem(c.view, clip, true, c.selected);
        settle();
        EXPECT_EQ(engine->currentPos(), c.expectedView ? c.expectedView : c.view);
        const std::vector<std::string> screens =
            *c.screen ? std::vector<std::string>{c.screen} : std::vector<std::string>{};
        EXPECT_EQ(doc->screens, screens);
        engine->remove();
    }
}

// The wheel, item 2, releases nothing when no item is selected. With item 22 selected, the machine
// in view 3 moves to frame 2 and that frame is stored.
TEST_F(RuleTableTest, TheStrongRopeOnTheWheelFitsTheMachine) {
    openLevel(1, 3);
    world()->hitItem(3, item(2), true, -1);
    EXPECT_EQ(item(8)->currentFrame(), 1) << "nothing selected";
    world()->hitItem(3, item(2), true, 22);
    EXPECT_EQ(item(8)->currentFrame(), 2);
    EXPECT_EQ(state(3, 8), 2);
}

TEST_F(RuleTableTest, TheDoorOfWallFourRattlesUntilTheChestOpensIt) {
    openLevel(1, 4);
    auto door = item(5);
    auto handle = std::dynamic_pointer_cast<platform::MovieClip>(door->getChildByName("klink"));
    ASSERT_TRUE(handle);
    // The handle is stopped first, so isPlaying() afterwards shows that the release on the locked
    // door started it.
    handle->stop();
    world()->hitItem(4, door, true, 54);
    EXPECT_EQ(played("woosh2"), 1);
    EXPECT_TRUE(handle->isPlaying());
    EXPECT_EQ(door->currentFrame(), 1);
    // Frame 2 is the unlocked door, the state the chest of view 34 stores; a release on it opens
    // the door to frame 3 and stores that.
    door->gotoAndStop(2);
    world()->hitItem(4, door, true, -1);
    EXPECT_EQ(door->currentFrame(), 3);
    EXPECT_EQ(state(4, 5), 3);
}

TEST_F(RuleTableTest, TheChestOfViewThirtyFourOpensTheDoorOfWallFour) {
    openLevel(1, 34);
    auto chest = item(1);
    const int code[] = {1, 3, 8, 4};
    // Digit g of the code is entered by releasing code[g] times on the part "cijfer<g>": 1 + 3 + 8
    // + 4 = 16 releases in all.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < code[g]; ++i) {
            pointAt(chest->getChildByName("cijfer" + std::to_string(g)));
            world()->hitItem(34, chest, true, -1);
        }
    EXPECT_EQ(chest->currentFrame(), 2);
    EXPECT_EQ(state(4, 5), 2) << "openDoor: the door of view 4 is unlocked";
    EXPECT_TRUE(trace->contains("open door"));
}

TEST_F(RuleTableTest, TheChestOfThePuzzleWallOpensOnItsCodeAndHoldsNothing) {
    openLevel(1, 13);
    auto chest = item(4);
    const int code[] = {2, 5, 7};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < code[g]; ++i) {
            pointAt(chest->getChildByName("cijfer" + std::to_string(g)));
            world()->hitItem(13, chest, true, -1);
        }
    EXPECT_EQ(chest->currentFrame(), 2);
    // This chest opens on 2, 5, 7 without the "open door" trace; two more releases take it to
    // frame 4 and leave the strip empty.
    EXPECT_FALSE(trace->contains("open door"));
    world()->hitItem(13, chest, true, -1);
    world()->hitItem(13, chest, true, -1);
    EXPECT_EQ(chest->currentFrame(), 4);
    EXPECT_TRUE(inventory().empty());
}

// Each test builds view 5 of level 1. Item 1 is the ceiling, and release() puts the finger on one
// of its named parts before the world's hitItem.
class RuleTableCeilingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        openLevel(1, 5);
        ceiling = item(1);
        ASSERT_TRUE(ceiling);
    }
    platform::MovieClipRef part(const char* name) const {
        return std::dynamic_pointer_cast<platform::MovieClip>(ceiling->getChildByName(name));
    }
    void release(const char* on, int selected) {
        pointAt(part(on));
        world()->hitItem(5, ceiling, true, selected);
    }
    platform::MovieClipRef ceiling;
};

TEST_F(RuleTableCeilingTest, MatchesBurnTheWebThenTheKeyCanBeTaken) {
    release("web", -1);
    EXPECT_EQ(worldCell(5, 10), 0) << "without matches the web only bumps";
    EXPECT_EQ(played("matches"), 0);
    // With 54 selected the web burns: cell 10 of view 5 becomes 2 and "matches" plays once. A
    // burnt web ignores further releases.
    release("web", 54);
    EXPECT_EQ(worldCell(5, 10), 2);
    EXPECT_EQ(played("matches"), 1);
    EXPECT_TRUE(part("web")->isPlaying());
    release("web", 54);
    EXPECT_EQ(played("matches"), 1) << "a burnt web no longer reacts";

    // Taking the key sets the cell to 10, hides "sleutel" and puts 71 in the strip; the hidden key
    // cannot be taken again.
    release("sleutel", -1);
    EXPECT_EQ(worldCell(5, 10), 10);
    EXPECT_FALSE(part("sleutel")->visible());
    EXPECT_EQ(inventory(), std::vector<int>{71});
    release("sleutel", -1);
    EXPECT_EQ(inventory(), std::vector<int>{71}) << "the hidden key is not taken twice";
}

TEST_F(RuleTableCeilingTest, TheGoldenKeyUnlocksTheHatchOnEveryCeilingViewAndATouchOpensIt) {
    release("luik", -1);
    EXPECT_EQ(played("lockedDoor"), 1);
    EXPECT_EQ(ceiling->currentFrame(), 1);
    // With item 10 the hatch unlocks to frame 2 on views 5 to 8. A touch then opens it to frame 3
    // on those views and on view 1, and only the next touch changes the screen to "2 2".
    release("luik", 10);
    EXPECT_EQ(ceiling->currentFrame(), 2);
    EXPECT_EQ(played("unlockDoor"), 1);
    for (int v = 5; v <= 8; ++v) EXPECT_EQ(state(v, 1), 2) << v;
    release("luik", -1);
    EXPECT_EQ(ceiling->currentFrame(), 3);
    EXPECT_EQ(played("lockSound"), 1);
    for (int v : {5, 6, 7, 8, 1}) EXPECT_EQ(state(v, 1), 3) << v;
    EXPECT_TRUE(doc->screens.empty());
    release("luik", -1);
    EXPECT_EQ(doc->screens, std::vector<std::string>{"2 2"});
}

TEST_F(RuleTableCeilingTest, ATouchBesideItsPartsDoesNothingWhileTheHatchIsShut) {
    // The pointer at stage point (5, 5) is on none of the parts, so even with item 10 selected the
    // frame, the screens and the cell are unchanged.
    platform::Stage::setPointer(5, 5);
    world()->hitItem(5, ceiling, true, 10);
    EXPECT_EQ(ceiling->currentFrame(), 1);
    EXPECT_TRUE(doc->screens.empty());
    EXPECT_EQ(worldCell(5, 10), 0);
}

}  // namespace
}  // namespace worldtest
