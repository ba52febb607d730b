#include "room/GridCells.h"

#include <cmath>

namespace room::grid {

using platform::ArrayRef;
using platform::Value;

ArrayRef row(const ArrayRef& grid, int index) {
    if (!grid || index < 0) return nullptr;
    return grid->at(static_cast<std::size_t>(index)).asArray();
}

ArrayRef rowForWrite(const ArrayRef& grid, int index) {
    if (!grid || index < 0) return nullptr;
    if (auto existing = row(grid, index)) return existing;
    auto fresh = std::make_shared<platform::Array>();
    // Rows that were never written in between read as 0 and are made on their first write.
    for (std::size_t i = grid->length(); i < static_cast<std::size_t>(index); ++i) grid->put(i, Value(0));
    grid->put(static_cast<std::size_t>(index), Value(fresh));
    return fresh;
}

double read(const ArrayRef& grid, int rowIndex, int column) {
    auto cells = row(grid, rowIndex);
    if (!cells || column < 0) return 0;
    const Value cell = cells->at(static_cast<std::size_t>(column));
    if (!cell.isNumber()) return 0;
    const double n = cell.toNumber();
    return std::isnan(n) ? 0 : n;
}

void write(const ArrayRef& grid, int rowIndex, int column, const Value& value) {
    if (column < 0) return;
    auto cells = rowForWrite(grid, rowIndex);
    if (!cells) return;
    for (std::size_t i = cells->length(); i < static_cast<std::size_t>(column); ++i) cells->put(i, Value(0));
    cells->put(static_cast<std::size_t>(column), value);
}

}  // namespace room::grid
