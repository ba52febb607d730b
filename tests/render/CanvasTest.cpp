#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/render/Canvas.h"

using namespace platform;

TEST(CanvasTest, DrawsAndReadsBackUnpremultipliedPixels) {
    Canvas canvas(4, 3);
    cairo_t* cr = canvas.context();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_paint(cr);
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
    EXPECT_EQ(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
}

TEST(CanvasTest, WritesAPngThatReadsBackAtTheSameSize) {
    auto path = std::filesystem::temp_directory_path() / "quorvtolv_canvas_test.png";
    Canvas canvas(5, 4);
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
    EXPECT_FALSE(canvas.writePng("/nonexistent-folder/shot.png"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("screenshot not written: /nonexistent-folder/shot.png"));
}

TEST(CanvasTest, RecoverReplacesAContextInErrorState) {
    TraceCapture capture;
    Canvas canvas(2, 2);
    cairo_matrix_t singular;
    cairo_matrix_init(&singular, 0, 0, 0, 0, 0, 0);
    cairo_set_matrix(canvas.context(), &singular);
    ASSERT_NE(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
    canvas.recover();
    EXPECT_EQ(cairo_status(canvas.context()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(capture.lines().size(), 1u);
}
