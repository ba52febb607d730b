/*
 * Fits the stage into a window as a centred viewport on whole pixels, and maps a window point back
 * to the stage by removing that viewport's offset and scale. Both functions only read their
 * arguments.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport Letterbox::fit(double windowWidth, double windowHeight, double stageWidth, double stageHeight) {
    Viewport v;
    // Any zero, negative or NaN size returns the default viewport: zero size at the origin, with
    // scale 1.
    if (!(windowWidth > 0 && windowHeight > 0 && stageWidth > 0 && stageHeight > 0)) return v;
    // For example, a 1000x600 window and a 550x400 stage give scale 1.5, a viewport of 825x600, x
    // = 87 and y = 0.
    v.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    // Whole pixels, so the stage edge is crisp and the bars are even.
    v.width = std::round(stageWidth * v.scale);
    v.height = std::round(stageHeight * v.scale);
    v.x = std::floor((windowWidth - v.width) / 2);
    v.y = std::floor((windowHeight - v.height) / 2);
    return v;
}

bool Letterbox::windowToStage(const Viewport& view, double stageWidth, double stageHeight, double wx,
                              double wy, double& sx, double& sy) {
    // Without a positive scale the division below is undefined, so the point is reported outside,
    // at the origin.
    if (!(view.scale > 0)) {
        sx = sy = 0;
        return false;
    }
    double x = (wx - view.x) / view.scale;
    double y = (wy - view.y) / view.scale;
    // The right and bottom edges are excluded here, though the clamp below can reach them.
    bool inside = x >= 0 && y >= 0 && x < stageWidth && y < stageHeight;
    sx = std::clamp(x, 0.0, stageWidth);
    sy = std::clamp(y, 0.0, stageHeight);
    return inside;
}

}  // namespace platform
