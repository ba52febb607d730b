#include "platform/render/TextPainter.h"

#include "platform/text/HtmlText.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"

namespace platform {

void TextPainter::releaseFontCaches() {
    TextFonts::release();
}

void TextPainter::draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
                       const RichText& text, double wrapWidth, const Tint* tint, double alpha) {
    if (text.plain.empty() || box.empty() || !plane.drawable() || !(alpha > 0)) return;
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
                return;
            }
            cairo_line_to(cr, dx, dy);
        }
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    cairo_matrix_t m;
    if (!plane.affineNear(box.x + box.width / 2, box.y + box.height / 2, m)) {
        cairo_restore(cr);
        return;
    }
    cairo_set_matrix(cr, &m);
    cairo_translate(cr, box.x + insetX, box.y + insetY);
    const TextLayout layout(TextFonts::drawContext(cr), text, wrapWidth);
    if (tint) {
        // One colour for the whole text: draw the glyph outlines in it.
        cairo_set_source_rgba(cr, tint->red, tint->green, tint->blue, tint->alpha * alpha);
        pango_cairo_layout_path(cr, layout.get());
        cairo_fill(cr);
    } else if (alpha >= 1) {
        pango_cairo_show_layout(cr, layout.get());
    } else {
        cairo_push_group(cr);
        pango_cairo_show_layout(cr, layout.get());
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void TextPainter::drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset,
                            std::string_view text, double size, const Tint& colour) {
    TextStyle style;
    style.family = TextFonts::kSans;
    style.size = size;
    const RichText rich = HtmlText::plain(text, style);
    draw(cr, plane, box, inset, inset, rich, 0, &colour, 1);
}

}  // namespace platform
