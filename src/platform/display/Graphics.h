#pragma once
// Filled placeholder shapes of a Sprite or Shape: rectangles and ellipses with a fill colour. They
// are what the renderer draws and what shape hit tests test against.

#include <cstdint>
#include <vector>

#include "platform/geom/Rectangle.h"

namespace platform {

struct FillShape {
    enum class Kind { Rect, Ellipse };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t color = 0x808080;
    double alpha = 1;

    bool contains(double px, double py) const;
    bool operator==(const FillShape&) const = default;
};

class Graphics {
public:
    void beginFill(std::uint32_t color, double alpha = 1) {
        fillColor_ = color;
        fillAlpha_ = alpha;
    }
    void endFill() {}
    void drawRect(double x, double y, double width, double height);
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius) {
        drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
    }
    void add(const FillShape& s) { shapes_.push_back(s); }
    void clear() { shapes_.clear(); }

    const std::vector<FillShape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }
    bool bounds(Rect& out) const;
    bool hit(double x, double y) const;

private:
    std::vector<FillShape> shapes_;
    std::uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
};

}  // namespace platform
