#pragma once
// A 2D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "platform/value/Object.h"

namespace platform {

class Matrix : public Object {
public:
    Matrix(double a = 1, double b = 0, double c = 0, double d = 1, double tx = 0, double ty = 0)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Matrix"; }
    std::string toString() const override;

    void identity() { a = d = 1, b = c = tx = ty = 0; }
    // Appends a rotation (radians), scale or translation: applied after the current transform.
    void rotate(double radians);
    void scale(double sx, double sy);
    void translate(double dx, double dy);
    // this = this followed by m.
    void concat(const Matrix& m);
    void invert();
    double transformX(double x, double y) const { return a * x + c * y + tx; }
    double transformY(double x, double y) const { return b * x + d * y + ty; }

    double a, b, c, d, tx, ty;
};

using MatrixRef = std::shared_ptr<Matrix>;

}  // namespace platform
