#include "platform/render/DisplayListRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/RenderWalk.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/PlaneMap.h"

namespace platform {

namespace {

// An ellipse in perspective is traced with as many points as keep it within the drawing
// tolerance (in canvas pixels, the one the drawing library flattens curves to) of the true curve,
// between these bounds.
constexpr int kMinEllipseSegments = 8;
constexpr int kMaxEllipseSegments = 64;
constexpr double kCurveTolerance = 0.1;
constexpr double kOutlineDarkening = 0.6;
constexpr double kLabelInset = 3;

// A rounded rectangle as a closed polyline in local units (each corner an arc of 8 steps).
std::vector<std::pair<double, double>> roundRectPoints(const FillShape& s) {
    constexpr int kCornerSteps = 8;
    const double limit = std::min(s.width, s.height) / 2;
    auto radius = [&](int i) { return std::clamp(s.radii[i], 0.0, limit); };
    // Corners in drawing order: top-right, bottom-right, bottom-left, top-left.
    const struct {
        double cx, cy, r, start;
    } corners[4] = {
        {s.x + s.width - radius(1), s.y + radius(1), radius(1), -std::numbers::pi / 2},
        {s.x + s.width - radius(3), s.y + s.height - radius(3), radius(3), 0},
        {s.x + radius(2), s.y + s.height - radius(2), radius(2), std::numbers::pi / 2},
        {s.x + radius(0), s.y + radius(0), radius(0), std::numbers::pi},
    };
    std::vector<std::pair<double, double>> points;
    for (const auto& c : corners) {
        if (c.r <= 0) {
            points.emplace_back(c.cx, c.cy);
            continue;
        }
        for (int k = 0; k <= kCornerSteps; ++k) {
            const double t = c.start + std::numbers::pi / 2 * k / kCornerSteps;
            points.emplace_back(c.cx + c.r * std::cos(t), c.cy + c.r * std::sin(t));
        }
    }
    return points;
}

// The points an ellipse in perspective is traced with: a chord of a circle of radius r, seen from
// its centre under an angle of 2 pi / n, strays r (1 - cos(pi / n)) from the curve.
int ellipseSegments(const PlaneMap& plane, double cx, double cy, double rx, double ry) {
    double x0 = 0, y0 = 0;
    if (!plane.map(cx, cy, x0, y0)) return kMaxEllipseSegments;
    double radius = 0;
    const double ends[4][2] = {{cx + rx, cy}, {cx - rx, cy}, {cx, cy + ry}, {cx, cy - ry}};
    for (const auto& [x, y] : ends) {
        double dx = 0, dy = 0;
        if (!plane.map(x, y, dx, dy)) return kMaxEllipseSegments;
        radius = std::max(radius, std::hypot(dx - x0, dy - y0));
    }
    if (!(radius > kCurveTolerance)) return kMinEllipseSegments;
    const double n = std::ceil(std::numbers::pi / std::acos(1 - kCurveTolerance / radius));
    if (!(n < kMaxEllipseSegments)) return kMaxEllipseSegments;
    // A multiple of four keeps the outline symmetric about both axes.
    return std::max(kMinEllipseSegments, (static_cast<int>(n) + 3) / 4 * 4);
}

// Adds the outline of a shape to the current path in canvas pixels; false when it cannot be drawn.
bool addShapePath(cairo_t* cr, const PlaneMap& plane, const FillShape& s) {
    if (!(s.width > 0 && s.height > 0)) return false;
    if (s.kind == FillShape::Kind::RoundRect) {
        cairo_new_sub_path(cr);
        for (const auto& [x, y] : roundRectPoints(s)) {
            double dx = 0, dy = 0;
            if (!plane.map(x, y, dx, dy)) {
                cairo_new_path(cr);
                return false;
            }
            cairo_line_to(cr, dx, dy);
        }
        cairo_close_path(cr);
        return true;
    }
    if (plane.flat()) {
        cairo_set_matrix(cr, &plane.matrix());
        if (s.kind == FillShape::Kind::Rect) {
            cairo_rectangle(cr, s.x, s.y, s.width, s.height);
        } else {
            cairo_save(cr);
            cairo_translate(cr, s.x + s.width / 2, s.y + s.height / 2);
            cairo_scale(cr, s.width / 2, s.height / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        cairo_identity_matrix(cr);
        return true;
    }
    // In perspective a rectangle stays a quadrilateral; an ellipse is traced point by point.
    auto lineTo = [&](double x, double y) {
        double dx = 0, dy = 0;
        if (!plane.map(x, y, dx, dy)) return false;
        cairo_line_to(cr, dx, dy);
        return true;
    };
    cairo_new_sub_path(cr);
    bool ok = true;
    if (s.kind == FillShape::Kind::Rect) {
        ok = lineTo(s.x, s.y) && lineTo(s.x + s.width, s.y) && lineTo(s.x + s.width, s.y + s.height) &&
             lineTo(s.x, s.y + s.height);
    } else {
        const double cx = s.x + s.width / 2, cy = s.y + s.height / 2, rx = s.width / 2, ry = s.height / 2;
        const int segments = ellipseSegments(plane, cx, cy, rx, ry);
        for (int i = 0; ok && i < segments; ++i) {
            const double t = 2 * std::numbers::pi * i / segments;
            ok = lineTo(cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
    }
    if (!ok) {
        // Part of the shape is behind the viewer: drop it rather than draw it folded over.
        cairo_new_path(cr);
        return false;
    }
    cairo_close_path(cr);
    return true;
}

// The part of a shape that surely lies inside it: a rectangle's box, or the rectangle an ellipse
// holds (its box shrunk by the square root of two).
Rect innerBox(const FillShape& s) {
    if (s.kind != FillShape::Kind::Ellipse) return Rect{s.x, s.y, s.width, s.height};
    const double w = s.width / std::numbers::sqrt2, h = s.height / std::numbers::sqrt2;
    return Rect{s.x + (s.width - w) / 2, s.y + (s.height - h) / 2, w, h};
}

bool isAutomaticName(const std::string& name) {
    static constexpr std::string_view kPrefix = "instance";
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string DisplayListRenderer::labelOf(const DisplayObject& object) {
    // The game's instance names say what a part is for ("continueBut"); many parts share one symbol.
    if (!object.name().empty() && !isAutomaticName(object.name())) return object.name();
    return object.symbolName();
}

void DisplayListRenderer::render(const DisplayObject& root, Canvas& canvas) {
    render(root, canvas, Letterbox::fit(canvas.width(), canvas.height(), Stage::kWidth, Stage::kHeight));
}

void DisplayListRenderer::render(const DisplayObject& root, Canvas& canvas, const Viewport& view) {
    canvas.recover();
    cairo_t* cr = canvas.context();
    view_ = view;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Tint bg = Tint::of(background_, 1, {});
    cairo_rectangle(cr, view.x, view.y, view.width, view.height);
    cairo_set_source_rgb(cr, bg.red, bg.green, bg.blue);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    walkDisplayList(root, [&](const RenderItem& item) { drawItem(cr, item); });
    cairo_restore(cr);
}

void DisplayListRenderer::drawItem(cairo_t* cr, const RenderItem& item) {
    const ColorTransformValues& colour = item.color;
    if (colour.alphaMultiplier <= 0 && colour.alphaOffset <= 0) return;
    PlaneMap plane(item.screen, view_);
    if (!plane.drawable()) return;
    const DisplayObject& object = *item.object;
    if (auto sprite = dynamic_cast<const Sprite*>(&object)) {
        drawGraphics(cr, plane, object, sprite->graphics(), colour, labelOf(object));
    } else if (auto shape = dynamic_cast<const Shape*>(&object)) {
        drawGraphics(cr, plane, object, shape->graphics(), colour, labelOf(object));
    } else if (auto field = dynamic_cast<const TextField*>(&object)) {
        drawText(cr, plane, *field, colour);
    } else if (auto bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(cr, plane, *bitmap, colour, labelOf(object));
    }
}

void DisplayListRenderer::drawGraphics(cairo_t* cr, const PlaneMap& plane, const DisplayObject& object,
                                       const Graphics& graphics, const ColorTransformValues& colour,
                                       const std::string& label) {
    if (graphics.empty()) return;
    const double outlineWidth = std::max(1.0, view_.scale);
    bool placeholders = false;
    for (const FillShape& s : graphics.shapes()) {
        Tint fill = Tint::of(s.color, s.alpha, colour);
        Tint line = Tint::of(s.lineColor, s.lineAlpha, colour);
        const bool filled = s.filled && fill.alpha > 0;
        const bool lined = s.lineThickness > 0 && line.alpha > 0;
        if (!filled && !lined) continue;
        cairo_new_path(cr);
        if (!addShapePath(cr, plane, s)) continue;
        if (filled) {
            cairo_set_source_rgba(cr, fill.red, fill.green, fill.blue, fill.alpha);
            cairo_fill_preserve(cr);
            if (watcher_) tell(plane, object, Drawn::Kind::Shape, {}, innerBox(s), nullptr, fill.alpha);
        }
        if (s.placeholder) {
            placeholders = true;
            Tint edge = fill.darker(kOutlineDarkening);
            cairo_set_source_rgba(cr, edge.red, edge.green, edge.blue, edge.alpha);
            cairo_set_line_width(cr, outlineWidth);
            cairo_stroke_preserve(cr);
        }
        if (lined) {
            cairo_set_source_rgba(cr, line.red, line.green, line.blue, line.alpha);
            cairo_set_line_width(cr, std::max(1.0, s.lineThickness * view_.scale));
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
    // The label sits inside the first shape, whose fill its ink stands out from; on a see-through
    // fill that is not what lies behind the label, so such a shape carries none.
    if (labels_ && placeholders && !label.empty()) {
        const FillShape& first = graphics.shapes().front();
        const Tint fill = Tint::of(first.color, first.alpha, colour);
        if (fill.alpha >= kMinLabelledAlpha) drawLabel(cr, plane, object, innerBox(first), label, fill);
    }
}

void DisplayListRenderer::drawText(cairo_t* cr, const PlaneMap& plane, const TextField& field,
                                   const ColorTransformValues& colour) {
    Rect box{0, 0, field.boxWidth(), field.boxHeight()};
    const RichText& rich = field.richText();
    TextPainter::Corners lines{};
    if (!field.isHtml()) {
        // One format: the colour transform tints the text colour.
        Tint ink = Tint::of(field.textColor(), 1, colour);
        if (ink.alpha <= 0) return;
        if (text_.draw(cr, plane, box, TextField::kGutter + rich.marginLeft, TextField::kGutter, rich,
                       field.wrapWidth(), &ink, 1, watcher_ ? &lines : nullptr))
            tell(plane, field, Drawn::Kind::Text, rich.plain, box, &lines);
        return;
    }
    // Styled text keeps its colours; only the alpha of the colour transform applies.
    const double alpha = std::clamp(colour.alphaMultiplier + colour.alphaOffset / 255, 0.0, 1.0);
    if (text_.draw(cr, plane, box, TextField::kGutter + rich.marginLeft, TextField::kGutter, rich,
                   field.wrapWidth(), nullptr, alpha, watcher_ ? &lines : nullptr))
        tell(plane, field, Drawn::Kind::Text, rich.plain, box, &lines);
}

void DisplayListRenderer::drawBitmap(cairo_t* cr, const PlaneMap& plane, const Bitmap& bitmap,
                                     const ColorTransformValues& colour, const std::string& label) {
    const auto& data = bitmap.bitmapData();
    if (!data) return;
    Graphics placeholder;
    placeholder.beginFill(data->fillColor(), data->fillAlpha());
    placeholder.drawRect(0, 0, data->width(), data->height());
    drawGraphics(cr, plane, bitmap, placeholder, colour,
                 data->symbolName().empty() ? label : data->symbolName());
}

void DisplayListRenderer::drawLabel(cairo_t* cr, const PlaneMap& plane, const DisplayObject& object,
                                    const Rect& box, const std::string& label, const Tint& fill) {
    Tint ink = fill.contrasting();
    TextPainter::Corners lines{};
    if (text_.drawLabel(cr, plane, box, kLabelInset, label, kLabelSize, ink, kMinLabelSize * view_.scale,
                        Rect{view_.x, view_.y, view_.width, view_.height}, watcher_ ? &lines : nullptr))
        tell(plane, object, Drawn::Kind::Label, label, box, &lines);
}

void DisplayListRenderer::tell(const PlaneMap& plane, const DisplayObject& object, Drawn::Kind kind,
                               std::string_view text, const Rect& box, const TextPainter::Corners* lines,
                               double alpha) const {
    if (!watcher_) return;
    Drawn drawn{kind, &object, text, {}, {}, alpha};
    const double xs[4] = {box.x, box.right(), box.right(), box.x};
    const double ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
    for (int i = 0; i < 4; ++i) plane.map(xs[i], ys[i], drawn.box[i][0], drawn.box[i][1]);
    drawn.lines = lines ? *lines : drawn.box;
    watcher_(drawn);
}

}  // namespace platform
