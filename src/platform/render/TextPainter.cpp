#include "platform/render/TextPainter.h"

#include <cmath>

#include "platform/text/HtmlText.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"

namespace platform {

namespace {

gboolean isColour(PangoAttribute* attribute, gpointer) {
    const PangoAttrType type = attribute->klass->type;
    return type == PANGO_ATTR_FOREGROUND || type == PANGO_ATTR_FOREGROUND_ALPHA;
}

// Without colours of its own, a layout is drawn in the context's source colour.
void dropColours(PangoLayout* layout) {
    PangoAttrList* attributes = pango_layout_get_attributes(layout);
    if (!attributes) return;
    PangoAttrList* kept = pango_attr_list_copy(attributes);
    if (PangoAttrList* dropped = pango_attr_list_filter(kept, isColour, nullptr))
        pango_attr_list_unref(dropped);
    pango_layout_set_attributes(layout, kept);
    pango_attr_list_unref(kept);
}

}  // namespace

TextPainter::TextPainter() = default;
TextPainter::~TextPainter() = default;

bool TextPainter::enterBox(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX,
                           double insetY) {
    if (box.empty() || !plane.drawable()) return false;
    cairo_save(cr);
    // Clip to the box as it lands on the canvas.
    if (plane.flat()) {
        cairo_set_matrix(cr, &plane.matrix());
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    } else {
        const double xs[4] = {box.x, box.right(), box.right(), box.x};
        const double ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
        for (int i = 0; i < 4; ++i) {
            double dx = 0, dy = 0;
            if (!plane.map(xs[i], ys[i], dx, dy)) {
                cairo_restore(cr);
                return false;
            }
            cairo_line_to(cr, dx, dy);
        }
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    cairo_matrix_t m;
    if (!plane.affineNear(box.x + box.width / 2, box.y + box.height / 2, m)) {
        cairo_restore(cr);
        return false;
    }
    cairo_set_matrix(cr, &m);
    cairo_translate(cr, box.x + insetX, box.y + insetY);
    return true;
}

void TextPainter::show(cairo_t* cr, PangoLayout* layout, const Tint* tint, double alpha) {
    // Glyphs are drawn from the font's glyph cache: filling their outlines afresh on every frame
    // cost a room view two thirds of its drawing time.
    if (tint) {
        // One colour for the whole text (the layout has none of its own).
        cairo_set_source_rgba(cr, tint->red, tint->green, tint->blue, tint->alpha * alpha);
        pango_cairo_show_layout(cr, layout);
    } else if (alpha >= 1) {
        pango_cairo_show_layout(cr, layout);
    } else {
        cairo_push_group(cr);
        pango_cairo_show_layout(cr, layout);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

bool TextPainter::draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
                       const RichText& text, double wrapWidth, const Tint* tint, double alpha,
                       Corners* placed) {
    if (text.plain.empty() || !(alpha > 0) || !enterBox(cr, plane, box, insetX, insetY)) return false;
    const TextLayout layout(TextFonts::drawContext(cr), text, wrapWidth);
    if (tint) dropColours(layout.get());
    show(cr, layout.get(), tint, alpha);
    if (placed) *placed = cornersOf(cr, layout.get());
    cairo_restore(cr);
    return true;
}

TextPainter::Corners TextPainter::cornersOf(cairo_t* cr, PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double x = static_cast<double>(logical.x) / PANGO_SCALE,
                 y = static_cast<double>(logical.y) / PANGO_SCALE;
    const double w = static_cast<double>(logical.width) / PANGO_SCALE,
                 h = static_cast<double>(logical.height) / PANGO_SCALE;
    Corners corners = {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    for (auto& [cx, cy] : corners) cairo_user_to_device(cr, &cx, &cy);
    return corners;
}

PangoLayout* TextPainter::labelLayout(std::string_view text, double size) {
    // Kept layouts are made on the measuring context, whose transform never changes: glyph metrics
    // are unhinted, so a layout is the same at every scale, and its glyphs are drawn at the scale of
    // the drawing context. On the drawing context, which takes the transform of each box, Pango
    // would lay every kept label out again whenever the label before it was tilted otherwise.
    PangoContext* context = TextFonts::measureContext();
    // The key is made in a buffer kept for it: a lookup on every frame allocates nothing.
    labelKey_.assign(reinterpret_cast<const char*>(&size), sizeof size).append(text);
    auto found = labels_.find(labelKey_);
    if (found == labels_.end()) {
        if (labels_.size() >= kMaxLabels) labels_.clear();
        TextStyle style;
        style.family = TextFonts::kSans;
        style.size = size;
        auto layout = std::make_unique<TextLayout>(context, HtmlText::plain(text, style));
        dropColours(layout->get());
        found = labels_.emplace(labelKey_, std::move(layout)).first;
    }
    return found->second->get();
}

bool TextPainter::drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset,
                            std::string_view text, double size, const Tint& colour, double minHeight,
                            const Rect& area, Corners* placed) {
    if (text.empty() || !enterBox(cr, plane, box, 0, 0)) return false;
    // The label reads along the box's edge that runs most nearly rightwards on the canvas, its
    // letters standing along the edge that runs most nearly downwards: on a plane mirrored or
    // turned it is turned and mirrored back, into the corner that shows top left.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    auto canvasX = [&](const double* v) { return m.xx * v[0] + m.xy * v[1]; };
    auto canvasY = [&](const double* v) { return m.yx * v[0] + m.yy * v[1]; };
    const double* along = steps[0];
    for (const auto& v : steps)
        if (canvasX(v) > canvasX(along)) along = v;
    const double* down = along[0] != 0 ? steps[2] : steps[0];
    const double* up = along[0] != 0 ? steps[3] : steps[1];
    if (canvasY(up) > canvasY(down)) down = up;
    const double roomX = box.width - 2 * inset, roomY = box.height - 2 * inset;
    const double roomAlong = along[0] != 0 ? roomX : roomY, roomDown = along[0] != 0 ? roomY : roomX;
    PangoLayout* layout = labelLayout(text, size);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    const double height = static_cast<double>(logical.height) / PANGO_SCALE;
    // A label cut off at the box's edge reads as another word.
    if (width > roomAlong || height > roomDown) {
        cairo_restore(cr);
        return false;
    }
    // The corner the label starts from: on each axis the inset edge the label moves away from.
    const double startX = along[0] + down[0] >= 0 ? inset : box.width - inset;
    const double startY = along[1] + down[1] >= 0 ? inset : box.height - inset;
    if (!plane.flat()) {
        // In perspective, the affine map that follows the plane best where the label lies.
        const double midX = box.x + startX + (along[0] * width + down[0] * height) / 2;
        const double midY = box.y + startY + (along[1] * width + down[1] * height) / 2;
        cairo_matrix_t near;
        if (!plane.affineNear(midX, midY, near)) {
            cairo_restore(cr);
            return false;
        }
        cairo_set_matrix(cr, &near);
        cairo_translate(cr, box.x, box.y);
    }
    cairo_translate(cr, startX, startY);
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, along[0], along[1], down[0], down[1], 0, 0);
    cairo_transform(cr, &turn);
    double upX = 0, upY = size;
    cairo_user_to_device_distance(cr, &upX, &upY);
    const Corners corners = cornersOf(cr, layout);
    const bool legible = std::hypot(upX, upY) >= minHeight && inside(corners, plane, box, area);
    if (legible) {
        show(cr, layout, &colour, 1);
        if (placed) *placed = corners;
    }
    cairo_restore(cr);
    return legible;
}

bool TextPainter::inside(const Corners& corners, const PlaneMap& plane, const Rect& box, const Rect& area) {
    constexpr double kSlack = 0.5;  // canvas pixels
    double quad[4][2];
    const double xs[4] = {box.x, box.right(), box.right(), box.x};
    const double ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
    for (int i = 0; i < 4; ++i)
        if (!plane.map(xs[i], ys[i], quad[i][0], quad[i][1])) return false;
    // The box's outline turns one way all round (it is convex); a corner inside it lies on the
    // same side of every edge.
    double turn = 0;
    for (int i = 0; i < 4; ++i) {
        const double* a = quad[i];
        const double* b = quad[(i + 1) % 4];
        const double* c = quad[(i + 2) % 4];
        turn += (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
    }
    const double side = turn < 0 ? -1 : 1;
    for (const auto& [x, y] : corners) {
        if (x < area.x - kSlack || y < area.y - kSlack || x > area.right() + kSlack ||
            y > area.bottom() + kSlack)
            return false;
        for (int i = 0; i < 4; ++i) {
            const double* a = quad[i];
            const double* b = quad[(i + 1) % 4];
            const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
            const double cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
            if (length > 0 && side * cross / length < -kSlack) return false;
        }
    }
    return true;
}

}  // namespace platform
