#pragma once
// An affine 3D transform (3 x 4, row-major) for the display list: the local transform of a display
// object, and its concatenation with its ancestors. Axes as on the stage: x right, y down, z into
// the screen. Rotation matrices are the right-handed ones about each axis (see docs/design.md).

#include <array>

namespace platform {

struct Affine3D {
    // Rows: X' = m[0]x + m[1]y + m[2]z + m[3]; Y' = m[4].. ; Z' = m[8]..
    std::array<double, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    static Affine3D identity() { return {}; }
    // The transform of a display object: translate(x, y) * rotZ(rotation) * rotY * rotX * scale.
    static Affine3D fromDisplay(double x, double y, double scaleX, double scaleY, double cosZ, double sinZ,
                                double rotationXDeg, double rotationYDeg);

    // this * o (o applied first).
    Affine3D operator*(const Affine3D& o) const;

    // True when the transform keeps the z = 0 plane flat (no 3D rotation anywhere).
    bool is2D() const { return m[8] == 0 && m[9] == 0 && m[11] == 0; }

    void apply(double x, double y, double& ox, double& oy, double& oz) const {
        ox = m[0] * x + m[1] * y + m[3];
        oy = m[4] * x + m[5] * y + m[7];
        oz = m[8] * x + m[9] * y + m[11];
    }
};

}  // namespace platform
