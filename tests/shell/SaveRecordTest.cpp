#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "shell/SaveRecord.h"

using namespace platform;
using shell::SaveRecord;

namespace {

double cell(const ArrayRef& grid, int row, int column) {
    return grid->at(row).asArray()->at(column).toNumber();
}

}  // namespace

TEST(SaveRecordTest, StartsWithEmptyLevelsAndTenZeroProgressEntries) {
    SaveRecord record;
    EXPECT_EQ(record.levelsArray()->length(), 0u);
    EXPECT_EQ(record.inventArray()->length(), 0u);
    ASSERT_EQ(record.progressArray()->length(), 10u);
    for (const Value& v : record.progressArray()->items()) EXPECT_EQ(v, Value(0));
}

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
    // Rows are separate lists, not one list shared by every view.
    record.levelsArray()->at(1).asArray()->at(3).asArray()->put(5, Value(2));
    EXPECT_EQ(cell(record.levelsArray()->at(1).asArray(), 4, 5), 0);
}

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
    record.saveGame(6, Value(2), Value(-1), Value(-1), Value(-1), Value(14));
    EXPECT_EQ(record.progressArray()->at(2), Value(14));
    EXPECT_TRUE(record.levelsArray()->at(2).strictEquals(grid));
    // Loose equality: the text "-1" is the marker too.
    record.saveGame(6, Value(2), Value("-1"), Value(-1), Value(-1), Value(-1));
    EXPECT_TRUE(record.levelsArray()->at(2).strictEquals(grid));
    EXPECT_EQ(record.progressArray()->at(2), Value(14));
}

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

TEST(SaveRecordTest, OtherGamesKeepOneInventoryPerLevel) {
    SaveRecord record;
    record.reset(-1);
    auto list = Array::filled(103, Value(0));
    record.saveGame(3, Value(2), Value(-1), Value(-1), Value(list), Value(-1));
    EXPECT_EQ(record.inventArray()->at(2).asArray(), list);
    EXPECT_NE(record.inventArray()->at(1).asArray(), list);
}

TEST(SaveRecordTest, SaveGameStoresGridsByReference) {
    SaveRecord record;
    record.reset(-1);
    auto items = SaveRecord::freshGrid();
    auto world = SaveRecord::freshGrid();
    record.saveGame(6, Value(3), Value(items), Value(world), Value(-1), Value(21));
    EXPECT_EQ(record.levelsArray()->at(3).asArray(), items);
    EXPECT_EQ(record.extraArray()->at(3).asArray(), world);
}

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

TEST(SaveRecordTest, SaveOtherLevelWritesOneItemState) {
    SaveRecord record;
    record.reset(-1);
    record.saveOtherLevel(Value(1), Value(3), Value(9), Value(2));
    EXPECT_EQ(cell(record.levelsArray()->at(1).asArray(), 3, 9), 2);
}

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
