#pragma once
// Draws laid-out text into a box of a display object's plane with Pango: the same layout a text
// field measures (TextFonts, TextLayout), placed `inset` units inside the box and clipped to it.
// On a tilted plane the text uses the affine map closest to the perspective at the box's centre.

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/geom/Rectangle.h"
#include "platform/render/PlaneMap.h"
#include "platform/render/Tint.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace platform {

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(TextPainter&&) noexcept = default;
    TextPainter& operator=(TextPainter&&) noexcept = default;

    // `alpha` multiplies the text's own colours (their colour transform is applied by the caller
    // through `tint` when given: the colours of the markup are then replaced by it).
    void draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
              const RichText& text, double wrapWidth, const Tint* tint, double alpha);
    // A one-line placeholder label in the sans face.
    void drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset, std::string_view text,
                   double size, const Tint& colour);

private:
    // More distinct labels than a game shows: past it the kept layouts are dropped.
    static constexpr std::size_t kMaxLabels = 1024;

    // Saves the context, clips it to the box and moves it to the box's inset corner; false, with
    // nothing saved, when the box cannot be drawn.
    static bool enterBox(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY);
    static void show(cairo_t* cr, PangoLayout* layout, const Tint* tint, double alpha);

    // Placeholder labels repeat from frame to frame, so each one's layout is made once, keyed by
    // its size (its bytes) and text.
    std::unordered_map<std::string, std::unique_ptr<TextLayout>> labels_;
    std::string labelKey_;
};

}  // namespace platform
