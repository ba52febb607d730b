/*
 * Reads the resident and peak memory, in KiB, from /proc/self/status. Gives none when the file is
 * missing or either field is absent or unreadable.
 */
#include "platform/system/MemoryUsage.h"

#include <fstream>
#include <string>

namespace platform {

std::optional<MemoryUsage> MemoryUsage::read() {
    std::ifstream status("/proc/self/status");
    if (!status) return std::nullopt;
    MemoryUsage usage;
    bool resident = false, peak = false;
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:")
            resident = static_cast<bool>(status >> usage.residentKiB);
        else if (key == "VmHWM:")
            peak = static_cast<bool>(status >> usage.peakKiB);
        // Skips the rest of the line, so the next read starts at a field name.
        status.ignore(1 << 16, '\n');
    }
    if (!resident || !peak) return std::nullopt;
    return usage;
}

}  // namespace platform
