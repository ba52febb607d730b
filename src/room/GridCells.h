#pragma once
// One cell of a level's state grid as a number (outside the grid, holes and non-numbers read 0), for
// code that holds the grid as a plain array. The engine itself reads and writes through the save
// views (`shell::ItemStateGrid`, `shell::WorldStateGrid`).

#include "platform/value/Array.h"

namespace room::grid {

double read(const platform::ArrayRef& grid, int rowIndex, int column);

}  // namespace room::grid
