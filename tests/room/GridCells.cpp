/*
 * Reads and writes single cells of a plain nested array through the shell's cell helpers.
 */
#include "GridCells.h"

#include "shell/GridCells.h"

namespace roomtest::grid {

double read(const platform::ArrayRef& grid, int rowIndex, int column) {
    const auto row = shell::cells::at(grid.get(), rowIndex).asArray();
    return shell::cells::number(shell::cells::at(row.get(), column));
}

void write(const platform::ArrayRef& grid, int rowIndex, int column, const platform::Value& value) {
    // A null grid or a negative index writes nothing.
    if (!grid || rowIndex < 0 || column < 0) return;
    shell::cells::put(*shell::cells::rowFor(*grid, rowIndex), column, value);
}

}  // namespace roomtest::grid
