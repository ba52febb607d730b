#include "shell/ruisLayerMC.h"

#include <cmath>

#include "platform/time/RandomSource.h"

namespace shell {

namespace {
// Nearest integer, halves going up, as the game rounds positions.
double nearest(double v) {
    return std::floor(v + 0.5);
}
}  // namespace

void ruisLayerMC::frame17() {
    // Frame 0 is clamped to frame 1 by the timeline.
    gotoAndPlay(static_cast<int>(nearest(platform::random() * 20)));
    setX(nearest(platform::random() * 20) - 10);
}

}  // namespace shell
