/*
 * Owns a Cairo image surface and its drawing context as a pair: create() makes both, destroy()
 * frees and nulls both, and resize() replaces them.
 */
#include "platform/render/Canvas.h"

#include <cassert>

#include "platform/core/Trace.h"
#include "platform/render/StraightColour.h"

namespace platform {

Canvas::Canvas(int width, int height) {
    create(width, height);
}

Canvas::~Canvas() {
    destroy();
}

void Canvas::create(int width, int height) {
    assert(width > 0 && height > 0);
    width_ = width;
    height_ = height;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
}

void Canvas::destroy() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    // Nulling keeps a second destroy() harmless.
    cr_ = nullptr;
    surface_ = nullptr;
}

void Canvas::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    destroy();
    create(width, height);
}

void Canvas::recover() {
    cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_SUCCESS) return;
    trace(std::string("drawing context reset after error: ") + cairo_status_to_string(status));
    cairo_destroy(cr_);
    // The new context draws on the same surface, so pixels already drawn stay.
    cr_ = cairo_create(surface_);
}

const std::uint8_t* Canvas::pixels() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

std::uint32_t Canvas::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // Row y starts at y * stride bytes, which may exceed width * 4; each pixel is one 32-bit word,
    // turned into straight colour by straightColour.
    return straightColour(*reinterpret_cast<const std::uint32_t*>(pixels() + y * stride() + x * 4));
}

bool Canvas::writePng(const std::string& path) const {
    std::string error;
    // pixels() flushes first, so the file holds all drawing done so far.
    if (!png_.write({pixels(), width_, height_, stride()}, path, error)) {
        trace("screenshot not written: " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace platform
