#pragma once
// An arrow of the inventory strip (frame 1 until the strip changes it).

#include "room/FirstFrameClip.h"

namespace room {

class inventPijl : public FirstFrameClip {
public:
    static constexpr const char* kSymbol = "inventPijl";
    inventPijl() : FirstFrameClip(kSymbol) {}
};

}  // namespace room
