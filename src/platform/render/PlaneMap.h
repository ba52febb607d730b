#pragma once
// How one display object's local plane lands on the canvas: the object's projected stage map
// (a homography, see Perspective) followed by the viewport's scale and offset. Flat (2D) maps are
// handed to Cairo as its matrix; perspective maps are applied point by point by the caller.

#include <cairo.h>

#include "platform/geom/Homography.h"
#include "platform/render/Letterbox.h"

namespace platform {

class PlaneMap {
public:
    PlaneMap(const Homography& stageMap, const Viewport& view);

    // True when the map is affine (no perspective), so Cairo can draw through matrix().
    bool flat() const { return flat_; }
    // False for a map that collapses the plane (scale 0, seen edge-on) or holds NaN: nothing to draw.
    bool drawable() const { return drawable_; }
    // The affine map as a Cairo matrix (meaningful when flat()).
    const cairo_matrix_t& matrix() const { return matrix_; }
    // Maps a local point to canvas pixels; false when it lands at or behind the viewer.
    bool map(double x, double y, double& dx, double& dy) const;
    // The affine map that best follows this one near a local point (for text on tilted planes).
    bool affineNear(double x, double y, cairo_matrix_t& out) const;

private:
    Homography device_;
    cairo_matrix_t matrix_{};
    bool flat_ = true;
    bool drawable_ = true;
};

}  // namespace platform
