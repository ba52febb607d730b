/*
 * Builds the item-name table from the item list, and checks at compile time that the list fits the
 * table.
 */
#include "worlds/ItemNames.h"

#include "worlds/Items.h"

namespace worlds {

namespace {

// True only when numbers strictly rise and stay below kItemNameCount, so no two items share a slot
// and every index is inside the table.
constexpr bool inNumberOrderWithinTheTable() {
    int last = 0;
    for (const Item& item : items::kAll) {
        if (item.number <= last || item.number >= kItemNameCount) return false;
        last = item.number;
    }
    return true;
}
static_assert(inNumberOrderWithinTheTable(), "every item once, in number order, within the name table");

}  // namespace

std::vector<std::string> itemNameTable(bool namesFirstWorldOnlyItems) {
    std::vector<std::string> names(kItemNameCount, "???");
    for (const Item& item : items::kAll)
        if (namesFirstWorldOnlyItems || !item.firstWorldOnly)
            names[static_cast<std::size_t>(item.number)] = std::string(item.name);
    return names;
}

}  // namespace worlds
