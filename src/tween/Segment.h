#pragma once
// One cubic piece of one property's path: anchors a and d, controls b and c, and the differences
// from a that the value at t uses. A quadratic piece (start, control, end) is made only when a
// curve is asked for in quadratic form.

namespace tween {

struct Segment {
    Segment() = default;
    Segment(double a, double b, double c, double d)
        : a(a), b(b), c(c), d(d), da(d - a), ca(c - a), ba(b - a) {}

    // The cubic value at t (0 to 1; beyond both ends it continues the curve).
    double valueAt(double t) const { return a + t * (t * t * da + 3 * (1 - t) * (t * ca + (1 - t) * ba)); }

    double a = 0, b = 0, c = 0, d = 0;
    double da = 0, ca = 0, ba = 0;
};

struct QuadraticPiece {
    double a = 0, b = 0, c = 0;
};

}  // namespace tween
