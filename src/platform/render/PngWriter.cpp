#include "platform/render/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {

const std::uint32_t* row(const PngPixels& p, int y) {
    return reinterpret_cast<const std::uint32_t*>(p.rows + static_cast<std::ptrdiff_t>(y) * p.stride);
}

bool allOpaque(const PngPixels& p) {
    for (int y = 0; y < p.height; ++y) {
        const std::uint32_t* words = row(p, y);
        std::uint32_t alpha = 0xFF000000u;
        for (int x = 0; x < p.width; ++x) alpha &= words[x];
        if (alpha != 0xFF000000u) return false;
    }
    return true;
}

std::uint8_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

void toRgb(const std::uint32_t* words, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t w = words[x];
        *out++ = static_cast<std::uint8_t>(w >> 16);
        *out++ = static_cast<std::uint8_t>(w >> 8);
        *out++ = static_cast<std::uint8_t>(w);
    }
}

void toRgba(const std::uint32_t* words, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x, out += 4) {
        const std::uint32_t w = words[x], a = w >> 24;
        if (a == 0xFF) {
            out[0] = static_cast<std::uint8_t>(w >> 16);
            out[1] = static_cast<std::uint8_t>(w >> 8);
            out[2] = static_cast<std::uint8_t>(w);
        } else if (a == 0) {
            out[0] = out[1] = out[2] = 0;
        } else {
            out[0] = unpremultiplied((w >> 16) & 0xFF, a);
            out[1] = unpremultiplied((w >> 8) & 0xFF, a);
            out[2] = unpremultiplied(w & 0xFF, a);
        }
        out[3] = static_cast<std::uint8_t>(a);
    }
}

struct ErrorText {
    char text[200] = {};
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof error->text, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The encoding itself, apart so that the jump back on an error skips no destructor.
bool encode(const PngPixels& p, std::FILE* file, std::uint8_t* rowBuffer, ErrorText& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const bool opaque = allOpaque(p);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Each row as its difference from the row above, and runs of equal bytes as the only matches:
    // placeholder pictures are flat fills, which this turns into long runs of zeros. Trying all
    // five row filters per row, or searching deflate's whole window, cost more than a picture takes
    // to draw; a one-colour stage still takes under 4 kB (the screenshot checks tell a blank one so).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y) {
        if (opaque)
            toRgb(row(p, y), p.width, rowBuffer);
        else
            toRgba(row(p, y), p.width, rowBuffer);
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePngFile(const PngPixels& pixels, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::vector<std::uint8_t> rowBuffer(static_cast<std::size_t>(pixels.width) * 4);
    ErrorText encodeError;
    const bool encoded = encode(pixels, file, rowBuffer.data(), encodeError);
    const bool closed = std::fclose(file) == 0;
    if (encoded && closed) return true;
    error = !encoded ? (encodeError.text[0] ? encodeError.text : "cannot encode") : std::strerror(errno);
    return false;
}

}  // namespace platform
