#include "platform/render/PlaneMap.h"

#include <cmath>

namespace platform {

namespace {
// A near-zero determinant means the plane collapses to a line or a point, and non-finite offsets
// would spoil Cairo's state.
bool invertible(const cairo_matrix_t& m) {
    double det = m.xx * m.yy - m.xy * m.yx;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.x0) && std::isfinite(m.y0);
}
}  // namespace

PlaneMap::PlaneMap(const Homography& stageMap, const Viewport& view) {
    Homography toCanvas;
    // Row-major 3x3: a stage point (x, y) lands at (scale*x + view.x, scale*y + view.y).
    toCanvas.m = {view.scale, 0, view.x, 0, view.scale, view.y, 0, 0, 1};
    device_ = toCanvas * stageMap;
    const auto& h = device_.m;
    // The comparison is exact, so any perspective at all, however slight, takes the point-by-point
    // path.
    flat_ = h[6] == 0 && h[7] == 0 && h[8] == 1;
    if (flat_) {
        // Cairo takes xx, yx, xy, yy, x0, y0, which are the row-major entries 0, 3, 1, 4, 2, 5.
        cairo_matrix_init(&matrix_, h[0], h[3], h[1], h[4], h[2], h[5]);
        drawable_ = invertible(matrix_);
    } else {
        bool finite = true;
        for (double v : h) finite = finite && std::isfinite(v);
        drawable_ = finite && device_.inverse().has_value();
    }
}

bool PlaneMap::map(double x, double y, double& dx, double& dy) const {
    return device_.apply(x, y, dx, dy);
}

bool PlaneMap::affineNear(double x, double y, cairo_matrix_t& out) const {
    if (flat_) {
        out = matrix_;
        return drawable_;
    }
    // Columns from the images of the point and of its unit steps along x and y.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!map(x, y, x0, y0) || !map(x + 1, y, x1, y1) || !map(x, y + 1, x2, y2)) return false;
    // If (x, y) maps to (10, 20), x+1 to (12, 20) and y+1 to (10, 23), then xx = 2, yy = 3 and xy
    // = yx = 0. The offset is chosen so that (x, y) itself maps exactly to (10, 20).
    double xx = x1 - x0, yx = y1 - y0, xy = x2 - x0, yy = y2 - y0;
    cairo_matrix_init(&out, xx, yx, xy, yy, x0 - xx * x - xy * y, y0 - yx * x - yy * y);
    return invertible(out);
}

}  // namespace platform
