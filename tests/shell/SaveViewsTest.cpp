/*
 * Checks the views the game writes a save through: ItemStateGrid and WorldStateGrid over a level's
 * grid of view rows, and InventoryList over a level's slots. Reads are forgiving and give 0 for
 * out-of-range indexes, holes and values of the wrong type. Writes go into the array the view was
 * made on, rebuild missing or short rows, and refuse, with one trace line each, an index outside
 * the grid or a value the save's reader would not take back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Trace.h"
#include "shell/GridCells.h"
#include "shell/InventoryList.h"
#include "shell/ItemStateGrid.h"
#include "shell/SaveRecord.h"
#include "shell/WorldStateGrid.h"

using namespace shell;
using platform::Array;
using platform::Value;

TEST(SaveViewsTest, ItemStateGridReadsNumbersAndZeroForAnythingElse) {
    auto rows = SaveRecord::freshGrid();
    cells::rowFor(*rows, 3)->put(9, Value(-1));
    cells::rowFor(*rows, 3)->put(10, Value("2"));
    rows->put(4, Value("not a row"));
    ItemStateGrid items(rows);
    struct Case {
        int view, item, state;
    } cases[] = {{3, 9, ItemStateGrid::kRemoved},
                 {3, 10, 0},
                 {3, 11, 0},
                 {4, 0, 0},
                 {-1, 0, 0},
                 {140, 0, 0},
                 {3, 106, 0},
                 {3, -2, 0}};
    // Only the number -1 is read (as kRemoved). Text, unset cells, a non-row, and the indexes -1,
    // 140, 106 and -2 all read as 0.
    for (const auto& c : cases) EXPECT_EQ(items.at(c.view, c.item), c.state) << c.view << "," << c.item;
    // A view made on no array also reads 0.
    EXPECT_EQ(ItemStateGrid().at(1, 1), 0);
}

TEST(SaveViewsTest, ItemStateGridWritesIntoTheSharedArrayAndKeepsItsShape) {
    auto rows = SaveRecord::freshGrid();
    rows->put(7, Value());                  // a hole where a row should be
    cells::rowFor(*rows, 8)->setLength(2);  // a short row
    ItemStateGrid items(rows);
    // Writes to an ordinary row, to the hole at view 7 and to the short row at view 8. The last
    // two come back as full 106-entry rows of zeros around the written cell.
    items.set(5, 12, 3);
    items.set(7, 4, 2);
    items.set(8, 50, 1);
    EXPECT_EQ(rows->at(5).asArray()->at(12), Value(3));
    ASSERT_TRUE(rows->at(7).asArray());
    EXPECT_EQ(rows->at(7).asArray()->length(), 106u);
    EXPECT_EQ(rows->at(7).asArray()->at(0), Value(0));
    EXPECT_EQ(rows->at(8).asArray()->length(), 106u);
    EXPECT_EQ(items.at(7, 4), 2);

    platform::TraceCapture trace;
    // View 140 and item 106 are each one past the end. Both writes are refused with a trace line,
    // and neither the grid nor row 3 grows.
    items.set(140, 0, 1);
    items.set(3, 106, 1);
    EXPECT_EQ(rows->length(), 140u);
    EXPECT_EQ(rows->at(3).asArray()->length(), 106u);
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST(SaveViewsTest, WorldStateGridHoldsNumbersAndSmallListsAndGivesItsRows) {
    auto rows = SaveRecord::freshGrid();
    WorldStateGrid world(rows);
    world.set(WorldStateGrid::kLevelRow, 0, 1);
    world.setValue(12, 3, Value(Array::of({1, 2})));
    EXPECT_EQ(world.at(WorldStateGrid::kLevelRow, 0), 1);
    EXPECT_EQ(world.at(12, 3), 0);  // a list is not a number
    EXPECT_EQ(world.value(12, 3).asArray()->at(1), Value(2));
    // A read past a row's end gives 0.
    EXPECT_EQ(world.at(12, 500), 0);
    // The raw row is the save's own list.
    auto row = world.row(12);
    EXPECT_EQ(row, rows->at(12).asArray());
    row->put(0, Value(7));
    EXPECT_EQ(world.at(12, 0), 7);
    // Writes past a row's end grow it with zeros.
    world.set(13, 120, 4);
    // Writing item 120 of view 13 grows that row from 106 to 121 entries, filled with zeros in
    // between.
    EXPECT_EQ(rows->at(13).asArray()->length(), 121u);
    EXPECT_EQ(rows->at(13).asArray()->at(110), Value(0));

    platform::TraceCapture trace;
    // row(140) is past the last view and gives null. Together with set(3, -1), that makes two
    // trace lines.
    EXPECT_EQ(world.row(140), nullptr);
    world.set(3, -1, 1);
    EXPECT_EQ(trace.lines().size(), 2u);
}

// A write past the end grows the list: setting slot 5 of three slots makes six, with slots 3 and 4
// at zero. Reads past the end or at -1 give 0.
TEST(SaveViewsTest, InventoryListReadsAndWritesSlots) {
    auto slots = Array::filled(3, Value(0));
    InventoryList inventory(slots);
    inventory.set(1, 44);
    inventory.set(5, 12);
    EXPECT_EQ(slots->at(1), Value(44));
    EXPECT_EQ(inventory.length(), 6);
    EXPECT_EQ(slots->at(4), Value(0));
    EXPECT_EQ(inventory.at(5), 12);
    EXPECT_EQ(inventory.at(50), 0);
    EXPECT_EQ(inventory.at(-1), 0);
}

TEST(SaveViewsTest, ValuesTheSavesReaderWouldRefuseAreNotWritten) {
    auto rows = SaveRecord::freshGrid();
    WorldStateGrid world(rows);
    Value deep = Value(1);
    for (int i = 0; i < 4; ++i) deep = Value(Array::of({deep}));
    struct Case {
        const char* name;
        Value value;
        const char* problem;
    } refused[] = {
        {"not finite", Value(std::numeric_limits<double>::infinity()), "holds a number that is not finite"},
        {"too deep", deep, "nests lists deeper than 4"},
        {"too long", Value(Array::filled(1025, Value(0))),
         "holds a list that has 1025 entries, at most 1024"},
        {"an object", Value(std::make_shared<platform::Object>()), "holds a value that is not stored"},
    };
    // Each refused value leaves cell (12, 3) at 0 and gives exactly one trace line saying why.
    for (const auto& c : refused) {
        platform::TraceCapture trace;
        world.setValue(12, 3, c.value);
        EXPECT_EQ(world.value(12, 3), Value(0)) << c.name;
        ASSERT_EQ(trace.lines().size(), 1u) << c.name;
        EXPECT_NE(trace.lines()[0].find(c.problem), std::string::npos) << c.name << ": " << trace.lines()[0];
    }
    // The deepest and longest lists the reader takes are written.
    world.setValue(12, 3, Value(Array::of({Value(Array::of({Value(Array::of({1}))}))})));
    world.setValue(12, 4, Value(Array::filled(1024, Value(0))));
    EXPECT_TRUE(world.value(12, 3).asArray());
    EXPECT_TRUE(world.value(12, 4).asArray());

    auto slots = Array::filled(3, Value(0));
    InventoryList inventory(slots);
    platform::TraceCapture trace;
    // Item numbers 10001 and -1 are both refused, leaving their slots at 0 with a trace line each.
    inventory.set(1, 10001);
    inventory.set(2, -1);
    EXPECT_EQ(slots->at(1), Value(0));
    EXPECT_EQ(slots->at(2), Value(0));
    EXPECT_EQ(trace.lines().size(), 2u);
}
