/*
 * Implements the script-visible 2D affine matrix. Its property table exposes the six coefficients
 * as plain numbers. rotate and scale build a fresh matrix and concatenate it onto this one, so
 * each step is applied after the current transform. translate only shifts tx and ty, which has the
 * same after-effect. invert solves the 2x2 linear part through its determinant and then undoes the
 * offset.
 */
#include "platform/geom/Matrix.h"

#include <cmath>

#include "platform/value/FieldAccessors.h"

namespace platform {

const PropertyTable& Matrix::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("a", numberField<Matrix, &Matrix::a>());
        t.add("b", numberField<Matrix, &Matrix::b>());
        t.add("c", numberField<Matrix, &Matrix::c>());
        t.add("d", numberField<Matrix, &Matrix::d>());
        t.add("tx", numberField<Matrix, &Matrix::tx>());
        t.add("ty", numberField<Matrix, &Matrix::ty>());
        return t;
    }();
    return table;
}

// Row-vector product: a point goes through this first, then m. Example: this = translate(10, 0)
// and m = scale(2, 2) gives tx = 10*2 + 0 + 0 = 20.
void Matrix::concat(const Matrix& m) {
    double na = a * m.a + b * m.c, nb = a * m.b + b * m.d;
    double nc = c * m.a + d * m.c, nd = c * m.b + d * m.d;
    double ntx = tx * m.a + ty * m.c + m.tx, nty = tx * m.b + ty * m.d + m.ty;
    a = na, b = nb, c = nc, d = nd, tx = ntx, ty = nty;
}

void Matrix::rotate(double radians) {
    concat(Matrix(std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)));
}
void Matrix::scale(double sx, double sy) {
    concat(Matrix(sx, 0, 0, sy));
}
void Matrix::translate(double dx, double dy) {
    tx += dx, ty += dy;
}

void Matrix::invert() {
    double det = a * d - b * c;
    // With det 0 there is no inverse to divide by, so this branch zeroes the linear part and
    // negates the offset instead.
    if (det == 0) {
        a = b = c = d = 0;
        tx = -tx, ty = -ty;
        return;
    }
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The new offset is minus the old offset mapped through the inverted linear part, so the
    // inverse removes tx, ty before undoing a..d.
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    a = na, b = nb, c = nc, d = nd, tx = ntx, ty = nty;
}

std::string Matrix::toString() const {
    return "(a=" + numberToString(a) + ", b=" + numberToString(b) + ", c=" + numberToString(c) +
           ", d=" + numberToString(d) + ", tx=" + numberToString(tx) + ", ty=" + numberToString(ty) + ")";
}

}  // namespace platform
