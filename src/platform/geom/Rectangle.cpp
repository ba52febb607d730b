/*
 * Implements the union of plain Rects and the script face of Rectangle. x, y, width and height are
 * read-write properties. left, top, right and bottom have only getters, derived from the same four
 * values.
 */
#include "platform/geom/Rectangle.h"

namespace platform {

Rect Rect::united(const Rect& o) const {
    // Empty operands are skipped, so a zero-size box cannot stretch the union; if both are empty,
    // the left one comes back. Example: {0,0,10,10} united with {5,5,10,10} gives l = t = 0 and r
    // = b = 15, so {0,0,15,15}.
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

const PropertyTable& Rectangle::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.number<Rectangle, &Rectangle::x, &Rectangle::setX>("x");
        t.number<Rectangle, &Rectangle::y, &Rectangle::setY>("y");
        t.number<Rectangle, &Rectangle::width, &Rectangle::setWidth>("width");
        t.number<Rectangle, &Rectangle::height, &Rectangle::setHeight>("height");
        t.add("left", {[](const Object& o) { return Value(static_cast<const Rectangle&>(o).left()); }});
        t.add("top", {[](const Object& o) { return Value(static_cast<const Rectangle&>(o).top()); }});
        t.add("right", {[](const Object& o) { return Value(static_cast<const Rectangle&>(o).right()); }});
        t.add("bottom", {[](const Object& o) { return Value(static_cast<const Rectangle&>(o).bottom()); }});
        return t;
    }();
    return table;
}

std::string Rectangle::toString() const {
    return "(x=" + numberToString(r_.x) + ", y=" + numberToString(r_.y) + ", w=" + numberToString(r_.width) +
           ", h=" + numberToString(r_.height) + ")";
}

}  // namespace platform
