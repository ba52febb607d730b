/*
 * Wraps a Pango layout built from a RichText's markup, giving its logical size and hit tests in
 * stage units by dividing Pango units by PANGO_SCALE.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/HtmlText.h"

namespace platform {

TextLayout::TextLayout(PangoContext* context, const RichText& text, double wrapWidth)
    : layout_(pango_layout_new(context)) {
    pango_layout_set_markup(layout_, text.markup.c_str(), static_cast<int>(text.markup.size()));
    // At 0 or below no width is set, so lines break only at newlines; otherwise 100 units become
    // 102400 Pango units and over-long words break between characters.
    if (wrapWidth > 0) {
        pango_layout_set_width(layout_, static_cast<int>(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
}

TextLayout::~TextLayout() {
    g_object_unref(layout_);
}

double TextLayout::width() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

double TextLayout::height() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(layout_);
}

int TextLayout::indexAt(double x, double y) const {
    int index = 0, trailing = 0;
    // Pango reports false for points outside the text, mapped here to -1.
    if (!pango_layout_xy_to_index(layout_, static_cast<int>(x * PANGO_SCALE),
                                  static_cast<int>(y * PANGO_SCALE), &index, &trailing))
        return -1;
    return index;
}

}  // namespace platform
