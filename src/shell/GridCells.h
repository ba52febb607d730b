#pragma once
// Cell access shared by the typed save views: numbers read as numbers, everything else as 0, and
// rows that grow with zeros when written past their end. Every write of a grid's row goes through
// rowFor, which gives a row shared by the views of a fresh grid a copy of its own first.

#include <cmath>

#include "platform/value/Array.h"

namespace shell::cells {

inline double number(const platform::Value& v) {
    return v.isNumber() && std::isfinite(v.asNumber()) ? v.asNumber() : 0;
}

inline platform::Value at(const platform::Array* list, int index) {
    return list && index >= 0 && static_cast<std::size_t>(index) < list->length()
               ? list->items()[static_cast<std::size_t>(index)]
               : platform::Value();
}

// Writes a cell, filling new entries before it with zeros (not holes: the save stores numbers).
inline void put(platform::Array& list, int index, const platform::Value& v) {
    auto& items = list.items();
    if (static_cast<std::size_t>(index) >= items.size()) items.resize(static_cast<std::size_t>(index) + 1, 0);
    items[static_cast<std::size_t>(index)] = v;
}

// The row list at an index of a grid, to be written: made (empty) when the entry is not a list,
// and copied into its place when it is a read-only row that other views share (a fresh grid's).
inline platform::ArrayRef rowFor(platform::Array& grid, int index) {
    auto row = at(&grid, index).asArray();
    if (row && !row->readOnly()) return row;
    row = row ? row->copy() : std::make_shared<platform::Array>();
    put(grid, index, row);
    return row;
}

}  // namespace shell::cells
