#pragma once
// The sound of a run, block by block: each call mixes the session's playing channels from where the
// last call ended up to the platform clock's now. Front ends call it once after each frame (the
// clock has just moved past the frame), so a frame's block holds every sound played during that
// frame from its first sample; on the virtual clock each block is exactly one frame's 735 sample
// frames, the same on every run.

#include <cstdint>
#include <vector>

#include "platform/sound/SampleMixer.h"

namespace platform {

class FrameAudio {
public:
    // After a longer stall of the real clock only the last this many ms are mixed: the rest is late.
    static constexpr double kMaxBlockMs = 250;

    // Starts at the platform clock's current time.
    FrameAudio();

    // Interleaved stereo samples (left, right) since the last call; empty when no time has passed.
    const std::vector<std::int16_t>& renderUntilNow();
    // The clock's sample frame the next block starts at.
    std::int64_t nextSample() const { return next_; }

private:
    SampleMixer mixer_;
    std::vector<std::int16_t> block_;
    std::int64_t next_;
};

}  // namespace platform
