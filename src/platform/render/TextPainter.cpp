#include "platform/render/TextPainter.h"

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

void TextPainter::draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
                       const RichText& text, double wrapWidth, const Tint* tint, double alpha) {
    if (text.plain.empty() || !(alpha > 0) || !enterBox(cr, plane, box, insetX, insetY)) return;
    const TextLayout layout(TextFonts::drawContext(cr), text, wrapWidth);
    if (tint) dropColours(layout.get());
    show(cr, layout.get(), tint, alpha);
    cairo_restore(cr);
}

void TextPainter::drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset,
                            std::string_view text, double size, const Tint& colour) {
    if (text.empty() || !enterBox(cr, plane, box, inset, inset)) return;
    // Kept layouts are made on the measuring context, whose transform never changes: glyph metrics
    // are unhinted, so a layout is the same at every scale, and its glyphs are drawn at the scale of
    // `cr`. On the drawing context, which takes the transform of each box, Pango would lay every
    // kept label out again whenever the label before it was tilted otherwise.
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
    show(cr, found->second->get(), &colour, 1);
    cairo_restore(cr);
}

}  // namespace platform
