// The inventory strip: restoring, adding, selecting, deselecting, moving and using items.
#include "RoomTestKit.h"
#include "ScriptedWorld.h"
#include "platform/library/SymbolLibrary.h"
#include "shell/SaveBounds.h"

namespace roomtest {
namespace {

using InventoryTest = RoomTest;

// Slot frames show their selection once the library has the slot clip with its frames.
bool slotFramesDrawn() {
    return platform::SymbolLibrary::current().has("inventVakje");
}

// The stage point of a strip slot at rest.
double slotY(const room::DolmTest& engine, int slot) {
    return (slot - engine.inventoryPos()) * engine.inventHeight();
}

TEST_F(InventoryTest, SavedListIsRestoredWithoutAnimation) {
    auto saved = platform::Array::filled(103, platform::Value(0));
    saved->put(3, platform::Value(22));
    saved->put(7, platform::Value(60));
    saved->put(9, platform::Value("junk"));
    saved->put(10, platform::Value(2.5));
    saved->put(40, platform::Value(30));
    doc = std::make_shared<TestDocument>();
    runtime->stage()->addChild(doc);
    engine = room::DolmTest::create(1, nullptr, nullptr, saved, doc);
    doc->addChild(engine);
    ASSERT_TRUE(engine->inventArray()[3]);
    EXPECT_EQ(engine->inventArray()[3]->currentFrame(), 22);
    EXPECT_EQ(engine->inventArray()[3]->scaleX(), 1);
    EXPECT_EQ(engine->inventNumArray()->at(7).toNumber(), 60);
    EXPECT_FALSE(engine->inventArray()[9]) << "not an item number";
    EXPECT_FALSE(engine->inventArray()[10]);
    ASSERT_GT(engine->inventArray().size(), 40u);
    EXPECT_EQ(engine->inventNumArray()->at(40).toNumber(), 30);
}

TEST_F(InventoryTest, AddsFillTheFirstFreeVisibleSlot) {
    openLevel(1, 1);
    settle();
    // The strip scrolled down three slots by its lower arrow.
    for (int i = 0; i < 3; ++i) {
        // Each step lets the strip arrive: a release settles it on the slot it shows.
        tap(700, 450);
        frames(40);
    }
    ASSERT_EQ(engine->inventoryPos(), 3);
    engine->setInventory(60, true);
    EXPECT_EQ(engine->inventNumArray()->at(4).toNumber(), 60);
    auto clip = engine->inventArray()[4];
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->scaleX(), 0);
    frames(61);
    EXPECT_NEAR(clip->scaleX(), 1, 1e-9);
    for (int slot = 5; slot <= 14; ++slot) engine->setInventory(70 + slot, true, slot);
    engine->setInventory(61, true);
    EXPECT_EQ(engine->inventNumArray()->at(1).toNumber(), 61) << "wraps to the first free slot";
    // Removing an empty slot is a traced no-op.
    const int saves = doc->saveGames;
    engine->setInventory(2, false);
    EXPECT_TRUE(trace->contains("setInventory: slot 2 holds no item"));
    EXPECT_EQ(doc->saveGames, saves);
}

TEST_F(InventoryTest, SelectDeselectMoveAndUse) {
    openLevel(1, 1);
    settle();
    engine->setInventory(22, true, 2);
    engine->setInventory(60, true, 5);
    frames(61);
    tap(760, slotY(*engine, 5));
    EXPECT_EQ(engine->selectedNum(), 60);
    if (slotFramesDrawn()) {
        EXPECT_EQ(engine->inventVakjesArray()[5]->currentFrame(), 2);
    }

    ScriptedWorld::calls.clear();
    tap(760, slotY(*engine, 2));
    EXPECT_EQ(engine->selectedNum(), 22);
    EXPECT_EQ(engine->selectedPos(), 2);
    if (slotFramesDrawn()) {
        EXPECT_EQ(engine->inventVakjesArray()[5]->currentFrame(), 1);
        EXPECT_EQ(engine->inventVakjesArray()[2]->currentFrame(), 2);
    }
    EXPECT_EQ(ScriptedWorld::calls, std::vector<std::string>{"selectItem 22"});

    tap(760, slotY(*engine, 2));
    EXPECT_EQ(engine->selectedNum(), -1) << "tapped again: deselected";
    if (slotFramesDrawn()) {
        EXPECT_EQ(engine->inventVakjesArray()[2]->currentFrame(), 1);
    }
    EXPECT_EQ(engine->currentPos(), 1);

    // Selected, then a release on an empty slot moves the item there.
    tap(760, slotY(*engine, 2));
    press(760, slotY(*engine, 5));
    release(760, slotY(*engine, 4));
    EXPECT_EQ(engine->inventNumArray()->at(4).toNumber(), 22);
    EXPECT_EQ(engine->inventNumArray()->at(2).toNumber(), 0);
    EXPECT_EQ(engine->selectedNum(), 0);

    // A release on another slot than the press, holding an item, does nothing.
    press(760, slotY(*engine, 4));
    release(760, slotY(*engine, 5));
    EXPECT_EQ(engine->selectedNum(), 0);

    tap(760, slotY(*engine, 5));
    ASSERT_EQ(engine->selectedNum(), 60);
    engine->useItem();
    EXPECT_EQ(engine->selectedNum(), 0);
    EXPECT_FALSE(engine->inventArray()[5]);
    EXPECT_EQ(engine->inventNumArray()->at(5).toNumber(), 0);
    if (slotFramesDrawn()) {
        EXPECT_TRUE(engine->inventVakjesArray()[5]->isPlaying()) << "the emptying animation";
    }
    engine->useItem();
    EXPECT_TRUE(trace->contains("useItem: no item selected"));
}

TEST_F(InventoryTest, SelectedItemGoesWithEveryPressToTheWorld) {
    openLevel(1, 1);
    settle();
    engine->setInventory(22, true, 1);
    tap(760, slotY(*engine, 1));
    ScriptedWorld::calls.clear();
    tap(engine->itemArray()[3]);
    EXPECT_EQ(ScriptedWorld::calls.at(1), "hitItem 1 d3 down 22");
    EXPECT_EQ(ScriptedWorld::calls.at(2), "hitItem 1 d3 up 22");
}

TEST_F(InventoryTest, ASelectionTheWorldAnswersWithAViewMovesThere) {
    openLevel(1, 1);
    settle();
    ScriptedWorld::selectAnswer = 14;
    engine->setInventory(22, true, 1);
    tap(760, slotY(*engine, 1));
    settle();
    EXPECT_EQ(engine->currentPos(), 14);
    EXPECT_EQ(engine->lastPos(), 1) << "the view to return to";
}

TEST_F(InventoryTest, AFullStripNeverGrowsPastWhatASaveHolds) {
    const std::size_t bound = shell::SaveBounds::kMaxListLength;
    // A strip restored from a save with as many slots as a save may hold, every one taken; slot 0
    // holds the given item (0 for none).
    auto openFullStrip = [&](int slotZero) {
        auto saved = platform::Array::filled(bound, platform::Value(0));
        for (std::size_t i = 1; i < bound; ++i)
            saved->put(i, platform::Value(static_cast<double>(1 + i % 100)));
        saved->put(0, platform::Value(slotZero));
        doc = std::make_shared<TestDocument>();
        runtime->stage()->addChild(doc);
        engine = room::DolmTest::create(1, nullptr, nullptr, saved, doc);
        doc->addChild(engine);
    };
    // The item saved in slot 0 finds no free slot: it stays in slot 0, which the save keeps.
    openFullStrip(77);
    EXPECT_EQ(engine->inventNumArray()->length(), bound);
    EXPECT_EQ(engine->inventNumArray()->at(0).toNumber(), 77);
    EXPECT_TRUE(
        trace->contains("inventory full (1024 slots): item 77 kept in slot 0 until the level opens again"));
    // One more item has no place at all: said so, nothing grows, nothing is saved.
    const int saves = doc->saveGames;
    engine->setInventory(50, true);
    EXPECT_TRUE(trace->contains("inventory full (1024 slots): item 50 cannot be kept, slot 0 is taken"));
    EXPECT_EQ(engine->inventNumArray()->length(), bound);
    EXPECT_EQ(engine->inventArray().size(), bound);
    EXPECT_EQ(doc->saveGames, saves);
    // A freed slot takes the next item as usual.
    engine->setInventory(5, false);
    engine->setInventory(50, true);
    EXPECT_EQ(engine->inventNumArray()->at(5).toNumber(), 50);

    // With slot 0 free, a world's item for the full strip is kept there and saved.
    openFullStrip(0);
    const int before = doc->saveGames;
    engine->setInventory(60, true);
    EXPECT_EQ(engine->inventNumArray()->length(), bound);
    EXPECT_EQ(engine->inventNumArray()->at(0).toNumber(), 60);
    EXPECT_GT(doc->saveGames, before);
}

}  // namespace
}  // namespace roomtest
