#pragma once
// The one format of the sound output: 44.1 kHz, two interleaved channels of 16-bit samples. At 60
// frames per second a frame is exactly 735 sample frames long.

#include <cmath>
#include <cstdint>

namespace platform::audio {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kSamplesPerFrame = kSampleRate / 60;
constexpr double kSamplesPerMs = kSampleRate / 1000.0;

// The sample frame at a clock time (ms); exact for the virtual clock's frame times.
inline std::int64_t sampleAt(double ms) {
    return std::llround(ms * kSamplesPerMs);
}

}  // namespace platform::audio
