/*
 * Checks a RoomArgs bundle field by field in a fixed order and returns the first problem as text,
 * or an empty string when every check passes.
 */
#include "shell/RoomArgs.h"

#include "shell/SaveRecord.h"

namespace shell {

std::string RoomArgs::problem() const {
    if (level < 0 || level >= SaveRecord::kLevels) return "no level " + std::to_string(level);
    if (!items) return "no item states for level " + std::to_string(level);
    if (!world) return "no world values for level " + std::to_string(level);
    if (!inventory) return "no inventory for level " + std::to_string(level);
    // expired() is true when the document has been destroyed, and also when the pointer was never
    // set.
    if (document.expired()) return "no document";
    return {};
}

}  // namespace shell
