/*
 * Checks the parallax pass of RoomFx, which moves parts of the host's items by their turningX and
 * turningY weights. An item can name a child part through a "turning1" or "turning2" key, or carry
 * the weights itself. SetUp puts three items in host->items: item 3 with a weighted part, item 5
 * weighted on its own, and item 6 with no weights. Each test shifts or tilts host->walls, calls
 * parallax().update() once and reads back the positions. The platformCode picks the rule: 2
 * follows the shift of the room box, and 0 follows its rotation.
 */
#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;

namespace {

class ItemParallaxTest : public RoomFxTest {
protected:
    // Item 3 with a part "wieken" that follows the room, and item 5 that follows itself.
    void SetUp() override {
        RoomFxTest::SetUp();
        // The parent item holds no weights of its own; only its part named by "turning1" carries
        // turningX 1 and turningY 2.
        item = std::make_shared<platform::MovieClip>();
        part = std::make_shared<platform::MovieClip>();
        part->setX(10);
        part->setY(20);
        item->set("wieken", part);
        item->set("turning1", "wieken");
        part->set("turningX", 1);
        part->set("turningY", 2);
        host->items[3] = item;
        own = std::make_shared<platform::MovieClip>();
        own->setX(100);
        own->setY(200);
        own->set("turningX", 1);
        own->set("turningY", 0.5);
        host->items[5] = own;
        plain = std::make_shared<platform::MovieClip>();
        plain->setX(7);
        // This item has no weights, so it shows what happens to an item the pass must leave alone.
        host->items[6] = plain;
    }
    platform::MovieClipRef item, part, own, plain;
};

TEST_F(ItemParallaxTest, FlatLayoutFollowsTheShiftOfTheRoomBox) {
    host->doc->platformCode = 2;
    // The box is 10 right of and 4 above its rest position, for example part x = 10 - 0.2 * 10 * 1
    // = 8 and part y = 20 - 0.2 * (-4) * 2 = 21.6.
    host->walls->setX(host->restX + 10);
    host->walls->setY(host->restY - 4);
    fx->parallax().update();
    EXPECT_DOUBLE_EQ(part->x(), 10 - 0.2 * 10 * 1);
    EXPECT_DOUBLE_EQ(part->y(), 20 - 0.2 * -4 * 2);
    // An item weighted on itself moves by the full shift times its weight, with no 0.2 factor: 100
    // - 10 = 90 and 200 + 4 * 0.5 = 202.
    EXPECT_DOUBLE_EQ(own->x(), 100 - 10);
    EXPECT_DOUBLE_EQ(own->y(), 200 + 4 * 0.5);
    EXPECT_EQ(plain->x(), 7);
    // Back at rest, nothing is written: the parts keep the position of the frame before.
    host->walls->setX(host->restX);
    host->walls->setY(host->restY);
    fx->parallax().update();
    EXPECT_DOUBLE_EQ(part->x(), 8);
    EXPECT_DOUBLE_EQ(own->x(), 90);
    // Rest positions are taken once.
    host->walls->setX(host->restX + 1);
    fx->parallax().update();
    // 9.8 comes from the first rest value 10, not from the 8 written before, so a second update
    // does not take the rest position again.
    EXPECT_DOUBLE_EQ(part->x(), 10 - 0.2);
    EXPECT_DOUBLE_EQ(own->x(), 99);
}

TEST_F(ItemParallaxTest, ThreeDimensionalLayoutFollowsTheTilt) {
    host->doc->platformCode = 0;
    host->walls->setRotationX(-5);
    host->walls->setRotationY(3);
    fx->parallax().update();
    // In this layout rotationY drives x and rotationX drives y; a part adds the angle times its
    // weight (13 and 10), and a self-weighted item adds twice that (106 and 195).
    EXPECT_DOUBLE_EQ(part->x(), 10 + 3 * 1);
    EXPECT_DOUBLE_EQ(part->y(), 20 + -5 * 2);
    EXPECT_DOUBLE_EQ(own->x(), 100 + 2 * 3 * 1);
    EXPECT_DOUBLE_EQ(own->y(), 200 + 2 * -5 * 0.5);
}

TEST_F(ItemParallaxTest, NoDocumentOrMissingPartsAreSkipped) {
    // A "turning2" key that names no child is skipped, so the part named by "turning1" is still
    // moved in the second update.
    item->set("turning2", "absent");
    host->walls->setX(host->restX + 10);
    // While documentGone is set, the update writes nothing, and x stays 10 even though the box is
    // shifted.
    host->documentGone = true;
    fx->parallax().update();
    EXPECT_EQ(part->x(), 10);
    host->documentGone = false;
    fx->parallax().update();
    EXPECT_DOUBLE_EQ(part->x(), 8);
}

}  // namespace
