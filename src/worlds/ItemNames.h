#pragma once
// The item-name table of the worlds, made from the item table (Items.h): index = item number, 121
// entries, "???" where an item has no name. Only the first world names its own items (the hot pans).

#include <string>
#include <vector>

namespace worlds {

inline constexpr int kItemNameCount = 121;

std::vector<std::string> itemNameTable(bool namesFirstWorldOnlyItems);

}  // namespace worlds
