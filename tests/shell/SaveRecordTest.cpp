/*
 * Checks SaveRecord, which holds four per-level lists (item grids, world grids and inventories)
 * and a ten-entry progress list. The tests cover the shapes after construction and after reset,
 * and how fresh grids share one read-only row of zeros until a write. They check how saveGame and
 * saveOtherLevel route values by level and skip parts given as -1, and how storeInto, takeFrom and
 * the JSON reader and writer pass the same arrays back and forth. Each test builds its own record,
 * so no test depends on another having run first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Trace.h"
#include "platform/storage/ValueJsonReader.h"
#include "platform/storage/ValueJsonWriter.h"
#include "shell/ItemStateGrid.h"
#include "shell/SaveRecord.h"
#include "shell/WorldStateGrid.h"

using namespace platform;
using shell::SaveRecord;

namespace {

// Reads one cell as a number: row picks the view and column picks the item in that view's row.
// Callers here only pass indexes inside a reset grid's shape.
double cell(const ArrayRef& grid, int row, int column) {
    return grid->at(row).asArray()->at(column).toNumber();
}

}  // namespace

// A new record has no levels or inventories until reset. Only progress is built at once, as ten
// zeros.
TEST(SaveRecordTest, StartsWithEmptyLevelsAndTenZeroProgressEntries) {
    SaveRecord record;
    EXPECT_EQ(record.levelsArray()->length(), 0u);
    EXPECT_EQ(record.inventArray()->length(), 0u);
    ASSERT_EQ(record.progressArray()->length(), 10u);
    for (const Value& v : record.progressArray()->items()) EXPECT_EQ(v, Value(0));
}

// reset(-1) rebuilds every level. Each item grid and world grid has 140 views of 106 cells, and
// each inventory has 103 slots.
TEST(SaveRecordTest, ResetAllMakesTenFreshLevels) {
    SaveRecord record;
    record.reset(-1);
    ASSERT_EQ(record.levelsArray()->length(), 10u);
    for (int level = 0; level < 10; ++level) {
        auto items = record.levelsArray()->at(level).asArray();
        auto world = record.extraArray()->at(level).asArray();
        ASSERT_EQ(items->length(), 140u);
        ASSERT_EQ(world->length(), 140u);
        EXPECT_EQ(items->at(139).asArray()->length(), 106u);
        EXPECT_EQ(world->at(0).asArray()->length(), 106u);
        EXPECT_EQ(record.inventArray()->at(level).asArray()->length(), 103u);
    }
}

// The views of fresh grids share one read-only row of zeros; each way the game writes a view gives
// that view a row of its own first, so no write reaches another view or level.
TEST(SaveRecordTest, AWriteToAFreshGridChangesThatOneCell) {
    // Each case writes the value 2 at level 1, view 3, item 5 in its own way, and names the array
    // that write must land in.
    struct Case {
        const char* name;
        std::function<void(SaveRecord&)> write;
        const char* key;
    } cases[] = {
        {"item state",
         [](SaveRecord& r) { shell::ItemStateGrid(r.levelsArray()->at(1).asArray()).set(3, 5, 2); },
         "levelsArray"},
        {"item state of a level not on show",
         [](SaveRecord& r) { r.saveOtherLevel(Value(1), Value(3), Value(5), Value(2)); }, "levelsArray"},
        {"world number",
         [](SaveRecord& r) { shell::WorldStateGrid(r.extraArray()->at(1).asArray()).set(3, 5, 2); },
         "extraArray"},
        {"world row handed to a world",
         [](SaveRecord& r) {
             // Writes through the raw row that row() hands out rather than through set, so row()
             // must already have given view 3 a row of its own.
             shell::WorldStateGrid(r.extraArray()->at(1).asArray()).row(3)->put(5, Value(2));
         },
         "extraArray"},
    };
    // A fresh record per case, so one case's write never shows up in another case's count.
    for (const auto& c : cases) {
        SaveRecord record;
        record.reset(-1);
        c.write(record);
        int written = 0;
        // Counts nonzero cells over both arrays and every level, view and item. If the write had
        // reached the shared row of zeros, every view still using that row would count it and the
        // total would be far above 1.
        for (const ArrayRef& levels : {record.levelsArray(), record.extraArray()})
            for (int level = 0; level < SaveRecord::kLevels; ++level)
                for (int view = 0; view < SaveRecord::kViews; ++view)
                    for (int item = 0; item < SaveRecord::kItems; ++item)
                        written += cell(levels->at(level).asArray(), view, item) != 0;
        EXPECT_EQ(written, 1) << c.name;
        const auto key = c.key == std::string("levelsArray") ? record.levelsArray() : record.extraArray();
        EXPECT_EQ(cell(key->at(1).asArray(), 3, 5), 2) << c.name;
        // View 3 now owns a writable row, while its neighbour, view 4, still uses the shared
        // read-only one.
        EXPECT_FALSE(key->at(1).asArray()->at(3).asArray()->readOnly()) << c.name;
        EXPECT_TRUE(key->at(1).asArray()->at(4).asArray()->readOnly()) << c.name;
    }
}

// A record read from disk keeps what it holds; its views of zeros only share one read-only row,
// and it writes the same text it was read from.
TEST(SaveRecordTest, ARecordTakenFromASaveSharesItsRowsOfZeros) {
    // A played record to save: a removed item (-1) at level 2, view 7; a list in level 2's world
    // view 100; and -0 in level 3's world view 9.
    SaveRecord played;
    played.reset(-1);
    shell::ItemStateGrid(played.levelsArray()->at(2).asArray()).set(7, 1, -1);
    shell::WorldStateGrid(played.extraArray()->at(2).asArray()).setValue(100, 0, Value(Array::of({1, 2})));
    // -0 is written otherwise than 0: that row is not one of zeros.
    shell::WorldStateGrid(played.extraArray()->at(3).asArray()).set(9, 0, -0.0);
    // Round trip through JSON text, the form a save file holds.
    Object data;
    played.storeInto(data);
    const std::string text = writeValueJson(data).text;
    auto read = readValueJson(text);
    ASSERT_TRUE(read.ok());

    SaveRecord record;
    record.takeFrom(*read.data);
    auto items = record.levelsArray()->at(2).asArray();
    EXPECT_FALSE(items->at(7).asArray()->readOnly());
    EXPECT_EQ(cell(items, 7, 1), -1);
    // Level 2's view 6 held only zeros, so it comes back as the shared read-only row.
    EXPECT_TRUE(items->at(6).asArray()->readOnly());
    EXPECT_FALSE(record.extraArray()->at(2).asArray()->at(100).asArray()->readOnly());
    // Level 3's view 9, holding -0, gets its own writable row, while view 8 beside it shares.
    EXPECT_FALSE(record.extraArray()->at(3).asArray()->at(9).asArray()->readOnly());
    EXPECT_TRUE(record.extraArray()->at(3).asArray()->at(8).asArray()->readOnly());
    // Writing the parsed data again gives the same text, so takeFrom left what it was given
    // unchanged.
    EXPECT_EQ(writeValueJson(*read.data).text, text);
}

// reset(2) touches only level 2. Level 1's grid stays the very same array, and progress keeps
// entry 7. Only reset(-1) clears progress back to 0.
TEST(SaveRecordTest, ResetOneLevelLeavesTheOthersAndProgress) {
    SaveRecord record;
    record.reset(-1);
    auto level1 = record.levelsArray()->at(1);
    record.progressArray()->put(7, Value(3));
    record.reset(2);
    EXPECT_TRUE(record.levelsArray()->at(1).strictEquals(level1));
    EXPECT_EQ(record.progressArray()->at(7), Value(3));
    record.reset(-1);
    EXPECT_EQ(record.progressArray()->at(7), Value(0));
}

TEST(SaveRecordTest, MinusOneLeavesAPartUnchanged) {
    SaveRecord record;
    record.reset(-1);
    auto grid = record.levelsArray()->at(2);
    // The arguments are game, level, items, world, inventory and progress. Here -1 leaves items,
    // world and inventory alone, so only level 2's progress becomes 14.
    record.saveGame(6, Value(2), Value(-1), Value(-1), Value(-1), Value(14));
    EXPECT_EQ(record.progressArray()->at(2), Value(14));
    EXPECT_TRUE(record.levelsArray()->at(2).strictEquals(grid));
    // Loose equality: the text "-1" is the marker too.
    record.saveGame(6, Value(2), Value("-1"), Value(-1), Value(-1), Value(-1));
    EXPECT_TRUE(record.levelsArray()->at(2).strictEquals(grid));
    // A progress of -1 counts as unchanged too, so the 14 from the first call remains.
    EXPECT_EQ(record.progressArray()->at(2), Value(14));
}

// In game 6, saving level 1's inventory puts the same list object at levels 1 to 4. Setting slot 0
// to 17 through the list therefore shows at level 3, while level 5 keeps its own list.
TEST(SaveRecordTest, GameSixSharesOneInventoryBetweenLevelsOneToFour) {
    SaveRecord record;
    record.reset(-1);
    auto list = Array::filled(103, Value(0));
    record.saveGame(6, Value(1), Value(-1), Value(-1), Value(list), Value(-1));
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(record.inventArray()->at(level).asArray(), list);
    list->put(0, Value(17));
    EXPECT_EQ(record.inventArray()->at(3).asArray()->at(0), Value(17));
    EXPECT_NE(record.inventArray()->at(5).asArray(), list);
}

// Game 3 stores the list only at the level saved, level 2.
TEST(SaveRecordTest, OtherGamesKeepOneInventoryPerLevel) {
    SaveRecord record;
    record.reset(-1);
    auto list = Array::filled(103, Value(0));
    record.saveGame(3, Value(2), Value(-1), Value(-1), Value(list), Value(-1));
    EXPECT_EQ(record.inventArray()->at(2).asArray(), list);
    EXPECT_NE(record.inventArray()->at(1).asArray(), list);
}

// The grids passed in become the record's own entries, not copies, so the caller's later writes
// land in the save.
TEST(SaveRecordTest, SaveGameStoresGridsByReference) {
    SaveRecord record;
    record.reset(-1);
    auto items = SaveRecord::freshGrid();
    auto world = SaveRecord::freshGrid();
    record.saveGame(6, Value(3), Value(items), Value(world), Value(-1), Value(21));
    EXPECT_EQ(record.levelsArray()->at(3).asArray(), items);
    EXPECT_EQ(record.extraArray()->at(3).asArray(), world);
}

// Four calls fall outside the arrays: level 12 past ten levels, level -1, view 300 past 140, and
// item 106 past the last index, 105. Each gives one trace line, and no array grows.
TEST(SaveRecordTest, LevelsOutsideTheArraysAreTracedAndIgnored) {
    SaveRecord record;
    record.reset(-1);
    TraceCapture trace;
    record.saveGame(6, Value(12), Value(-1), Value(-1), Value(-1), Value(3));
    record.saveOtherLevel(Value(-1), Value(3), Value(9), Value(2));
    record.saveOtherLevel(Value(1), Value(300), Value(9), Value(2));
    record.saveOtherLevel(Value(1), Value(3), Value(106), Value(2));
    EXPECT_EQ(record.progressArray()->length(), 10u);
    EXPECT_EQ(record.levelsArray()->length(), 10u);
    EXPECT_EQ(trace.lines().size(), 4u);
}

// saveOtherLevel takes level, view, item and state, and writes a single cell of that level's item
// grid.
TEST(SaveRecordTest, SaveOtherLevelWritesOneItemState) {
    SaveRecord record;
    record.reset(-1);
    record.saveOtherLevel(Value(1), Value(3), Value(9), Value(2));
    EXPECT_EQ(cell(record.levelsArray()->at(1).asArray(), 3, 9), 2);
}

// storeInto puts the record's arrays under their names by reference, and takeFrom takes them back
// the same way. Two records can therefore end up sharing arrays.
TEST(SaveRecordTest, StoreAndTakeRoundTripByReference) {
    SaveRecord record;
    record.reset(-1);
    Object data;
    record.storeInto(data);
    EXPECT_EQ(data.get("levelsArray").asArray(), record.levelsArray());
    EXPECT_EQ(data.get("progressArray").asArray(), record.progressArray());

    SaveRecord other;
    other.takeFrom(data);
    EXPECT_EQ(other.extraArray(), record.extraArray());
    EXPECT_EQ(other.inventArray(), record.inventArray());
}
