/*
 * Turns a 0xRRGGBB fill and an alpha into Cairo's 0..1 channels after a colour transform, and
 * picks black or white to read against such a colour.
 */
#include "platform/render/Tint.h"

#include <algorithm>

namespace platform {

namespace {
double channel(std::uint32_t value, double multiplier, double offset) {
    return std::clamp(value * multiplier + offset, 0.0, 255.0) / 255.0;
}
}  // namespace

Tint Tint::of(std::uint32_t rgb, double alpha, const ColorTransformValues& ct) {
    Tint t;
    t.red = channel((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset);
    t.green = channel((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset);
    t.blue = channel(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset);
    // Alpha is clamped to 0..1 and scaled to 0..255 first, so the transform's offset works on the
    // same scale as the colour channels' offsets.
    t.alpha =
        std::clamp(std::clamp(alpha, 0.0, 1.0) * 255 * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0) / 255;
    return t;
}

Tint Tint::contrasting() const {
    // These are the common luma weights; anything brighter than 0.55 gets black, so white (1.0)
    // gives black and pure blue (0.114) gives white.
    double luma = 0.299 * red + 0.587 * green + 0.114 * blue;
    double v = luma > 0.55 ? 0.0 : 1.0;
    return {v, v, v, alpha};
}

}  // namespace platform
