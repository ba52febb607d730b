#pragma once
// A fill colour after the colour transforms of an object and its ancestors (each channel times its
// multiplier plus its offset, clamped to 0..255), as Cairo's 0..1 channels.

#include <cstdint>

#include "platform/geom/ColorTransform.h"

namespace platform {

struct Tint {
    double red = 0, green = 0, blue = 0, alpha = 0;

    static Tint of(std::uint32_t rgb, double alpha, const ColorTransformValues& ct);
    // The same colour darkened, for the outline of a placeholder.
    Tint darker(double factor) const { return {red * factor, green * factor, blue * factor, alpha}; }
    // Black or white, whichever reads better on this colour.
    Tint contrasting() const;
};

}  // namespace platform
