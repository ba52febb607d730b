#pragma once
// Writes premultiplied ARGB32 pixel rows (the Canvas layout) as an 8-bit PNG file that reads back
// as the same pixels: colours un-premultiplied, RGB when every pixel is opaque, else RGBA.
// Tuned for speed over size: screenshots are taken by the hundred in tests and tours. A writer
// keeps its buffers and its compressor from one picture to the next, so a series of screenshots
// allocates nothing after the first.

#include <cstdint>
#include <string>
#include <vector>

struct libdeflate_compressor;

namespace platform {

struct PngPixels {
    const std::uint8_t* rows;
    int width;
    int height;
    int stride;  // bytes from one row to the next
};

class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // False, with the reason in `error`, when the file cannot be written.
    bool write(const PngPixels& pixels, const std::string& path, std::string& error);

private:
    // The whole file in memory: false when the compressor cannot be made.
    bool encode(const PngPixels& pixels, std::string& error);

    libdeflate_compressor* compressor_ = nullptr;
    std::vector<std::uint8_t> filtered_;          // each row: its filter byte, then its bytes
    std::vector<std::uint8_t> difference_;        // one row's words minus the row above, byte by byte
    std::vector<std::uint32_t> above_, current_;  // un-premultiplied rows of a translucent picture
    std::vector<std::uint8_t> file_;              // the file as written; its first `fileBytes_` bytes
    std::size_t fileBytes_ = 0;
};

}  // namespace platform
