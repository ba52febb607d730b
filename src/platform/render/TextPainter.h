#pragma once
// Draws laid-out text into a box of a display object's plane with Pango: the same layout a text
// field measures (TextFonts, TextLayout), placed `inset` units inside the box and clipped to it.
// On a tilted plane the text uses the affine map closest to the perspective at the box's centre.

#include <cairo.h>

#include <array>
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
    // Where a text landed on the canvas: the corners of its laid-out lines in the order the text
    // reads them (top-left, top-right, bottom-right, bottom-left), in canvas pixels.
    using Corners = std::array<std::array<double, 2>, 4>;

    TextPainter();
    ~TextPainter();
    TextPainter(TextPainter&&) noexcept = default;
    TextPainter& operator=(TextPainter&&) noexcept = default;

    // `alpha` multiplies the text's own colours (their colour transform is applied by the caller
    // through `tint` when given: the colours of the markup are then replaced by it). True when
    // drawn; `placed` then takes where its lines landed.
    bool draw(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY,
              const RichText& text, double wrapWidth, const Tint* tint, double alpha,
              Corners* placed = nullptr);
    // A one-line placeholder label in the sans face, in the corner of the box that shows top left on
    // the canvas, reading left to right there even on a mirrored or turned plane. A label is a name
    // to read or nothing: it is drawn only whole inside the box and inside `area` of the canvas,
    // with letters at least `minHeight` canvas pixels tall. True when drawn; `placed` then takes
    // where it landed.
    bool drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, double inset, std::string_view text,
                   double size, const Tint& colour, double minHeight, const Rect& area,
                   Corners* placed = nullptr);

private:
    // More distinct labels than a game shows: past it the kept layouts are dropped.
    static constexpr std::size_t kMaxLabels = 1024;

    // Saves the context, clips it to the box and moves it to the box's inset corner; false, with
    // nothing saved, when the box cannot be drawn.
    static bool enterBox(cairo_t* cr, const PlaneMap& plane, const Rect& box, double insetX, double insetY);
    static void show(cairo_t* cr, PangoLayout* layout, const Tint* tint, double alpha);
    // The kept layout of a label.
    PangoLayout* labelLayout(std::string_view text, double size);
    // The corners of a layout's lines under the context's current transform, on the canvas.
    static Corners cornersOf(cairo_t* cr, PangoLayout* layout);
    // Every corner lies inside the box as it lands on the canvas, and inside `area`.
    static bool inside(const Corners& corners, const PlaneMap& plane, const Rect& box, const Rect& area);

    // Placeholder labels repeat from frame to frame, so each one's layout is made once, keyed by
    // its size (its bytes) and text.
    std::unordered_map<std::string, std::unique_ptr<TextLayout>> labels_;
    std::string labelKey_;
};

}  // namespace platform
