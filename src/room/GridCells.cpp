/*
 * Reads one cell by taking row `rowIndex` of the grid as an array, then that row's `column` entry
 * as a number.
 */
#include "room/GridCells.h"

#include "shell/GridCells.h"

namespace room::grid {

double read(const platform::ArrayRef& grid, int rowIndex, int column) {
    const auto row = shell::cells::at(grid.get(), rowIndex).asArray();
    return shell::cells::number(shell::cells::at(row.get(), column));
}

}  // namespace room::grid
