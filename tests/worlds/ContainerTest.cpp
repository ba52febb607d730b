// Locked containers of the shared world objects: the combination chest, the cabinet and the drawer.
#include <algorithm>

#include "WorldTestKit.h"
#include "shell/WorldStateGrid.h"
#include "worlds/ObjectsClass.h"

namespace worldtest {
namespace {

using platform::MovieClipRef;
using platform::Value;

// Item number under which each test adds its container; a second container takes the next number.
constexpr int kContainerItem = 91;

class ContainerTest : public WorldTest {
protected:
    // Opens level 1 at view 3 and lets it settle, then keeps the world's ObjectsClass so the tests
    // call its container methods directly.
    void SetUp() override {
        WorldTest::SetUp();
        openLevel(1, 3);
        settle();
        objects = world()->objectClass;
    }
    MovieClipRef part(const MovieClipRef& clip, const std::string& name) const {
        // Returns null when the child is missing or is not a MovieClip.
        return std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName(name));
    }
    // Puts the stage pointer on a point given in the clip's local coordinates, so the next
    // container call sees which part is under it.
    void fingerOn(const MovieClipRef& clip, double x = 0, double y = 0) {
        double sx = 0, sy = 0;
        clip->localToGlobal(x, y, sx, sy);
        platform::Stage::setPointer(sx, sy);
    }
    bool holds(int item) const {
        auto items = inventory();
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    std::shared_ptr<worlds::ObjectsClass> objects;
};

using ContainerChestTest = ContainerTest;
using ContainerCabinetTest = ContainerTest;
using ContainerDrawerTest = ContainerTest;

TEST_F(ContainerChestTest, OpensWhenTheStripsShowTheCodeAndCallsItsCallback) {
    auto chest = addToWorld("testChest", kContainerItem);
    int opened = 0;
    // For code {2, 5, 7}, strip 0 is tapped twice, strip 1 five times and strip 2 six times, which
    // leaves the chest locked. The seventh tap on strip 2 opens it to frame 2, stores 2, plays
    // unlockDoor once and calls the callback once.
    auto tapStrip = [&](int g, int times) {
        for (int i = 0; i < times; ++i) {
            fingerOn(part(chest, "cijfer" + std::to_string(g)));
            objects->setChest(chest, 10, {2, 5, 7}, -1, [&] { ++opened; });
        }
    };
    tapStrip(0, 2);
    tapStrip(1, 5);
    tapStrip(2, 6);
    EXPECT_EQ(chest->currentFrame(), 1);
    EXPECT_EQ(played("unlockDoor"), 0);
    tapStrip(2, 1);
    EXPECT_EQ(chest->currentFrame(), 2);
    EXPECT_EQ(state(3, kContainerItem), 2);
    EXPECT_EQ(played("unlockDoor"), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(trace->contains("open door"));
    frames(30);
    // The column's y goes down 10 per position, so position 7 ends at -70, as position 1 ends at
    // -10 below.
    EXPECT_NEAR(part(part(chest, "cijfer2"), "reeks")->y(), -70, 1e-6) << "the column slid to cell 7";
}

TEST_F(ContainerChestTest, AllZeroCodeOpensOnATapBesideTheStripsButNotOnTheArea) {
    // With code 0, 0, 0 the chest opens on a tap that hits no strip, but a tap on the area does
    // nothing.
    auto chest = addToWorld("testChest", kContainerItem);
    fingerOn(chest, -70, -35);  // the area `vlak` swallows the tap
    objects->setChest(chest, 10, {0, 0, 0});
    EXPECT_EQ(chest->currentFrame(), 1);
    fingerOn(chest, 0, 40);
    objects->setChest(chest, 10, {0, 0, 0});
    EXPECT_EQ(chest->currentFrame(), 2);
}

TEST_F(ContainerChestTest, PositionTenCountsAsZeroAndTheStripWrapsAfterItsHighest) {
    // A strip at 9 steps to 10, which counts as 0, so with the other strips at 1 the code {0, 1,
    // 1} opens the chest. A strip at 10 wraps to 1, and its column, put at -100, slides to -10.
    auto chest = addToWorld("testChest", kContainerItem);
    auto strip = part(chest, "cijfer0");
    strip->set("pos", Value(9));
    part(chest, "cijfer1")->set("pos", Value(1));
    part(chest, "cijfer2")->set("pos", Value(1));
    fingerOn(strip);
    objects->setChest(chest, 10, {0, 1, 1});
    EXPECT_EQ(strip->get("pos").toNumber(), 10);
    EXPECT_EQ(chest->currentFrame(), 2);

    auto other = addToWorld("testChest", kContainerItem + 1);
    auto wrapping = part(other, "cijfer0");
    wrapping->set("pos", Value(10));
    part(wrapping, "reeks")->setY(-100);
    fingerOn(wrapping);
    objects->setChest(other, 10, {5, 5, 5});
    EXPECT_EQ(wrapping->get("pos").toNumber(), 1);
    frames(30);
    EXPECT_NEAR(part(wrapping, "reeks")->y(), -10, 1e-6);
}

TEST_F(ContainerChestTest, OpenedChestStepsToItsContent) {
    // An opened chest at frame 2 steps to 3 with a click and then to 4, handing out item 54; at 4
    // further calls change nothing. Content -1 still steps to 4 but adds nothing.
    auto chest = addToWorld("testChest", kContainerItem);
    chest->gotoAndStop(2);
    objects->setChest(chest, 10, {1, 1, 1}, 54);
    EXPECT_EQ(chest->currentFrame(), 3);
    EXPECT_EQ(played("clickSound"), 1);
    objects->setChest(chest, 10, {1, 1, 1}, 54);
    EXPECT_EQ(chest->currentFrame(), 4);
    EXPECT_TRUE(holds(54));
    objects->setChest(chest, 10, {1, 1, 1}, 54);
    EXPECT_EQ(chest->currentFrame(), 4);

    auto empty = addToWorld("testChest", kContainerItem + 1);
    empty->gotoAndStop(3);
    const auto before = inventory();
    objects->setChest(empty, 10, {1, 1, 1}, -1);
    EXPECT_EQ(empty->currentFrame(), 4);
    EXPECT_EQ(inventory(), before) << "no content: nothing added";
}

TEST_F(ContainerChestTest, TheHandleOfALockedChestRattles) {
    // Tapping the stopped handle of a locked chest plays lockedDoor, starts the handle's animation
    // and leaves the chest at frame 1.
    auto chest = addToWorld("testChest", kContainerItem);
    auto handle = part(chest, "klink");
    handle->stop();
    fingerOn(handle);
    objects->setChest(chest, 10, {1, 1, 1});
    EXPECT_EQ(played("lockedDoor"), 1);
    EXPECT_TRUE(handle->isPlaying());
    EXPECT_EQ(chest->currentFrame(), 1);
}

TEST_F(ContainerCabinetTest, OpenCabinetHandsOutItsItemsOneByOneThenCloses) {
    // With no further arguments the cabinet opens straight to 3 without storing it. Each later
    // call hands out the next shown item, first 3 then 7, and hides its part; after the last one
    // it closes to 2 with a click. When reopened, the taken items stay hidden.
    auto cabinet = addToWorld("testCabinet", kContainerItem);
    objects->setKastje(cabinet);
    EXPECT_EQ(cabinet->currentFrame(), 3);
    EXPECT_EQ(state(3, kContainerItem), 0) << "the open frame is not stored";
    objects->setKastje(cabinet);
    EXPECT_TRUE(holds(3));
    EXPECT_FALSE(holds(0)) << "ding0 is no item";
    EXPECT_EQ(worldCell(3, 3), 3) << "taken, marked with the view";
    EXPECT_FALSE(part(cabinet, "ding3")->visible());
    objects->setKastje(cabinet);
    EXPECT_TRUE(holds(7));
    clearSounds();
    objects->setKastje(cabinet);
    EXPECT_EQ(cabinet->currentFrame(), 2);
    EXPECT_EQ(played("clickSound"), 1);

    objects->setKastje(cabinet);
    EXPECT_EQ(cabinet->currentFrame(), 3);
    EXPECT_FALSE(part(cabinet, "ding3")->visible());
    EXPECT_FALSE(part(cabinet, "ding7")->visible());
}

TEST_F(ContainerCabinetTest, ALockedCabinetOpensOnlyForItsKey) {
    // The first number is the selected item and the second the key. Selected item -1 against key 5
    // rattles it locked, while 5 unlocks it to 2 and stores that. A later call opens it to 3 with
    // no item selected.
    auto cabinet = addToWorld("testCabinet", kContainerItem);
    objects->setKastje(cabinet, -1, 5);
    EXPECT_EQ(cabinet->currentFrame(), 1);
    EXPECT_EQ(played("lockedDoor"), 1);
    objects->setKastje(cabinet, 5, 5);
    EXPECT_EQ(played("unlockDoor"), 1);
    EXPECT_EQ(cabinet->currentFrame(), 2);
    EXPECT_EQ(state(3, kContainerItem), 2);
    objects->setKastje(cabinet, -1, 5);
    EXPECT_EQ(cabinet->currentFrame(), 3);
}

TEST_F(ContainerCabinetTest, TheLimitedCallOnlyUnlocksAndTakes) {
    // With true as the last argument and no key, the call neither opens the cabinet nor rattles
    // it.
    auto cabinet = addToWorld("testCabinet", kContainerItem);
    objects->setKastje(cabinet, -1, -1, true);
    EXPECT_EQ(cabinet->currentFrame(), 1);
    EXPECT_EQ(played("lockedDoor"), 0);
}

TEST_F(ContainerDrawerTest, AnUnlockedDrawerSlidesOutGivesItsContentAndSlidesIn) {
    // With no key the drawer steps to frame 2 and over 60 frames slides its upper part to y 80
    // while the shadow fades out. A tap on the lower part then gives item 55, stores frame 3 and
    // hides that part. A further call slides the drawer back to y 0 with the shadow restored.
    auto drawer = addToWorld("testDrawer", kContainerItem);
    objects->clickLade(drawer, 55, -1);
    EXPECT_EQ(drawer->currentFrame(), 2);
    frames(60);
    EXPECT_NEAR(part(drawer, "bovenLa")->y(), 80, 1e-6);
    EXPECT_NEAR(part(drawer, "schaduw")->alpha(), 0, 1e-6);

    fingerOn(part(drawer, "onderLa"));
    objects->clickLade(drawer, 55, -1);
    EXPECT_EQ(drawer->currentFrame(), 3);
    EXPECT_EQ(state(3, kContainerItem), 3);
    EXPECT_TRUE(holds(55));
    EXPECT_FALSE(part(drawer, "onderLa")->visible());

    objects->clickLade(drawer, 55, -1);
    frames(60);
    EXPECT_NEAR(part(drawer, "bovenLa")->y(), 0, 1e-6);
    EXPECT_NEAR(part(drawer, "schaduw")->alpha(), 1, 1e-6);
}

TEST_F(ContainerDrawerTest, KeyZeroLocksTheDrawerUntilItemZeroIsHeld) {
    // Key 0 counts as a key: with item -1 selected the drawer rattles, and with item 0 selected it
    // unlocks to 2.
    auto drawer = addToWorld("testDrawer", kContainerItem);
    objects->clickLade(drawer, 55, -1, 0);
    EXPECT_EQ(drawer->currentFrame(), 1);
    EXPECT_EQ(played("lockedDoor"), 1);
    objects->clickLade(drawer, 55, 0, 0);
    EXPECT_EQ(drawer->currentFrame(), 2);
    EXPECT_EQ(played("unlockDoor"), 1);
}

TEST_F(ContainerDrawerTest, ATapWhileHalfwayOutSlidesItBackIn) {
    // After 12 frames the upper part is between y 0 and 70. A tap on the lower part then slides
    // the drawer back in without handing out its content.
    auto drawer = addToWorld("testDrawer", kContainerItem);
    objects->clickLade(drawer, 55, -1);
    frames(12);
    const double halfway = part(drawer, "bovenLa")->y();
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 70);
    fingerOn(part(drawer, "onderLa"));
    objects->clickLade(drawer, 55, -1);
    frames(60);
    EXPECT_NEAR(part(drawer, "bovenLa")->y(), 0, 1e-6);
    EXPECT_FALSE(holds(55));
}

}  // namespace
}  // namespace worldtest
