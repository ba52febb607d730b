// The typed views of the save arrays: ItemStateGrid, WorldStateGrid, InventoryList.
#include <string>

#include "platform/core/Trace.h"
#include "shell/GridCells.h"
#include "shell/InventoryList.h"
#include "shell/ItemStateGrid.h"
#include "shell/SaveRecord.h"
#include "shell/SaveRecordValidator.h"
#include "shell/WorldStateGrid.h"

namespace shell {

using platform::Array;
using platform::Value;

namespace {

// Gives the raw row pointer with no copy, and is used only by the read paths.
const Array* rowOf(const platform::ArrayRef& grid, int view) {
    return cells::at(grid.get(), view).asArray().get();
}

// Views 0 to 139 are accepted, and the trace names the grid that refused the view.
bool viewInGrid(int view, const char* grid) {
    if (view >= 0 && view < SaveRecord::kViews) return true;
    platform::trace(std::string(grid) + ": no view " + std::to_string(view) + " in the grid; not written");
    return false;
}

}  // namespace

int ItemStateGrid::at(int view, int item) const {
    // The cast truncates the stored number, so a cell holding 2.9 reads as 2.
    return static_cast<int>(cells::number(cells::at(rowOf(rows_, view), item)));
}

void ItemStateGrid::set(int view, int item, int state) {
    // The tests run in a fixed order: missing grid, view range, then item range. Nothing is
    // written unless all three pass.
    if (!rows_ || !viewInGrid(view, "ItemStateGrid")) return;
    if (item < 0 || item >= SaveRecord::kItems) {
        platform::trace("ItemStateGrid: no item " + std::to_string(item) + " in view " +
                        std::to_string(view) + "; not written");
        return;
    }
    auto row = cells::rowFor(*rows_, view);
    // A row made anew gets its whole width, as a fresh grid has it.
    if (row->length() < SaveRecord::kItems) row->items().resize(SaveRecord::kItems, 0);
    cells::put(*row, item, Value(state));
}

double WorldStateGrid::at(int view, int index) const {
    return cells::number(value(view, index));
}

Value WorldStateGrid::value(int view, int index) const {
    return cells::at(rowOf(rows_, view), index);
}

void WorldStateGrid::set(int view, int index, double number) {
    setValue(view, index, Value(number));
}

void WorldStateGrid::setValue(int view, int index, const Value& v) {
    // The bound matches the validator's limit on a view's list, so a written index never makes a
    // row the reader refuses.
    if (index < 0 || static_cast<std::size_t>(index) >= SaveBounds::kMaxListLength) {
        platform::trace("WorldStateGrid: no index " + std::to_string(index) + "; not written");
        return;
    }
    // What the save's reader would refuse is not written, so the save stays loadable.
    if (std::string problem = SaveRecordValidator::worldValueProblem(v); !problem.empty()) {
        platform::trace("WorldStateGrid: the value for view " + std::to_string(view) + " index " +
                        std::to_string(index) + " " + problem + "; not written");
        return;
    }
    // row() returns null when there is no grid or the view is out of range, and then nothing is
    // written.
    if (auto list = row(view)) cells::put(*list, index, v);
}

platform::ArrayRef WorldStateGrid::row(int view) {
    if (!rows_ || !viewInGrid(view, "WorldStateGrid")) return nullptr;
    return cells::rowFor(*rows_, view);
}

int InventoryList::at(int slot) const {
    return static_cast<int>(cells::number(cells::at(slots_.get(), slot)));
}

void InventoryList::set(int slot, int item) {
    if (!slots_) return;
    // Slots 0 to 102 are accepted, which is well within the validator's length limit.
    if (slot < 0 || slot >= SaveRecord::kInventorySlots) {
        platform::trace("InventoryList: no slot " + std::to_string(slot) + "; not written");
        return;
    }
    // This is the same 0 to 10000 range the validator asks of a slot, so a written item never
    // makes the save unreadable.
    if (item < 0 || item > SaveBounds::kMaxItemNumber) {
        platform::trace("InventoryList: no item " + std::to_string(item) + "; not written");
        return;
    }
    cells::put(*slots_, slot, Value(item));
}

}  // namespace shell
