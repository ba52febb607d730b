#pragma once
// The item-name table of the worlds: index = item number, 121 entries, "???" where an item has no
// name. The first world also names the two hot pans (77, 78); the other worlds do not.

#include <string>
#include <vector>

namespace worlds {

inline constexpr int kItemNameCount = 121;

std::vector<std::string> itemNameTable(bool namesHotPans);

}  // namespace worlds
