#pragma once
// Writes an image of premultiplied 0xAARRGGBB words (the canvas's layout) as an 8-bit RGBA PNG
// file, made for speed: the colours are un-premultiplied as the usual readers premultiply them
// again, so the picture reads back pixel for pixel as drawn; each row is stored as its difference
// to the one above, and compressed as runs, which suits flat placeholder art. Screenshots of
// scenario runs and tours are made by the hundred.

#include <cstdint>
#include <string>

namespace platform {

// False, with the reason, when the file cannot be written.
bool writePngFile(const std::string& path, const std::uint8_t* pixels, int width, int height, int stride,
                  std::string& error);

}  // namespace platform
