#include "platform/text/TextFonts.h"

// The leak checker of the sanitizer build asks these, in every program that lays out text. The
// fonts are kept to the process's end, and fontconfig links the font patterns it keeps by offsets
// the checker cannot follow, so it would report them at exit: fontconfig's allocations are not
// checked (the program's own still are), and the count of what was skipped is not printed.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVTOLV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVTOLV_LEAK_CHECKED 1
#endif
#endif
#ifdef QUORVTOLV_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace platform {

namespace {

// Made on first use and kept until the process ends, which frees them: freeing them sooner is
// safe only when no layout, scaled font or thread of the libraries still uses them, which nothing
// at exit can know (the libraries' resets of their static data abort when something is alive).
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

PangoFontMap* fontMap() {
    FontState& s = fonts();
    if (!s.map) {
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

}  // namespace platform
