#pragma once
// Draws laid-out text into a box of a display object's plane with Pango: the same layout a text
// field measures (TextFonts, TextLayout), placed `inset` units inside the box and clipped to it.
// On a tilted plane the text uses the affine map closest to the perspective at the box's centre.

#include <cairo.h>

#include <string_view>

#include "platform/geom/Rectangle.h"
#include "platform/render/PlaneMap.h"
#include "platform/render/Tint.h"
#include "platform/text/RichText.h"

namespace platform {

class TextPainter {
public:
    // `alpha` multiplies the text's own colours (their colour transform is applied by the caller
    // through `tint` when given: the colours of the markup are then replaced by it).
    void draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
              const RichText& text, double wrapWidth, const Tint* tint, double alpha);
    // A one-line placeholder label in the sans face.
    void drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset, std::string_view text,
                   double size, const Tint& colour);

    // Frees the font caches; call once at exit (see TextFonts::release).
    static void releaseFontCaches();
};

}  // namespace platform
