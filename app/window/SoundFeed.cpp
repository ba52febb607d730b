#include "SoundFeed.h"

#include <algorithm>

#include "platform/sound/AudioFormat.h"

namespace app {

namespace {
constexpr std::int64_t kFrame = platform::audio::kSamplesPerFrame;
}  // namespace

SoundFeed::SoundFeed(std::int64_t deviceChunk)
    : low_(deviceChunk + 2 * kFrame), high_(low_ + deviceChunk + 3 * kFrame) {}

SoundFeed::Stretch SoundFeed::next(std::int64_t now, std::int64_t queued) {
    const std::int64_t middle = (low_ + high_) / 2;
    // The first stretch starts far enough back to fill the queue halfway: the clock's time before
    // the game began, which holds no sound.
    if (!started_) {
        started_ = true;
        next_ = now - std::max<std::int64_t>(0, middle - queued);
    }
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - next_);
    std::int64_t first = now - elapsed;
    if (queued + elapsed < low_) {
        // The device reads faster than the clock runs, or the frame came late: play the last
        // whole frames again.
        const std::int64_t frames = (low_ - queued - elapsed + kFrame - 1) / kFrame;
        first -= frames * kFrame;
        ++repeats_;
    } else if (queued + elapsed > high_) {
        // The device reads slower than the clock runs, or the frames stalled: the oldest of the new
        // clock time is left out, never what is queued.
        first += std::min(elapsed, queued + elapsed - middle);
        ++skips_;
    }
    next_ = std::max(next_, now);
    return {first, now - first};
}

}  // namespace app
