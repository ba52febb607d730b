/*
 * open() truncates the file and writes a header with a data size of zero, append() adds the
 * samples and counts their bytes, and close() writes the header again with the final sizes. After
 * a failed write, or once the size limit would be passed, failed_ blocks any further appends.
 */
#include "platform/sound/WavWriter.h"

#include "platform/core/Trace.h"
#include "platform/sound/AudioFormat.h"

namespace platform {

namespace {
// The data chunk's size field holds 32 bits; the file stops growing before it would overflow.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

// Writes the low byte first, since WAV is little-endian.
void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
}  // namespace

bool WavWriter::open(const std::string& file) {
    close();
    name_ = file;
    dataBytes_ = 0;
    failed_ = false;
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) {
        trace("sound output: cannot write " + file);
        return false;
    }
    header();
    return true;
}

void WavWriter::header() {
    // The cast keeps every bit, because append() never lets dataBytes_ pass kMaxDataBytes.
    const auto data = static_cast<std::uint32_t>(dataBytes_);
    std::string h = "RIFF";
    // The 36 covers "WAVE", the 24-byte fmt chunk and the data chunk's 8-byte header.
    put32(h, 36 + data);
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1);  // integer PCM
    put16(h, audio::kOutputChannels);
    put32(h, audio::kSampleRate);
    put32(h, audio::kSampleRate * audio::kOutputChannels * 2);
    put16(h, audio::kOutputChannels * 2);
    put16(h, 16);
    h += "data";
    put32(h, data);
    file_.seekp(0);
    file_.write(h.data(), static_cast<std::streamsize>(h.size()));
    // Moves back to the end so that later appends follow the existing data.
    file_.seekp(0, std::ios::end);
}

void WavWriter::append(const std::vector<std::int16_t>& interleaved) {
    if (!file_.is_open() || failed_ || interleaved.empty()) return;
    const std::uint64_t bytes = interleaved.size() * 2;
    if (dataBytes_ + bytes > kMaxDataBytes) {
        trace("sound output: " + name_ + " is full; later sound is not written");
        failed_ = true;
        return;
    }
    std::string out;
    out.reserve(bytes);
    // Casting to unsigned writes the sample's two's-complement bits unchanged.
    for (std::int16_t s : interleaved) put16(out, static_cast<std::uint16_t>(s));
    file_.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file_) return fail();
    // Bytes are counted only after a good write, so the header never claims data that was not
    // written.
    dataBytes_ += bytes;
}

void WavWriter::fail() {
    trace("sound output: writing " + name_ + " failed; later sound is not written");
    failed_ = true;
}

void WavWriter::close() {
    if (!file_.is_open()) return;
    // After the size limit the stream is still good and gets its header; after a failed write it
    // does not.
    if (!failed_ || file_) header();
    file_.close();
    if (file_.fail() && !failed_) trace("sound output: writing " + name_ + " failed");
}

}  // namespace platform
