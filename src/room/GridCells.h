#pragma once
// Cells of the level's state grids (rows of values, shared with the save record): a read outside
// the grid or of a value that is not a number gives 0; a write makes the row and grows it.

#include "platform/value/Array.h"

namespace room::grid {

// The row of a grid, or null when there is none.
platform::ArrayRef row(const platform::ArrayRef& grid, int index);
// The row of a grid, made (and the grid grown) when missing.
platform::ArrayRef rowForWrite(const platform::ArrayRef& grid, int index);
double read(const platform::ArrayRef& grid, int rowIndex, int column);
void write(const platform::ArrayRef& grid, int rowIndex, int column, const platform::Value& value);

}  // namespace room::grid
