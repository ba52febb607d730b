#pragma once
// The process's resident memory as the system reports it (soak runs watch it for growth).

#include <cstdint>
#include <optional>

namespace platform {

struct MemoryUsage {
    std::uint64_t residentKiB = 0;  // now
    std::uint64_t peakKiB = 0;      // the most since the process started

    // None where the system does not say.
    static std::optional<MemoryUsage> read();
};

}  // namespace platform
