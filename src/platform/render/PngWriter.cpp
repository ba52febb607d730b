#include "platform/render/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/render/StraightColour.h"

namespace platform {

namespace {

static_assert(std::endian::native == std::endian::little, "pixel words are read as bytes B, G, R, A");

// libdeflate's level 2 is its fastest on flat placeholder pictures: its level 1 matches worse and
// takes longer on long runs of zeros.
constexpr int kCompressionLevel = 2;
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kFilterUp = 2;
constexpr std::uint8_t kColourRgb = 2, kColourRgba = 6;
constexpr std::size_t kChunkFrame = 12;  // length, type, and the CRC after the data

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

// Subtracts the rows byte by byte, in a loop the compiler vectorises.
void subtractRows(const std::uint8_t* __restrict row, const std::uint8_t* __restrict above,
                  std::uint8_t* __restrict out, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
}

// Words in memory are B, G, R, A; a PNG pixel is R, G, B (and A).
void packRgb(const std::uint8_t* __restrict words, std::uint8_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x, words += 4, out += 3) {
        out[0] = words[2];
        out[1] = words[1];
        out[2] = words[0];
    }
}

void packRgba(const std::uint8_t* __restrict words, std::uint8_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x, words += 4, out += 4) {
        out[0] = words[2];
        out[1] = words[1];
        out[2] = words[0];
        out[3] = words[3];
    }
}

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

// Frames `length` bytes of data already at `at + 8` as a chunk of `type`; returns the chunk's end.
std::uint8_t* frameChunk(std::uint8_t* at, const char (&type)[5], std::size_t length) {
    putBigEndian(at, static_cast<std::uint32_t>(length));
    std::memcpy(at + 4, type, 4);
    putBigEndian(at + 8 + length, libdeflate_crc32(0, at + 4, length + 4));
    return at + kChunkFrame + length;
}

}  // namespace

PngWriter::~PngWriter() {
    if (compressor_) libdeflate_free_compressor(compressor_);
}

bool PngWriter::encode(const PngPixels& p, std::string& error) {
    if (!compressor_ && !(compressor_ = libdeflate_alloc_compressor(kCompressionLevel))) {
        error = "cannot make a compressor";
        return false;
    }
    // Each row is stored as its difference from the row above: flat placeholder fills become long
    // runs of zeros, which deflate takes fastest. A one-colour stage stays well under 4 kB, which
    // the screenshot checks use to tell a blank stage.
    const bool opaque = allOpaque(p);
    const std::size_t width = static_cast<std::size_t>(p.width);
    const std::size_t rowBytes = width * (opaque ? 3 : 4);
    const std::size_t filteredBytes = (rowBytes + 1) * static_cast<std::size_t>(p.height);
    if (filtered_.size() < filteredBytes) filtered_.resize(filteredBytes);
    difference_.resize(width * 4);
    above_.assign(width, 0);
    current_.resize(width);
    std::uint8_t* out = filtered_.data();
    for (int y = 0; y < p.height; ++y) {
        const std::uint32_t* words = row(p, y);
        *out++ = kFilterUp;
        if (opaque) {
            // Opaque words are their own colours: the row above is read where it is.
            const std::uint32_t* above = y > 0 ? row(p, y - 1) : above_.data();
            subtractRows(reinterpret_cast<const std::uint8_t*>(words),
                         reinterpret_cast<const std::uint8_t*>(above), difference_.data(), width * 4);
            packRgb(difference_.data(), out, p.width);
        } else {
            std::transform(words, words + width, current_.begin(), straightColour);
            subtractRows(reinterpret_cast<const std::uint8_t*>(current_.data()),
                         reinterpret_cast<const std::uint8_t*>(above_.data()), difference_.data(), width * 4);
            packRgba(difference_.data(), out, p.width);
            current_.swap(above_);
        }
        out += rowBytes;
    }

    constexpr std::size_t kHeaderLength = 13;
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, filteredBytes);
    // Grown, never shrunk: a smaller size would be filled again with zeros on the next picture.
    file_.resize(std::max(
        file_.size(), sizeof kSignature + kChunkFrame + kHeaderLength + kChunkFrame + bound + kChunkFrame));
    std::uint8_t* at = std::copy(std::begin(kSignature), std::end(kSignature), file_.data());
    std::uint8_t* header = at + 8;
    putBigEndian(header, static_cast<std::uint32_t>(p.width));
    putBigEndian(header + 4, static_cast<std::uint32_t>(p.height));
    header[8] = 8;  // bits per channel
    header[9] = opaque ? kColourRgb : kColourRgba;
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filtering, not interlaced
    at = frameChunk(at, "IHDR", kHeaderLength);
    const std::size_t packed =
        libdeflate_zlib_compress(compressor_, filtered_.data(), filteredBytes, at + 8, bound);
    if (packed == 0) {
        error = "cannot compress";
        return false;
    }
    at = frameChunk(at, "IDAT", packed);
    at = frameChunk(at, "IEND", 0);
    fileBytes_ = static_cast<std::size_t>(at - file_.data());
    return true;
}

bool PngWriter::write(const PngPixels& pixels, const std::string& path, std::string& error) {
    if (!encode(pixels, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(file_.data(), 1, fileBytes_, file) == fileBytes_;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : writeErrno);
    return false;
}

}  // namespace platform
