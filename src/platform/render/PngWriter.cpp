#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

namespace {

void putBigEndian(std::string& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out.append(bytes, 4);
}

void putChunk(std::string& out, const char (&type)[5], std::string_view data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(4 + data.size()))));
}

// One pixel as R, G, B, A with the colours un-premultiplied (rounded to nearest).
inline void unpremultiply(std::uint32_t word, std::uint8_t* out) {
    const std::uint32_t a = word >> 24;
    if (a == 255) {
        out[0] = static_cast<std::uint8_t>(word >> 16);
        out[1] = static_cast<std::uint8_t>(word >> 8);
        out[2] = static_cast<std::uint8_t>(word);
        out[3] = 255;
        return;
    }
    if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    auto channel = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
    out[0] = channel((word >> 16) & 0xFF);
    out[1] = channel((word >> 8) & 0xFF);
    out[2] = channel(word & 0xFF);
    out[3] = static_cast<std::uint8_t>(a);
}

// The rows as the file stores them: a filter byte, then each byte less the one above it.
std::vector<std::uint8_t> filteredRows(const std::uint8_t* pixels, int width, int height, int stride) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out((rowBytes + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> previous(rowBytes, 0), current(rowBytes);
    constexpr std::uint8_t kUp = 2;
    for (int y = 0; y < height; ++y) {
        const auto* words =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) unpremultiply(words[x], &current[static_cast<std::size_t>(x) * 4]);
        std::uint8_t* row = &out[(rowBytes + 1) * static_cast<std::size_t>(y)];
        row[0] = kUp;
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[1 + i] = static_cast<std::uint8_t>(current[i] - previous[i]);
        previous.swap(current);
    }
    return out;
}

bool compress(const std::vector<std::uint8_t>& raw, std::string& out, std::string& error) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        error = "compressor unavailable";
        return false;
    }
    out.resize(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) {
        error = "compression failed";
        return false;
    }
    return true;
}

}  // namespace

bool writePngFile(const std::string& path, const std::uint8_t* pixels, int width, int height, int stride,
                  std::string& error) {
    std::string compressed;
    if (!compress(filteredRows(pixels, width, height, stride), compressed, error)) return false;

    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", compressed);
    putChunk(file, "IEND", {});

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size() ||
        std::fclose(out.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace platform
