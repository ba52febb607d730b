#pragma once
// Draws lines of text into a box of a display object's plane: text fields in a monospaced face
// (its advance of 0.6 em matches how text fields measure text) and placeholder labels in a sans
// face. Lines end at "\n", "\r" or "\r\n"; text is clipped to the box; bytes that are not UTF-8
// are drawn as "?" (Cairo refuses such text).

#include <cairo.h>

#include <string>
#include <string_view>

#include "platform/geom/Rectangle.h"
#include "platform/render/PlaneMap.h"
#include "platform/render/Tint.h"

namespace platform {

class TextPainter {
public:
    enum class Face { Sans, Mono };

    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // `inset` is the gap kept inside the box on every side, in local units.
    void draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset, std::string_view text,
              double size, double lineHeight, const Tint& colour, Face face);

    // Frees the font caches of Cairo and fontconfig. Call once at exit, after every Cairo object is
    // gone: the leak checker of the test build otherwise reports them.
    static void releaseFontCaches();

    // The text with every byte that is not part of well-formed UTF-8 replaced by "?".
    static std::string validUtf8(std::string_view text);

private:
    cairo_font_face_t* sans_;
    cairo_font_face_t* mono_;
};

}  // namespace platform
