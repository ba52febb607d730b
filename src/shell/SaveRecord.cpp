/*
 * Keeps four shared arrays: the item grids, world grids and inventories of each level, plus one
 * progress list with one entry per level index. reset fills levels with fresh grids whose views
 * all share one read-only row of zeros. saveGame and saveOtherLevel write into those arrays after
 * levelIndex has checked the level. storeInto and takeFrom move the array handles to and from a
 * save object's data. takeFrom shares the all-zero rows again, so only rows that play has touched
 * take memory of their own.
 */
#include "shell/SaveRecord.h"

#include <cassert>
#include <cmath>
#include <string>

#include "platform/core/Trace.h"
#include "shell/GridCells.h"

namespace shell {

using platform::Array;
using platform::ArrayRef;
using platform::Value;

namespace {

// "-1 leaves the part unchanged" (loose equality). Lists are never the marker: comparing a grid
// to -1 through its text would print the whole grid.
bool isUnchangedMarker(const Value& v) {
    return !v.isObject() && v.looseEquals(Value(-1));
}

// A level index the arrays hold, or -1 with a trace line.
int levelIndex(const Value& level, const char* operation) {
    const double n = level.toNumber();
    // The range test runs before the cast, so the cast only sees values from 0 to 9. NaN fails n
    // >= 0, and 2.5 casts to 2, fails the equality and gives -1.
    if (n >= 0 && n < SaveRecord::kLevels && n == static_cast<int>(n)) return static_cast<int>(n);
    platform::trace(std::string(operation) + ": no level " + level.toString());
    return -1;
}

}  // namespace

// The three level lists start empty, so complete() stays false until reset(-1) or takeFrom.
SaveRecord::SaveRecord()
    : levels_(std::make_shared<Array>()),
      extra_(std::make_shared<Array>()),
      invent_(std::make_shared<Array>()),
      progress_(Array::filled(kProgressEntries, Value(0))) {}

ArrayRef SaveRecord::freshRow() {
    auto row = Array::filled(kItems, Value(0));
    // The row is read-only because many views hold the same handle, and a write in place would
    // change all of them.
    row->makeReadOnly();
    return row;
}

ArrayRef SaveRecord::freshGrid(const ArrayRef& zeros) {
    // A writable row here would let a write to one view show up in all 140.
    assert(zeros->readOnly());
    // All 140 entries hold the same row handle; nothing is copied.
    return std::make_shared<Array>(std::vector<Value>(kViews, Value(zeros)));
}

ArrayRef SaveRecord::freshGrid() {
    return freshGrid(freshRow());
}

void SaveRecord::reset(int level) {
    assert(level < kLevels);
    // A negative level covers 0 to 9, while level 3 covers only 3 to 3. The assert checks only the
    // upper bound.
    const int first = level < 0 ? 0 : level;
    const int last = level < 0 ? kLevels - 1 : level;
    // Every view of the fresh grids holds one row of zeros until the view is written.
    const ArrayRef zeros = freshRow();
    for (int l = first; l <= last; ++l) {
        levels_->put(l, freshGrid(zeros));
        extra_->put(l, freshGrid(zeros));
        // Inventories are neither read-only nor shared: each level gets its own list of 103 zeros.
        invent_->put(l, Array::filled(kInventorySlots, Value(0)));
    }
    // Progress is cleared only by the reset of all levels; a reset of one level keeps its progress
    // entry.
    if (level < 0) progress_ = Array::filled(kProgressEntries, Value(0));
}

bool SaveRecord::complete() const {
    // Only the three level lists are checked; progress is not.
    for (const auto* list : {&levels_, &extra_, &invent_}) {
        if ((*list)->length() != kLevels) return false;
        for (const Value& entry : (*list)->items())
            if (!entry.asArray()) return false;
    }
    return true;
}

void SaveRecord::saveGame(int gameID, const Value& level, const Value& itemGrid, const Value& worldGrid,
                          const Value& inventory, const Value& lastView) {
    const int l = levelIndex(level, "saveGame");
    if (l < 0) return;
    if (!isUnchangedMarker(inventory)) {
        // Slots 1 to 4 get the same inventory value whatever l is, so level l's own slot is
        // written only when l is one of them.
        if (gameID == 6) {
            // This episode has one inventory shared by its levels.
            for (int shared = 1; shared <= 4; ++shared) invent_->put(shared, inventory);
        } else {
            invent_->put(l, inventory);
        }
    }
    // Each part is tested and stored on its own, so a call can update any subset, for example only
    // the world grid.
    if (!isUnchangedMarker(worldGrid)) extra_->put(l, worldGrid);
    if (!isUnchangedMarker(itemGrid)) levels_->put(l, itemGrid);
    // The last view goes to the progress entry with the level's index, since there are as many
    // progress entries as levels.
    if (!isUnchangedMarker(lastView)) progress_->put(l, lastView);
}

void SaveRecord::saveOtherLevel(const Value& level, const Value& view, const Value& item,
                                const Value& value) {
    const int l = levelIndex(level, "saveOtherLevel");
    if (l < 0) return;
    auto grid = levels_->at(l).asArray();
    const std::uint32_t row = view.toUint32();
    const double column = item.toNumber();
    // The column test is negated, so a NaN column fails it, because every comparison with NaN is
    // false. A column of 3.7 passes and is truncated to 3 below.
    if (!grid || !grid->at(row).asArray() || !(column >= 0 && column < kItems)) {
        platform::trace("saveOtherLevel: no item " + item.toString() + " in view " + view.toString());
        return;
    }
    cells::rowFor(*grid, static_cast<int>(row))->put(static_cast<std::size_t>(column), value);
}

void SaveRecord::storeInto(platform::Object& data) const {
    // The handles themselves are stored, so later in-place changes by a room show up in the data
    // without storing again.
    data.set(kLevelsKey, levels_);
    data.set(kExtraKey, extra_);
    data.set(kInventKey, invent_);
    data.set(kProgressKey, progress_);
}

void SaveRecord::takeFrom(const platform::Object& data) {
    levels_ = data.get(kLevelsKey).asArray();
    extra_ = data.get(kExtraKey).asArray();
    invent_ = data.get(kInventKey).asArray();
    progress_ = data.get(kProgressKey).asArray();
    // takeFrom relies on SaveRecordValidator having accepted the data; a missing key only trips
    // this assert in debug builds.
    assert(levels_ && extra_ && invent_ && progress_);
    // Views never written hold zeros only: they share one row, as after a reset, so the first save
    // copies what play has written, not every view.
    const ArrayRef zeros = freshRow();
    // Only the item and world grids are scanned; inventories and progress are left as read.
    for (const auto* grids : {&levels_, &extra_})
        for (const Value& grid : (*grids)->items())
            if (auto rows = grid.asArray()) shareZeroRows(*rows, zeros);
}

namespace {

bool onlyZeros(const Array& row) {
    if (row.length() != SaveRecord::kItems) return false;
    for (const Value& cell : row.items())
        if (!cell.isNumber() || cell.asNumber() != 0 || std::signbit(cell.asNumber())) return false;
    return true;
}

}  // namespace

void SaveRecord::shareZeroRows(Array& grid, const ArrayRef& zeros) {
    for (Value& entry : grid.items())
        if (auto row = entry.asArray(); row && !row->readOnly() && onlyZeros(*row)) entry = zeros;
}

}  // namespace shell
