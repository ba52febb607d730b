/*
 * Composes and inverts 3 x 3 row-major homographies. inverse builds the adjugate from cofactors
 * and divides it by the determinant. It returns nothing when the determinant's magnitude is not
 * above 1e-12, which includes a NaN determinant. Negating every entry when the last one is
 * negative leaves the projective mapping unchanged.
 */
#include "platform/geom/Homography.h"

#include <cmath>

namespace platform {

Homography Homography::operator*(const Homography& o) const {
    Homography r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i * 3 + j] = m[i * 3] * o.m[j] + m[i * 3 + 1] * o.m[3 + j] + m[i * 3 + 2] * o.m[6 + j];
    return r;
}

std::optional<Homography> Homography::inverse() const {
    const auto& a = m;
    double c00 = a[4] * a[8] - a[5] * a[7];
    double c01 = a[5] * a[6] - a[3] * a[8];
    double c02 = a[3] * a[7] - a[4] * a[6];
    double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (!(std::abs(det) > 1e-12)) return std::nullopt;
    Homography r;
    r.m = {c00 / det, (a[2] * a[7] - a[1] * a[8]) / det, (a[1] * a[5] - a[2] * a[4]) / det,
           c01 / det, (a[0] * a[8] - a[2] * a[6]) / det, (a[2] * a[3] - a[0] * a[5]) / det,
           c02 / det, (a[1] * a[6] - a[0] * a[7]) / det, (a[0] * a[4] - a[1] * a[3]) / det};
    // Keep w positive for points in front of the viewer.
    if (r.m[8] < 0)
        for (double& v : r.m) v = -v;
    return r;
}

}  // namespace platform
