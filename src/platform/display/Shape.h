#pragma once
// A display object that only draws its graphics (not a mouse target itself: a hit on a shape goes
// to the nearest interactive ancestor).

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    bool contentBounds(Rect& out) const override { return graphics_.bounds(out); }
    bool contentHit(double x, double y) const override { return graphics_.hit(x, y); }

private:
    Graphics graphics_;
};

using ShapeRef = std::shared_ptr<Shape>;

}  // namespace platform
