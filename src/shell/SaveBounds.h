#pragma once
// The limits of what a save record may hold. The reader refuses a record past any of them, so
// every writer of the record keeps within the same numbers: nothing the game writes is refused at
// its next start, and nothing the reader takes is too large to be written back.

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
    // The record as the game writes it. The lists' bounds above do not bound the whole (1,400
    // views of 1,024 values each), and a file within the stored object's 8 MiB can be written
    // back longer than it was read (numbers in a shorter form, other spacing); the reader refuses
    // a record past this size, so a record it takes always leaves the 2 MiB up to the file's
    // bound for what play adds (a few kilobytes; a new game writes 0.6 MB, a save with every
    // list at its bound 3.4 MB).
    static constexpr std::size_t kMaxRecordBytes = 6u << 20;
};

}  // namespace shell
