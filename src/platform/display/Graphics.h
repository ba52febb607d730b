#pragma once
// Vector shapes of a Sprite or Shape: rectangles, ellipses and rounded rectangles, filled and/or
// outlined. Shapes from the symbol library (and those drawn without a line style) are
// placeholders: the renderer gives them a thin darker outline and a label. They are what the
// renderer draws and what shape hit tests test against (filled shapes only).
//
// As a stand-in convenience, filling is on until the first `endFill`, so `drawRect` alone draws
// a filled placeholder.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/geom/Rectangle.h"

namespace platform {

struct FillShape {
    enum class Kind { Rect, Ellipse, RoundRect };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t color = 0x808080;
    double alpha = 1;
    // Corner radii of a rounded rectangle: top-left, top-right, bottom-left, bottom-right.
    double radii[4] = {0, 0, 0, 0};
    bool filled = true;
    // Outline drawn in the line style; a thickness of 0 draws none.
    double lineThickness = 0;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
    bool placeholder = true;

    bool contains(double px, double py) const;
    bool operator==(const FillShape&) const = default;
};

class Graphics {
public:
    void beginFill(std::uint32_t color, double alpha = 1) {
        fillColor_ = color;
        fillAlpha_ = alpha;
        filling_ = true;
    }
    void endFill() { filling_ = false; }
    // A thickness that is NaN (the default) switches lines off. A hairline is at least one pixel.
    void lineStyle(double thickness = NAN, std::uint32_t color = 0, double alpha = 1) {
        lineThickness_ = std::isnan(thickness) ? 0 : std::max(thickness, 1e-6);
        lineColor_ = color;
        lineAlpha_ = alpha;
    }
    void drawRect(double x, double y, double width, double height);
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius) {
        drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
    }
    // Corners of `ellipseWidth` by `ellipseHeight` (one radius: their mean half).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NAN);
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                              double topRight, double bottomLeft, double bottomRight);
    void add(const FillShape& s) { shapes_.push_back(s); }
    void clear() { shapes_.clear(); }

    const std::vector<FillShape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }
    bool bounds(Rect& out) const;
    bool hit(double x, double y) const;

private:
    void push(FillShape s, bool placeholder);

    std::vector<FillShape> shapes_;
    std::uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    bool filling_ = true;
    double lineThickness_ = 0;
    std::uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
};

}  // namespace platform
