/*
 * Builds the stage's perspective projection. The focal length is computed once from the fixed
 * centre and field of view. project folds that length into a homography for a world transform's z
 * = 0 plane. projectPoint scales one point's offset from the centre by f / (f + z).
 */
#include "platform/geom/Perspective.h"

#include <cmath>
#include <numbers>

namespace platform {

double Perspective::focalLength() {
    static const double f = kCentreX / std::tan(kFieldOfViewDeg / 2 * std::numbers::pi / 180);
    return f;
}

Homography Perspective::project(const Affine3D& w) {
    Homography h;
    const auto& m = w.m;
    if (w.is2D()) {
        // A transform with no depth keeps its 2D coefficients with last row (0, 0, 1), so
        // perspective leaves it unchanged.
        h.m = {m[0], m[1], m[3], m[4], m[5], m[7], 0, 0, 1};
        return h;
    }
    const double f = focalLength();
    double e = m[8] / f, g = m[9] / f, t = m[11] / f;
    h.m = {m[0] + kCentreX * e,
           m[1] + kCentreX * g,
           m[3] + kCentreX * t,
           m[4] + kCentreY * e,
           m[5] + kCentreY * g,
           m[7] + kCentreY * t,
           e,
           g,
           1 + t};
    return h;
}

bool Perspective::projectPoint(double x, double y, double z, double& sx, double& sy) {
    const double f = focalLength();
    double w = f + z;
    if (!(w > 0)) return false;
    sx = kCentreX + (x - kCentreX) * f / w;
    sy = kCentreY + (y - kCentreY) * f / w;
    return true;
}

}  // namespace platform
