/*
 * A script object holding two coordinates behind the accessors its property table binds to. length
 * is the distance from the origin, and distance is the distance between two points. Both use
 * std::hypot, which avoids overflow in the intermediate squares.
 */
#pragma once
// A point in a 2D coordinate space.

#include <cmath>

#include "platform/value/Object.h"

namespace platform {

class Point : public Object {
public:
    Point(double x = 0, double y = 0) : x_(x), y_(y) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Point"; }
    std::string toString() const override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    double length() const { return std::hypot(x_, y_); }

    static double distance(const Point& a, const Point& b) { return std::hypot(a.x_ - b.x_, a.y_ - b.y_); }

private:
    double x_;
    double y_;
};

using PointRef = std::shared_ptr<Point>;

}  // namespace platform
