#pragma once
// The tracker's modes: "Bridge" forwards to a page script; every other text is standalone.

namespace analytics {

struct TrackerMode {
    static constexpr const char* BRIDGE = "Bridge";
    static constexpr const char* STANDALONE = "Standalone";
};

}  // namespace analytics
