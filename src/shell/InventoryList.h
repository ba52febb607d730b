#pragma once
// A typed view of one level's inventory (`inventArray[level]` of the save, the room engine's
// `inventNumArray`): the item numbers held, slot by slot, 0 for an empty slot. The view shares
// the save's array (in this episode levels 1 to 4 share one list).
//
//   InventoryList inventory(record.inventArray()->at(level).asArray());
//   int item = inventory.at(0);
//   inventory.set(0, 44);
//
// Reads outside the list, of holes or of non-numbers give 0; writes grow the list with zeros.

#include "platform/value/Array.h"

namespace shell {

class InventoryList {
public:
    static constexpr int kEmpty = 0;

    InventoryList() = default;
    // A view of the array (implicit, so an array can be passed where a view is taken).
    InventoryList(platform::ArrayRef slots) : slots_(std::move(slots)) {}

    int at(int slot) const;
    void set(int slot, int item);
    int length() const { return slots_ ? static_cast<int>(slots_->length()) : 0; }

    const platform::ArrayRef& array() const { return slots_; }
    explicit operator bool() const { return slots_ != nullptr; }

private:
    platform::ArrayRef slots_;
};

}  // namespace shell
