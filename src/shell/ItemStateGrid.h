#pragma once
// A typed view of one level's item states (`levelsArray[level]` of the save, the room engine's
// `setItemArray`): per view, per item number, 0 untouched, -1 removed, above 0 the frame to show.
// The view shares the save's array, so what the room writes is what the next flush stores.
//
//   ItemStateGrid items(record.levelsArray()->at(level).asArray());
//   if (items.at(view, 12) == ItemStateGrid::kRemoved) ...;
//   items.set(view, 12, 3);
//
// Reads outside the grid, of holes or of non-numbers give 0. A write fills a missing or short row
// with zeros up to the cell; a write outside the grid's 140 views by 106 items is refused with one
// trace line, since the save would no longer be accepted at the next start.

#include "platform/value/Array.h"

namespace shell {

class ItemStateGrid {
public:
    static constexpr int kUntouched = 0;
    static constexpr int kRemoved = -1;

    ItemStateGrid() = default;
    // A view of the array (implicit, so an array can be passed where a view is taken).
    ItemStateGrid(platform::ArrayRef rows) : rows_(std::move(rows)) {}

    int at(int view, int item) const;
    void set(int view, int item, int state);

    // The shared array itself (null when the view was made of nothing).
    const platform::ArrayRef& array() const { return rows_; }
    explicit operator bool() const { return rows_ != nullptr; }

private:
    platform::ArrayRef rows_;
};

}  // namespace shell
