/*
 * Mixes the session's playing channels into stereo blocks, each from where the previous block
 * ended to the clock's current sample frame.
 */
#include "platform/sound/FrameAudio.h"

#include "platform/sound/AudioFormat.h"
#include "platform/sound/SoundMixer.h"
#include "platform/time/Clock.h"

namespace platform {

FrameAudio::FrameAudio() : next_(audio::sampleAt(clock().nowMs())) {}

const std::vector<std::int16_t>& FrameAudio::renderUntilNow() {
    const std::int64_t now = audio::sampleAt(clock().nowMs());
    // After a stall, only the last 250 ms (11025 sample frames) are mixed.
    if (now - next_ > audio::sampleAt(kMaxBlockMs)) next_ = now - audio::sampleAt(kMaxBlockMs);
    // A clock that has not moved, or moved back, gives an empty block and keeps next_.
    if (now <= next_) {
        block_.clear();
        return block_;
    }
    mixer_.mix(SoundMixer::current().playing(), next_, static_cast<std::size_t>(now - next_), block_);
    next_ = now;
    return block_;
}

}  // namespace platform
