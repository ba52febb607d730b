#pragma once
// Mixes sound channels into 16-bit stereo: each playing channel's placeholder wave at the channel's
// place in its sound (start time, loops, end) scaled by its volume transform, panned, summed and
// softly limited. Pure apart from the cache of waves: the same channels over the same stretch of clock
// samples always give the same samples. Volume applies per call, so a fade is heard in steps of one
// frame.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/PlaceholderWave.h"

namespace platform {

class SoundChannel;

class SampleMixer {
public:
    // Writes 2 × count interleaved samples (left, right) for the sample frames [first, first + count)
    // of the platform clock into `out`.
    void mix(const std::vector<std::shared_ptr<SoundChannel>>& channels, std::int64_t first,
             std::size_t count, std::vector<std::int16_t>& out);
    // The wave a channel of this sound class plays (made once per class and length).
    const PlaceholderWave& waveOf(const std::string& className, double lengthMs);

private:
    void add(const SoundChannel& channel, std::int64_t first, std::size_t count);

    struct CachedWave {
        double lengthMs;
        PlaceholderWave wave;
    };
    std::map<std::string, CachedWave, std::less<>> waves_;
    std::vector<float> left_, right_;
};

}  // namespace platform
