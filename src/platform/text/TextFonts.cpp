#include "platform/text/TextFonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace platform {

namespace {

struct FontState {
    PangoFontMap* map = nullptr;
    PangoContext* measure = nullptr;
    PangoContext* draw = nullptr;
};

FontState& fonts() {
    static FontState s;
    return s;
}

void applyOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

// Whatever a process laid out is freed at its exit, unless it was released before: the leak
// checker of the test build reports the font caches otherwise.
void releaseAtExit() {
    const FontState& s = fonts();
    if (s.map || s.measure || s.draw) TextFonts::release();
}

PangoFontMap* fontMap() {
    FontState& s = fonts();
    if (!s.map) {
        static const bool registered = std::atexit(releaseAtExit) == 0;
        (void)registered;
        s.map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(s.map), 72);
    }
    return s.map;
}

}  // namespace

PangoContext* TextFonts::measureContext() {
    FontState& s = fonts();
    if (!s.measure) {
        s.measure = pango_font_map_create_context(fontMap());
        applyOptions(s.measure);
    }
    return s.measure;
}

PangoContext* TextFonts::drawContext(cairo_t* cr) {
    FontState& s = fonts();
    if (!s.draw) {
        s.draw = pango_font_map_create_context(fontMap());
        applyOptions(s.draw);
    }
    pango_cairo_update_context(cr, s.draw);
    return s.draw;
}

const char* TextFonts::family(std::string_view requested) {
    if (requested == kMono || requested == "monospace" || requested == "_typewriter") return kMono;
    return kSans;
}

void TextFonts::release() {
    FontState& s = fonts();
    if (s.draw) g_object_unref(s.draw);
    if (s.measure) g_object_unref(s.measure);
    if (s.map) g_object_unref(s.map);
    s = {};
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace platform
