#pragma once
// The limits of what a save record may hold. The reader refuses a record past any of them, so
// every writer of the record keeps within the same numbers: nothing the game writes is refused at
// its next start.

#include <cstddef>

namespace shell {

struct SaveBounds {
    // Largest view number a level's last view can hold, and the last story step.
    static constexpr int kMaxView = 139;
    static constexpr int kMaxStoryProgress = 10;
    // Entries of a list the game grows itself: an inventory list, a view's world values, a list
    // among those values.
    static constexpr std::size_t kMaxListLength = 1024;
    // Lists inside world values nest at most this deep.
    static constexpr int kMaxWorldValueDepth = 4;
    // Largest item number an inventory slot holds.
    static constexpr int kMaxItemNumber = 10000;
};

}  // namespace shell
