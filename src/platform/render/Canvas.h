#pragma once
// An image the renderer draws into: a Cairo ARGB32 surface (premultiplied, native-endian 0xAARRGGBB
// words, the layout SDL calls ARGB8888) with its drawing context. Writes PNG files.

#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/render/PngWriter.h"

namespace platform {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Replaces the image by a new one of this size (contents undefined) when the size differs.
    void resize(int width, int height);

    cairo_t* context() const { return cr_; }
    // A drawing context that went into an error state stays there; this replaces it by a fresh one
    // (one trace line) so one bad frame does not blank every later one.
    void recover();
    cairo_surface_t* surface() const { return surface_; }

    // Pixel rows after drawing (flushes pending drawing first).
    const std::uint8_t* pixels() const;
    int stride() const { return cairo_image_surface_get_stride(surface_); }
    // The pixel at (x, y) as 0xAARRGGBB, un-premultiplied.
    std::uint32_t pixel(int x, int y) const;

    // Writes the image as PNG; on failure one trace line and false.
    bool writePng(const std::string& path) const;

private:
    void create(int width, int height);
    void destroy();

    int width_ = 0, height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    mutable PngWriter png_;  // keeps its buffers between pictures
};

}  // namespace platform
