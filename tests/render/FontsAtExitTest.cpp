#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/HtmlText.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"

using namespace platform;

namespace {

// What a program may still hold when it ends: a measured text, and a text drawn on a surface it
// keeps (kept through statics, so the leak checker sees them in use, not lost).
void layOutAndKeep() {
    TextStyle style;
    style.family = TextFonts::kSans;
    style.size = 14;
    static auto* measured = new TextLayout(TextFonts::measureContext(), HtmlText::plain("measured", style));
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 32);
    static cairo_t* cr = cairo_create(surface);
    static auto* drawn = new TextLayout(TextFonts::drawContext(cr), HtmlText::plain("drawn", style));
    pango_cairo_show_layout(cr, drawn->get());
    EXPECT_GT(measured->width(), 0);
}

}  // namespace

// Nothing at exit frees the fonts under a text still in use, so a program ending with one ends
// normally (the libraries' resets of their static data abort when a font is still held).
TEST(FontsAtExitTest, ProgramEndingWithTextInUseExitsNormally) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            layOutAndKeep();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
