#pragma once
// A typed view of one level's world values (`extraArray[level]` of the save, the room engine's
// `worldInfoArray`): per view a list of values, numbers or small lists; row 100 holds level-wide
// values, its index 0 the light. The view shares the save's array.
//
//   WorldStateGrid world(record.extraArray()->at(level).asArray());
//   double light = world.at(WorldStateGrid::kLevelRow, 0);
//   world.set(view, 2, 1);
//   platform::ArrayRef row = world.row(view);   // the raw list a world receives in createWereld
//
// Reads outside the grid, of holes or of non-numbers give 0 (`value` gives the raw entry). Writes
// grow a row with zeros up to the cell; a view outside the grid's 140 rows is refused with one
// trace line.

#include "platform/value/Array.h"

namespace shell {

class WorldStateGrid {
public:
    // The row of level-wide values.
    static constexpr int kLevelRow = 100;

    WorldStateGrid() = default;
    // A view of the array (implicit, so an array can be passed where a view is taken).
    WorldStateGrid(platform::ArrayRef rows) : rows_(std::move(rows)) {}

    double at(int view, int index) const;
    void set(int view, int index, double value);
    // The raw entry (a number or a small list), undefined when absent.
    platform::Value value(int view, int index) const;
    void setValue(int view, int index, const platform::Value& value);
    // The raw list of a view, shared with the save; a missing row is made (empty). Null for a view
    // outside the grid.
    platform::ArrayRef row(int view);

    const platform::ArrayRef& array() const { return rows_; }
    explicit operator bool() const { return rows_ != nullptr; }

private:
    platform::ArrayRef rows_;
};

}  // namespace shell
