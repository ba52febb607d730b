#pragma once
// Test access to the cells of a level's state grid held as a plain array: a read outside the
// grid, of a hole or of a non-number gives 0. The engine itself reads and writes through the save
// views (`shell::ItemStateGrid`, `shell::WorldStateGrid`).

#include "platform/value/Array.h"

namespace roomtest::grid {

double read(const platform::ArrayRef& grid, int rowIndex, int column);
// Writes one cell as it is, making the row and growing it with zeros (no shape check: the save
// views are the ones that keep the save's shape).
void write(const platform::ArrayRef& grid, int rowIndex, int column, const platform::Value& value);

}  // namespace roomtest::grid
