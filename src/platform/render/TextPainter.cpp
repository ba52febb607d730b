#include "platform/render/TextPainter.h"

#include <fontconfig/fontconfig.h>

namespace platform {

TextPainter::TextPainter()
    : sans_(cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)),
      mono_(cairo_toy_font_face_create("Noto Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)) {
}

TextPainter::~TextPainter() {
    cairo_font_face_destroy(sans_);
    cairo_font_face_destroy(mono_);
}

void TextPainter::releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

std::string TextPainter::validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && len > 1) {
            // Overlong forms, surrogates and code points past U+10FFFF are not well-formed.
            std::uint32_t cp = c & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            static constexpr std::uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMinimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok && c != 0) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

void TextPainter::draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset,
                       std::string_view text, double size, double lineHeight, const Tint& colour, Face face) {
    if (text.empty() || box.empty() || !(size > 0) || !plane.drawable()) return;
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
    cairo_set_font_face(cr, face == Face::Mono ? mono_ : sans_);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);

    std::string all = validUtf8(text);
    double top = box.y + inset;
    std::size_t start = 0;
    while (start <= all.size() && top < box.bottom()) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        if (!line.empty()) {
            cairo_move_to(cr, box.x + inset, top + extents.ascent);
            cairo_show_text(cr, line.c_str());
        }
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
        start = end + 1;
        top += lineHeight;
    }
    cairo_restore(cr);
}

}  // namespace platform
