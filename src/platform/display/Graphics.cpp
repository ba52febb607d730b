/*
 * Records shapes stamped with the fill and line style in effect at draw time, and answers bounds
 * and hit queries over them. push applies the style and discards invisible shapes. drawRoundRect
 * reduces its corner sizes to one shared radius.
 */
#include "platform/display/Graphics.h"

#include <algorithm>

namespace platform {

bool FillShape::contains(double px, double py) const {
    if (!filled) return false;
    // Unfilled shapes never hit. Rounded rectangles are tested as plain rectangles, with their
    // corners ignored.
    if (kind != Kind::Ellipse) return Rect{x, y, width, height}.contains(px, py);
    double rx = width / 2, ry = height / 2;
    if (rx <= 0 || ry <= 0) return false;
    // The point is scaled into the unit circle. For a 10 by 4 ellipse at 0,0, point (10, 2) gives
    // dx 1 and dy 0, which lies on the edge and counts as a hit.
    double dx = (px - (x + rx)) / rx, dy = (py - (y + ry)) / ry;
    return dx * dx + dy * dy <= 1;
}

void Graphics::push(FillShape s, bool placeholder) {
    s.color = fillColor_;
    s.alpha = fillAlpha_;
    s.filled = filling_;
    s.lineThickness = lineThickness_;
    s.lineColor = lineColor_;
    s.lineAlpha = lineAlpha_;
    // Only filled drawRect and drawEllipse shapes drawn without a line style are placeholders.
    s.placeholder = placeholder && lineThickness_ == 0 && filling_;
    if (!s.filled && s.lineThickness == 0) return;  // nothing would show
    shapes_.push_back(s);
}

void Graphics::drawRect(double x, double y, double width, double height) {
    push({FillShape::Kind::Rect, x, y, width, height}, true);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    push({FillShape::Kind::Ellipse, x, y, width, height}, true);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // Example: ellipseWidth 8 with ellipseHeight left as NaN becomes 8 and 8, so r is (8 + 8) / 4
    // = 4.
    const double r = (ellipseWidth + ellipseHeight) / 4;
    drawRoundRectComplex(x, y, width, height, r, r, r, r);
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                                    double topRight, double bottomLeft, double bottomRight) {
    FillShape s{FillShape::Kind::RoundRect, x, y, width, height};
    s.radii[0] = topLeft;
    s.radii[1] = topRight;
    s.radii[2] = bottomLeft;
    s.radii[3] = bottomRight;
    push(s, false);
}

bool Graphics::bounds(Rect& out) const {
    // The result unites the plain boxes of all shapes, ignoring line thickness; with no shapes it
    // returns false and leaves `out` untouched.
    if (shapes_.empty()) return false;
    Rect r{shapes_[0].x, shapes_[0].y, shapes_[0].width, shapes_[0].height};
    for (std::size_t i = 1; i < shapes_.size(); ++i)
        r = r.united({shapes_[i].x, shapes_[i].y, shapes_[i].width, shapes_[i].height});
    out = r;
    return true;
}

bool Graphics::hit(double x, double y) const {
    for (auto& s : shapes_)
        if (s.contains(x, y)) return true;
    return false;
}

}  // namespace platform
