/*
 * Gives Point its script properties. x and y read and write through the accessors. length has only
 * a getter and is computed from the coordinates on every read.
 */
#include "platform/geom/Point.h"

namespace platform {

const PropertyTable& Point::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.number<Point, &Point::x, &Point::setX>("x");
        t.number<Point, &Point::y, &Point::setY>("y");
        t.add("length", {[](const Object& o) { return Value(static_cast<const Point&>(o).length()); }});
        return t;
    }();
    return table;
}

std::string Point::toString() const {
    return "(x=" + numberToString(x_) + ", y=" + numberToString(y_) + ")";
}

}  // namespace platform
