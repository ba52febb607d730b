// The world ground: the first world is made by name for every view, keeps its collaborators and
// companion while it is current and lets go of all of them when the engine removes it.
#include "WorldTestKit.h"
#include "worlds/ItemNames.h"
#include "worlds/ObjectsClass.h"

namespace worldtest {
namespace {

using WorldGroundTest = WorldTest;

// Opening level 1 with view 0 builds view 3, so the world is on frame 3. It and its `objectClass`
// companion share the level number 1 and the engine.
TEST_F(WorldGroundTest, LevelOneBuildsItsViewsWithTheFirstWorld) {
    openLevel(1, 0);
    auto w = world();
    ASSERT_TRUE(w) << "the room engine makes wereld6 by name";
    EXPECT_FALSE(trace->contains("WORLD NOT AVAILABLE"));
    EXPECT_EQ(w->currentFrame(), 3);
    EXPECT_EQ(w->levelNum, 1);
    EXPECT_EQ(w->document().get(), static_cast<shell::Document*>(doc.get()));
    EXPECT_EQ(w->engine(), engine);
    ASSERT_TRUE(w->objectClass);
    EXPECT_EQ(w->objectClass->levelNum, 1);
    EXPECT_EQ(w->objectClass->engine(), engine);
    EXPECT_FALSE(w->dragThing);
    EXPECT_EQ(w->tel, 0);
}

// `dragThing` is pointed at the world itself, so the check below shows that `remove` also drops a
// reference back to the world. Showing view 4 replaces the world, and the old one and its
// companion lose every link. The 121 names are kept.
TEST_F(WorldGroundTest, RemoveLetsGoOfEverything) {
    openLevel(1, 0);
    auto w = world();
    ASSERT_TRUE(w);
    auto companion = w->objectClass;
    w->dragThing = w;
    show(4);
    EXPECT_NE(world(), w) << "every view gets a world of its own";
    EXPECT_FALSE(w->document());
    EXPECT_FALSE(w->engine());
    EXPECT_FALSE(w->objectClass);
    EXPECT_FALSE(w->dragThing);
    EXPECT_FALSE(w->drawThing);
    EXPECT_TRUE(w->itemArray.empty());
    EXPECT_FALSE(companion->engine());
    EXPECT_FALSE(companion->document());
    EXPECT_EQ(w->itemNameArray.size(), 121u) << "the names stay";
}

// Scale 10 gives 1.5 and 11 gives 1.7. `whatClick` is 2 for every view and item tried, and
// `selectItem` is 0 even for -1 and 120.
TEST_F(WorldGroundTest, AnswersOfTheEngineProtocol) {
    openLevel(1, 0);
    auto w = world();
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->getScaleWereld(10), 1.5);
    EXPECT_DOUBLE_EQ(w->getScaleWereld(11), 1.7);
    for (int view : {1, 3, 13, 34})
        for (int n : {0, 1, 9}) EXPECT_EQ(w->whatClick(view, item(n)), 2);
    for (int n : {-1, 0, 1, 54, 120}) EXPECT_EQ(w->selectItem(n), 0);
}

TEST_F(WorldGroundTest, ItemNamesOfTheFirstWorld) {
    openLevel(1, 0);
    const auto& names = world()->itemNameArray;
    ASSERT_EQ(names.size(), 121u);
    struct Case {
        int item;
        const char* name;
    } cases[] = {{0, "???"},   {1, "white dolm"}, {2, "black dolm"},          {3, "???"},
                 {11, "???"},  {54, "matches"},   {77, "pan with hot water"}, {78, "pan with hot milk"},
                 {120, "???"}, {71, "key"},       {59, "pan with warm milk"}};
    for (const auto& c : cases) EXPECT_EQ(names[static_cast<std::size_t>(c.item)], c.name) << c.item;
}

// A null clip gives false and the trace line, from both the world and its companion; the trace is
// cleared in between so each call's line is checked on its own.
TEST_F(WorldGroundTest, ClickedOnWithoutAClipSaysSo) {
    openLevel(1, 0);
    EXPECT_FALSE(world()->clickedOn(nullptr));
    EXPECT_TRUE(trace->contains("NO ITEM TO CLICK"));
    trace->clear();
    EXPECT_FALSE(world()->objectClass->clickedOn(nullptr));
    EXPECT_TRUE(trace->contains("NO ITEM TO CLICK"));
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(WorldGroundTest, EveryItemOfEveryViewCanBeSeenAndTouched) {
    openLevel(1, 3);
    settle();
    const double stripLeft = engine->inventory()->x() - 25;
    for (int view : {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 24, 31, 34}) {
        show(view);
        settle();
        int items = 0;
        for (std::size_t n = 0; n < engine->itemArray().size(); ++n) {
            const auto& clip = engine->itemArray()[n];
            if (!clip) continue;
            ++items;
            SCOPED_TRACE(testing::Message() << "view " << view << " item " << n);
            auto bounds = clip->getBounds(runtime->stage().get());
            EXPECT_GE(bounds->left(), 0);
            EXPECT_GE(bounds->top(), 0);
            EXPECT_LE(bounds->right(), stripLeft) << "clear of the inventory strip";
            EXPECT_LE(bounds->bottom(), 480);
            double x = 0, y = 0;
            clip->localToGlobal(0, 0, x, y);
            EXPECT_TRUE(clip->hitTestPoint(x, y, true)) << "touched at its centre";
        }
        EXPECT_GT(items, 0) << view;
    }
}

// Asked with `false`, the table keeps 121 entries but leaves 77 and 78 unnamed, while 59 keeps its
// name.
TEST_F(WorldGroundTest, TheOtherWorldsDoNotNameTheHotPans) {
    const auto names = worlds::itemNameTable(false);
    ASSERT_EQ(names.size(), 121u);
    EXPECT_EQ(names[77], "???");
    EXPECT_EQ(names[78], "???");
    EXPECT_EQ(names[59], "pan with warm milk");
}

}  // namespace
}  // namespace worldtest
