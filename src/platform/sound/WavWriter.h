#pragma once
// Writes the sound output to a WAV file (16-bit PCM, 44.1 kHz stereo) block by block. The header's
// sizes are written again at close(), so the file is complete after every close; a write that fails
// is traced once and ends the file's growth without stopping the run.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace platform {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or truncates) the file; false with one trace line when it cannot be written.
    bool open(const std::string& file);
    void append(const std::vector<std::int16_t>& interleaved);
    // Finishes the header; harmless when not open.
    void close();
    bool isOpen() const { return file_.is_open(); }
    // Sample frames written so far.
    std::uint64_t frames() const { return dataBytes_ / 4; }

private:
    void header();
    void fail();

    std::ofstream file_;
    std::string name_;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
};

}  // namespace platform
