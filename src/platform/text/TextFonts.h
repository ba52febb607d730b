#pragma once
// The fonts every text is laid out with, shared by measurement and drawing so that what a text
// field measures is what the renderer draws. One font map (fontconfig through Pango's Cairo
// back end) at 72 units per inch, so a font size is in stage units; glyph metrics are unhinted,
// so widths do not depend on the scale the text is drawn at. Needs no window.
//
// Only the two installed faces are used: a family the set-up does not install falls back to the
// sans face, so layouts are the same on every machine.
//
// The font map and the contexts live as long as the process: nothing frees them or the libraries'
// font caches at exit.

#include <pango/pangocairo.h>

#include <string>
#include <string_view>

namespace platform {

class TextFonts {
public:
    static constexpr const char* kSans = "DejaVu Sans";
    static constexpr const char* kMono = "Noto Sans Mono";

    // The context for measuring (identity transform).
    static PangoContext* measureContext();
    // A context for drawing on `cr`: its transform and the shared font options.
    static PangoContext* drawContext(cairo_t* cr);
    // The installed face for a requested family ("monospace" and the mono face's name give the
    // mono face; everything else the sans face).
    static const char* family(std::string_view requested);
};

}  // namespace platform
