/*
 * Builds display-object transforms and composes them. fromDisplay takes the z rotation already as
 * a cosine and sine, and the x and y rotations in degrees. operator* composes two 3 x 4 transforms
 * as 4 x 4 matrices whose implicit last row is 0 0 0 1.
 */
#include "platform/geom/Affine3D.h"

#include <cmath>
#include <numbers>

namespace platform {

Affine3D Affine3D::fromDisplay(double x, double y, double scaleX, double scaleY, double cosZ, double sinZ,
                               double rotationXDeg, double rotationYDeg) {
    Affine3D r;
    // With no x or y rotation this is the plain 2D matrix with z passed through; for example,
    // scale 2 and no rotation gives m[0] = m[5] = 2.
    if (rotationXDeg == 0 && rotationYDeg == 0) {
        r.m = {cosZ * scaleX, -sinZ * scaleY, 0, x, sinZ * scaleX, cosZ * scaleY, 0, y, 0, 0, 1, 0};
        return r;
    }
    const double k = std::numbers::pi / 180;
    double cx = std::cos(rotationXDeg * k), sx = std::sin(rotationXDeg * k);
    double cy = std::cos(rotationYDeg * k), sy = std::sin(rotationYDeg * k);
    // Ry * Rx
    double ryx[9] = {cy, sy * sx, sy * cx, 0, cx, -sx, -sy, cy * sx, cy * cx};
    // Rz * (Ry * Rx)
    double rz[9] = {cosZ, -sinZ, 0, sinZ, cosZ, 0, 0, 0, 1};
    double rot[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rot[i * 3 + j] = rz[i * 3] * ryx[j] + rz[i * 3 + 1] * ryx[3 + j] + rz[i * 3 + 2] * ryx[6 + j];
    // * scale(scaleX, scaleY, 1), then translate
    r.m = {rot[0] * scaleX, rot[1] * scaleY, rot[2], x, rot[3] * scaleX, rot[4] * scaleY, rot[5], y,
           rot[6] * scaleX, rot[7] * scaleY, rot[8], 0};
    return r;
}

Affine3D Affine3D::operator*(const Affine3D& o) const {
    Affine3D r;
    for (int i = 0; i < 3; ++i) {
        const double* a = &m[i * 4];
        // Only the translation column adds a[3], from o's implicit last row.
        for (int j = 0; j < 4; ++j)
            r.m[i * 4 + j] = a[0] * o.m[j] + a[1] * o.m[4 + j] + a[2] * o.m[8 + j] + (j == 3 ? a[3] : 0);
    }
    return r;
}

}  // namespace platform
