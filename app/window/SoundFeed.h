#pragma once
// Which stretch of the game's sound to hand to the audio device after each frame. The game's sound
// lives on the platform clock; the device reads at its own pace, which drifts from that clock, in
// reads of a fixed size (its chunk). The feed keeps what the device has not read yet between a low
// and a high mark: normally it passes on the clock's time since the last frame; when that would
// leave less than the low mark it plays the last frame again (as many whole frames as needed), and
// when it would leave more than the high mark it leaves out the oldest of the new clock time,
// landing halfway between the marks. Sound already handed over is never taken back and the feed
// never makes silence of its own; a device that drifts costs a repeated or skipped frame now and
// then, not a gap.
//
// Marks, in sample frames: low = one chunk and two frames (the device can read at least twice
// from what a frame leaves: with chunks of 1024 a frame of about 45 ms does not run it dry),
// high = low + one chunk and three frames (the queue seen after a frame swings by a chunk with the
// moment of the device's reads: at a matched pace nothing is corrected).

#include <cstdint>

namespace app {

class SoundFeed {
public:
    struct Stretch {
        std::int64_t first;  // the clock's sample frame it starts at
        std::int64_t count;  // sample frames
    };

    // `deviceChunk`: the sample frames of one device read.
    explicit SoundFeed(std::int64_t deviceChunk);

    // The stretch to mix and queue now: `now` is the clock's sample frame, `queued` what the device
    // has not read yet. Afterwards `queued + count` is between the marks.
    Stretch next(std::int64_t now, std::int64_t queued);

    std::int64_t lowMark() const { return low_; }
    std::int64_t highMark() const { return high_; }
    // How often the feed played frames again, and left clock time out, so far.
    std::int64_t repeats() const { return repeats_; }
    std::int64_t skips() const { return skips_; }

private:
    std::int64_t low_;
    std::int64_t high_;
    std::int64_t next_ = 0;  // the clock's sample frame after the last stretch
    bool started_ = false;
    std::int64_t repeats_ = 0;
    std::int64_t skips_ = 0;
};

}  // namespace app
