#pragma once
// The level-wide light layer: its frame is the light value.

#include "room/FirstFrameClip.h"

namespace room {

class lightOverMC : public FirstFrameClip {
public:
    static constexpr const char* kSymbol = "lightOverMC";
    lightOverMC() : FirstFrameClip(kSymbol) {}
};

}  // namespace room
