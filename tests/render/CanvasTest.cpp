/*
 * Tests Canvas, which wraps a cairo image surface and its drawing context. It covers reading
 * pixels back unpremultiplied, resizing, writing PNG files with its own writer, and replacing a
 * context stuck in an error state. Failed writes and recoveries each report one trace line, which
 * TraceCapture collects. The writer's files are compared byte for byte with cairo's own PNG output
 * after both are read back. The comparison runs on translucent and opaque pictures, at several
 * sizes, and on one canvas reused for picture after picture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/render/Canvas.h"

using namespace platform;

TEST(CanvasTest, DrawsAndReadsBackUnpremultipliedPixels) {
    Canvas canvas(4, 3);
    cairo_t* cr = canvas.context();
    // SOURCE replaces each pixel instead of blending over what is there, so every pixel becomes
    // exactly half-transparent red.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_paint(cr);
    // pixel() returns unpremultiplied ARGB: alpha 0.5 reads as 128 (give or take 1 for rounding),
    // and red stays 255 rather than the premultiplied 128.
    std::uint32_t p = canvas.pixel(3, 2);
    EXPECT_NEAR(p >> 24, 128, 1);
    EXPECT_EQ((p >> 16) & 0xFF, 255u);
    EXPECT_EQ(p & 0xFFFF, 0u);
}

TEST(CanvasTest, ResizeGivesAnImageOfTheNewSize) {
    Canvas canvas(4, 3);
    canvas.resize(10, 7);
    EXPECT_EQ(canvas.width(), 10);
    EXPECT_EQ(canvas.height(), 7);
    EXPECT_EQ(cairo_image_surface_get_width(canvas.surface()), 10);
    // The context is checked right after the resize; the test expects it to be usable with no
    // error.
    EXPECT_EQ(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
}

TEST(CanvasTest, WritesAPngThatReadsBackAtTheSameSize) {
    auto path = std::filesystem::temp_directory_path() / "quorvtolv_canvas_test.png";
    Canvas canvas(5, 4);
    // The canvas is never drawn on; only the size of the file as read back is checked.
    ASSERT_TRUE(canvas.writePng(path.string()));
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 5);
    EXPECT_EQ(cairo_image_surface_get_height(back), 4);
    cairo_surface_destroy(back);
    std::filesystem::remove(path);
}

TEST(CanvasTest, UnwritablePathReportsOneTraceLineAndFalse) {
    TraceCapture capture;
    Canvas canvas(2, 2);
    // A failed write returns false and emits exactly one trace line that names the path.
    EXPECT_FALSE(canvas.writePng("/nonexistent-folder/shot.png"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("screenshot not written: /nonexistent-folder/shot.png"));
}

TEST(CanvasTest, RecoverReplacesAContextInErrorState) {
    TraceCapture capture;
    Canvas canvas(2, 2);
    cairo_matrix_t singular;
    // An all-zero matrix is singular, so cairo puts the context into an error state. cairo
    // contexts stay in error once there, which is why recover() has to give a new one.
    cairo_matrix_init(&singular, 0, 0, 0, 0, 0, 0);
    cairo_set_matrix(canvas.context(), &singular);
    ASSERT_NE(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
    canvas.recover();
    EXPECT_EQ(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(capture.lines().size(), 1u);
}

namespace {

// Owns a surface read back from a file and destroys it on every way out of the comparison, early
// failures included.
struct Picture {
    cairo_surface_t* surface;
    explicit Picture(const std::filesystem::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Picture() { cairo_surface_destroy(surface); }
};

// Every alpha level over coloured gradients (opaque = false), or the same colours opaque.
void drawGradients(Canvas& canvas, bool opaque) {
    cairo_t* cr = canvas.context();
    // SOURCE makes each 1 x 1 fill set its pixel's alpha outright. Alpha is (x % 256) / 255, so a
    // canvas 300 wide covers all 256 levels.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y) {
            cairo_set_source_rgba(cr, (x * 7 % 256) / 255.0, (y * 4 % 256) / 255.0, ((x + y) % 256) / 255.0,
                                  opaque ? 1.0 : (x % 256) / 255.0);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
        }
}

// Writes the canvas with our writer and with the drawing library's own, and reads both back.
::testing::AssertionResult readsBackAsTheDrawingLibrarysOwn(const Canvas& canvas, bool opaque) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto ours = dir / "quorvtolv_canvas_ours.png", theirs = dir / "quorvtolv_canvas_theirs.png";
    if (!canvas.writePng(ours.string())) return ::testing::AssertionFailure() << "not written";
    if (cairo_surface_write_to_png(canvas.surface(), theirs.c_str()) != CAIRO_STATUS_SUCCESS)
        return ::testing::AssertionFailure() << "the drawing library did not write";
    Picture a(ours), b(theirs);
    // Both pictures are already held in memory by their surfaces, so removing the files here does
    // not affect the comparison.
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
    if (cairo_surface_status(a.surface) != CAIRO_STATUS_SUCCESS)
        return ::testing::AssertionFailure() << "does not read back";
    // From both writers, an opaque picture must read back as RGB24, with no alpha channel, and a
    // translucent one as ARGB32.
    const cairo_format_t kind = opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    if (cairo_image_surface_get_format(a.surface) != kind ||
        cairo_image_surface_get_format(b.surface) != kind)
        return ::testing::AssertionFailure() << "not the same kind of picture";
    const int stride = cairo_image_surface_get_stride(a.surface);
    if (cairo_image_surface_get_width(a.surface) != canvas.width() ||
        cairo_image_surface_get_height(a.surface) != canvas.height() ||
        stride != cairo_image_surface_get_stride(b.surface))
        return ::testing::AssertionFailure() << "not the same size";
    // Compares stride times height bytes, that is, every row in full, in both pictures.
    if (std::memcmp(cairo_image_surface_get_data(a.surface), cairo_image_surface_get_data(b.surface),
                    static_cast<std::size_t>(stride) * canvas.height()) != 0)
        return ::testing::AssertionFailure() << "pixels differ";
    return ::testing::AssertionSuccess();
}

}  // namespace

// The written file reads back exactly as the one the drawing library itself writes: the same
// pixels and the same kind of picture (with or without alpha).
TEST(CanvasTest, WrittenPicturesReadBackAsTheDrawingLibrarysOwn) {
    for (bool opaque : {false, true}) {
        Canvas canvas(300, 64);
        drawGradients(canvas, opaque);
        EXPECT_TRUE(readsBackAsTheDrawingLibrarysOwn(canvas, opaque)) << "opaque " << opaque;
        // Opaque pixels come back exactly as drawn.
        const auto file = std::filesystem::temp_directory_path() / "quorvtolv_canvas_ours.png";
        ASSERT_TRUE(canvas.writePng(file.string()));
        Picture back(file);
        std::filesystem::remove(file);
        // Compares the colour bytes of one pixel in row 0. In the translucent picture x = 255 has
        // alpha 255 / 255 = 1, so it is opaque there too and must come back exact.
        const int x = opaque ? 17 : 255;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(back.surface) + x * 4, canvas.pixels() + x * 4, 3),
                  0);
    }
}

// A canvas keeps its writer's buffers from one picture to the next: nothing of a picture of
// another size or kind may reach the next one.
TEST(CanvasTest, OneCanvasWritesPicturesOfEverySizeAndKindInTurn) {
    // Sizes and kinds take turns on one canvas, so rows or an alpha channel left over from the
    // previous picture would show up as a difference.
    const struct {
        int width, height;
        bool opaque;
    } pictures[] = {{300, 64, false}, {5, 4, true},    {300, 64, true},
                    {1, 1, false},    {257, 3, false}, {2, 9, true}};
    Canvas canvas(1, 1);
    for (const auto& p : pictures) {
        canvas.resize(p.width, p.height);
        drawGradients(canvas, p.opaque);
        EXPECT_TRUE(readsBackAsTheDrawingLibrarysOwn(canvas, p.opaque))
            << p.width << " x " << p.height << (p.opaque ? " opaque" : " translucent");
    }
}

// The screenshot checks tell a blank stage by its small file.
TEST(CanvasTest, AOneColourStageStaysSmall) {
    const auto file = std::filesystem::temp_directory_path() / "quorvtolv_canvas_blank.png";
    Canvas canvas(800, 480);
    cairo_set_source_rgb(canvas.context(), 0.2, 0.3, 0.4);
    cairo_paint(canvas.context());
    ASSERT_TRUE(canvas.writePng(file.string()));
    // One flat colour compresses well; staying under 4000 bytes at 800 x 480 is what tells a blank
    // stage apart from a drawn one.
    EXPECT_LT(std::filesystem::file_size(file), 4000u);
    std::filesystem::remove(file);
}

TEST(CanvasTest, AWriteThatFailsOnTheWayReportsOneTraceLineAndFalse) {
    // The file opens, but every write to it fails, so the failure comes partway through. A 400 x
    // 400 gradient gives enough data to reach a write, and the trace line adds a reason after the
    // path.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
    TraceCapture capture;
    Canvas canvas(400, 400);
    drawGradients(canvas, false);
    EXPECT_FALSE(canvas.writePng("/dev/full"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("screenshot not written: /dev/full: ")) << capture.lines()[0];
}
