#include "platform/render/DisplayListRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/display/Bitmap.h"
#include "platform/display/RenderWalk.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/PlaneMap.h"

namespace platform {

namespace {

constexpr int kEllipseSegments = 64;
constexpr double kOutlineDarkening = 0.6;
// Gap between a text field's box and its text, as the runtime keeps it.
constexpr double kTextGutter = 2;
constexpr double kLabelInset = 3;

// Adds the outline of a shape to the current path in canvas pixels; false when it cannot be drawn.
bool addShapePath(cairo_t* cr, const PlaneMap& plane, const FillShape& s) {
    if (!(s.width > 0 && s.height > 0)) return false;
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
        double cx = s.x + s.width / 2, cy = s.y + s.height / 2;
        for (int i = 0; ok && i < kEllipseSegments; ++i) {
            double t = 2 * std::numbers::pi * i / kEllipseSegments;
            ok = lineTo(cx + s.width / 2 * std::cos(t), cy + s.height / 2 * std::sin(t));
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
        drawGraphics(cr, plane, sprite->graphics(), colour, labelOf(object));
    } else if (auto shape = dynamic_cast<const Shape*>(&object)) {
        drawGraphics(cr, plane, shape->graphics(), colour, labelOf(object));
    } else if (auto field = dynamic_cast<const TextField*>(&object)) {
        drawText(cr, plane, *field, colour);
    } else if (auto bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(cr, plane, *bitmap, colour, labelOf(object));
    }
}

void DisplayListRenderer::drawGraphics(cairo_t* cr, const PlaneMap& plane, const Graphics& graphics,
                                       const ColorTransformValues& colour, const std::string& label) {
    if (graphics.empty()) return;
    const double outlineWidth = std::max(1.0, view_.scale);
    for (const FillShape& s : graphics.shapes()) {
        Tint fill = Tint::of(s.color, s.alpha, colour);
        if (fill.alpha <= 0) continue;
        cairo_new_path(cr);
        if (!addShapePath(cr, plane, s)) continue;
        cairo_set_source_rgba(cr, fill.red, fill.green, fill.blue, fill.alpha);
        cairo_fill_preserve(cr);
        Tint edge = fill.darker(kOutlineDarkening);
        cairo_set_source_rgba(cr, edge.red, edge.green, edge.blue, edge.alpha);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke(cr);
    }
    Rect box;
    if (labels_ && !label.empty() && graphics.bounds(box)) {
        const FillShape& first = graphics.shapes().front();
        drawLabel(cr, plane, box, label, Tint::of(first.color, first.alpha, colour));
    }
}

void DisplayListRenderer::drawText(cairo_t* cr, const PlaneMap& plane, const TextField& field,
                                   const ColorTransformValues& colour) {
    Tint ink = Tint::of(field.textColor(), 1, colour);
    if (ink.alpha <= 0) return;
    Rect box{0, 0, field.boxWidth(), field.boxHeight()};
    text_.draw(cr, plane, box, kTextGutter, field.text(), field.fontSize(),
               field.fontSize() * TextField::kLineHeightPerSize, ink, TextPainter::Face::Mono);
}

void DisplayListRenderer::drawBitmap(cairo_t* cr, const PlaneMap& plane, const Bitmap& bitmap,
                                     const ColorTransformValues& colour, const std::string& label) {
    const auto& data = bitmap.bitmapData();
    if (!data) return;
    Graphics placeholder;
    placeholder.beginFill(data->fillColor());
    placeholder.drawRect(0, 0, data->width(), data->height());
    drawGraphics(cr, plane, placeholder, colour, data->symbolName().empty() ? label : data->symbolName());
}

void DisplayListRenderer::drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box,
                                    const std::string& label, const Tint& fill) {
    // Too small to carry a readable label.
    if (box.width < 2 * kLabelInset + kLabelSize || box.height < 2 * kLabelInset + kLabelSize) return;
    Tint ink = fill.contrasting();
    text_.draw(cr, plane, box, kLabelInset, label, kLabelSize, kLabelSize * 1.2, ink,
               TextPainter::Face::Sans);
}

}  // namespace platform
