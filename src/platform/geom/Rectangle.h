/*
 * Two forms of an axis-aligned rectangle. Rect is a plain value with half-open hit testing and
 * union. Rectangle is a script object wrapping one Rect, whose accessors the property table binds
 * to. BoundsAccumulator builds a Rect from a series of points by tracking the extremes as they
 * arrive.
 */
#pragma once
// An axis-aligned rectangle. An empty rectangle has no area.

#include <algorithm>

#include "platform/value/Object.h"

namespace platform {

// The plain value used by the display list; Rectangle is its script-visible object.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    // Zero or negative width or height counts as empty, so a rectangle with a flipped size is
    // empty too.
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double px, double py) const {
        // Half-open: the left and top edges are inside, the right and bottom edges outside, so two
        // rectangles sharing an edge never both claim a point. {0,0,10,10} contains (0,0) but not
        // (10,5).
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // Union of two rectangles; an empty one adds nothing.
    Rect united(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Grows a box point by point; empty until the first point.
struct BoundsAccumulator {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first point sets both min and max; starting the extremes from 0 would pull every box
    // towards the origin.
    bool any = false;
    void add(double px, double py) {
        if (!any) {
            minX = maxX = px;
            minY = maxY = py;
            any = true;
            return;
        }
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // With no points the result is an empty Rect at 0,0. A single point gives a zero-size Rect,
    // which empty() also reports as empty.
    Rect rect() const { return any ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{}; }
};

class Rectangle : public Object {
public:
    Rectangle(double x = 0, double y = 0, double width = 0, double height = 0) : r_{x, y, width, height} {}
    explicit Rectangle(const Rect& r) : r_(r) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Rectangle"; }
    std::string toString() const override;

    double x() const { return r_.x; }
    double y() const { return r_.y; }
    double width() const { return r_.width; }
    double height() const { return r_.height; }
    void setX(double v) { r_.x = v; }
    void setY(double v) { r_.y = v; }
    void setWidth(double v) { r_.width = v; }
    void setHeight(double v) { r_.height = v; }
    double left() const { return r_.x; }
    double top() const { return r_.y; }
    double right() const { return r_.right(); }
    double bottom() const { return r_.bottom(); }
    bool isEmpty() const { return r_.empty(); }
    bool contains(double px, double py) const { return r_.contains(px, py); }

    const Rect& rect() const { return r_; }

private:
    Rect r_;
};

using RectangleRef = std::shared_ptr<Rectangle>;

}  // namespace platform
