#pragma once
// The one perspective projection of the stage, as the runtime's default: projection centre at the
// stage centre, field of view 55 degrees, so focal length = (stage width / 2) / tan(27.5 degrees).
// A point (X, Y, Z) of stage space lands at centre + (X - cx, Y - cy) * f / (f + Z); z = 0 is
// unchanged, so 2D content is never distorted.

#include "platform/geom/Affine3D.h"
#include "platform/geom/Homography.h"

namespace platform {

struct Perspective {
    static constexpr double kCentreX = 400;
    static constexpr double kCentreY = 240;
    static constexpr double kFieldOfViewDeg = 55;
    static double focalLength();

    // The projected map of the z = 0 plane of a world transform.
    static Homography project(const Affine3D& world);
    // Projects one stage-space point; false when at or behind the viewer.
    static bool projectPoint(double x, double y, double z, double& sx, double& sy);
};

}  // namespace platform
