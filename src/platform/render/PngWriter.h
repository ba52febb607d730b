#pragma once
// Writes premultiplied ARGB32 pixel rows (the Canvas layout) as an 8-bit PNG file that reads back
// as the same pixels: colours un-premultiplied, RGB when every pixel is opaque, else RGBA.
// Tuned for speed over size: screenshots are taken by the hundred in tests and tours.

#include <cstdint>
#include <string>

namespace platform {

struct PngPixels {
    const std::uint8_t* rows;
    int width;
    int height;
    int stride;  // bytes from one row to the next
};

// False, with the reason in `error`, when the file cannot be written.
bool writePngFile(const PngPixels& pixels, const std::string& path, std::string& error);

}  // namespace platform
