#pragma once
// A plane-to-plane projective map (3 x 3, row-major): how a display object's local plane lands on
// the stage once its 3D transform is projected in perspective. A 2D transform is the special case
// with the last row (0, 0, 1).

#include <array>
#include <optional>

#include "platform/geom/Affine3D.h"

namespace platform {

struct Homography {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    // this * o (o applied first).
    Homography operator*(const Homography& o) const;
    // The inverse, or none when the map is degenerate (an object seen edge-on, or scaled to 0).
    std::optional<Homography> inverse() const;
    // Maps a point; false when it lands at or behind the viewer (w <= 0).
    bool apply(double x, double y, double& ox, double& oy) const {
        double w = m[6] * x + m[7] * y + m[8];
        if (!(w > 0)) return false;
        ox = (m[0] * x + m[1] * y + m[2]) / w;
        oy = (m[3] * x + m[4] * y + m[5]) / w;
        return true;
    }
};

}  // namespace platform
