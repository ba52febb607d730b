/*
 * Writes the rendered canvas to the actual folder as NAME.png, then either copies it over the
 * expected PNG or loads the expected PNG and compares the two byte by byte. The result is a gtest
 * assertion whose failure message gives the count of bytes beyond tolerance, the largest
 * difference and the first failing pixel.
 */
#include "GoldenImage.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

namespace rendertest {

::testing::AssertionResult matchesGolden(const platform::Canvas& canvas, const std::string& name,
                                         int tolerance) {
    std::filesystem::create_directories(QUORVTOLV_RENDER_ACTUAL_DIR);
    std::string actualPath = std::string(QUORVTOLV_RENDER_ACTUAL_DIR) + "/" + name + ".png";
    std::string expectedPath = std::string(QUORVTOLV_RENDER_EXPECTED_DIR) + "/" + name + ".png";
    canvas.writePng(actualPath);
    // Only the first character is checked, so "1" or "10" both rewrite the expected image. The
    // actual image has already been written by then.
    if (const char* update = std::getenv("QUORVTOLV_UPDATE_GOLDEN"); update && *update == '1') {
        canvas.writePng(expectedPath);
        return ::testing::AssertionSuccess() << "rewrote " << expectedPath;
    }
    cairo_surface_t* expected = cairo_image_surface_create_from_png(expectedPath.c_str());
    // Release destroys the loaded surface on every return below, including the early ones for an
    // unreadable file or a size mismatch.
    struct Release {
        cairo_surface_t* s;
        ~Release() { cairo_surface_destroy(s); }
    } release{expected};
    if (cairo_surface_status(expected) != CAIRO_STATUS_SUCCESS)
        return ::testing::AssertionFailure() << "cannot read " << expectedPath;
    int w = cairo_image_surface_get_width(expected), h = cairo_image_surface_get_height(expected);
    if (w != canvas.width() || h != canvas.height())
        return ::testing::AssertionFailure()
               << "size " << canvas.width() << "x" << canvas.height() << ", expected " << w << "x" << h;
    // Both are premultiplied ARGB32 words; compare channel by channel.
    const unsigned char* e = cairo_image_surface_get_data(expected);
    const unsigned char* a = canvas.pixels();
    // Each row is addressed by its own side's stride, because row padding may differ between the
    // two surfaces. Only the first w * 4 bytes of each row are compared.
    int es = cairo_image_surface_get_stride(expected), as = canvas.stride();
    int bad = 0, worst = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            int d = std::abs(int(e[y * es + x]) - int(a[y * as + x]));
            if (d > worst) worst = d;
            // A difference equal to tolerance still passes. bad counts channel bytes, not pixels,
            // and the byte index is divided by 4 to get the pixel column: byte 13 is pixel 3.
            if (d > tolerance) {
                if (bad++ == 0) {
                    firstX = x / 4;
                    firstY = y;
                }
            }
        }
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name << ": " << bad << " channel values differ by more than " << tolerance << " (worst "
           << worst << ", first at " << firstX << "," << firstY << "); see " << actualPath;
}

}  // namespace rendertest
