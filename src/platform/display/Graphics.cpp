#include "platform/display/Graphics.h"

namespace platform {

bool FillShape::contains(double px, double py) const {
    if (kind == Kind::Rect) return Rect{x, y, width, height}.contains(px, py);
    double rx = width / 2, ry = height / 2;
    if (rx <= 0 || ry <= 0) return false;
    double dx = (px - (x + rx)) / rx, dy = (py - (y + ry)) / ry;
    return dx * dx + dy * dy <= 1;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    shapes_.push_back({FillShape::Kind::Rect, x, y, width, height, fillColor_, fillAlpha_});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    shapes_.push_back({FillShape::Kind::Ellipse, x, y, width, height, fillColor_, fillAlpha_});
}

bool Graphics::bounds(Rect& out) const {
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
