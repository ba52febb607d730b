#pragma once
// Work that must be done when the application closes, such as flushing the save. The game
// registers its hooks; the front ends run them once on the way out (window closed, headless run
// finished), in registration order.

#include <cstdint>
#include <functional>

namespace platform {

class ExitHooks {
public:
    using Id = std::uint64_t;

    static Id add(std::function<void()> hook);
    // Removing an unknown or already removed id does nothing.
    static void remove(Id id);
    // Runs every hook once and forgets them all; hooks added while running run too.
    static void run();
    static std::size_t size();
};

}  // namespace platform
