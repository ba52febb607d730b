#pragma once
// The film-grain noise layer that the room engine lays over the room: at frame 17 it jumps to a
// random frame and shifts sideways, so the grain never repeats in step.

#include "platform/display/MovieClip.h"

namespace shell {

class ruisLayerMC : public platform::MovieClip {
public:
    static constexpr const char* kSymbol = "ruisLayerMC";
    static constexpr int kJumpFrame = 17;

    ruisLayerMC() : MovieClip(kSymbol) { onFrame(kJumpFrame, &ruisLayerMC::frame17); }

    void frame17();
};

}  // namespace shell
