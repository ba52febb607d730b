#pragma once
// The sound waiting for the audio device: the game's thread queues it after each frame, the
// device's thread reads it in its callback. The device reads silence only when the buffer has run
// dry; every such stretch is kept (where in the device's output, how long, and how many reads after
// the game last queued sound) for the game's thread to report, so a gap heard can be told from the
// frames stalling. The owner serialises the two sides (SDL's device lock); the callback side neither
// allocates nor blocks.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

class DeviceBuffer {
public:
    // A stretch of the device's output that the buffer could not fill.
    struct DryRun {
        std::int64_t at;      // sample frames into the device's output
        std::int64_t length;  // sample frames of silence
        int readsAfterQueue;  // its first read was the n-th since the game last queued sound
    };

    DeviceBuffer();
    ~DeviceBuffer();
    DeviceBuffer(const DeviceBuffer&) = delete;
    DeviceBuffer& operator=(const DeviceBuffer&) = delete;

    // The game's side: the sample frames not read yet, and the sound of one frame (interleaved
    // stereo; empty is allowed and still counts as the frame's turn).
    std::int64_t queued() const;
    void queue(const std::vector<std::int16_t>& samples);
    // The dry runs since the last call (oldest first), and how many did not fit the list.
    std::vector<DryRun> takeDryRuns();
    std::int64_t unlistedDryRuns() const { return unlisted_; }
    // Where the first sound that was not silence began in the device's output (-1: none yet).
    std::int64_t firstSound() const { return firstSound_; }

    // The device's side: fills `bytes` of output.
    void read(Uint8* out, int bytes);

private:
    SDL_AudioStream* stream_;
    std::int64_t read_ = 0;  // sample frames handed to the device
    std::int64_t firstSound_ = -1;
    int readsAfterQueue_ = 0;
    bool fed_ = false;
    std::array<DryRun, 64> dryRuns_{};
    std::size_t dryRunCount_ = 0;
    std::int64_t unlisted_ = 0;
};

}  // namespace app
