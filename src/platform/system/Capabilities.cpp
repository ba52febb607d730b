/*
 * Holds one process-wide set of reported values, made on first use; set() swaps in new values and
 * returns the previous ones.
 */
#include "platform/system/Capabilities.h"

#include <utility>

namespace platform {

namespace {
CapabilityValues& values() {
    static CapabilityValues v;
    return v;
}
}  // namespace

const CapabilityValues& Capabilities::current() {
    return values();
}

CapabilityValues Capabilities::set(CapabilityValues v) {
    return std::exchange(values(), std::move(v));
}

}  // namespace platform
