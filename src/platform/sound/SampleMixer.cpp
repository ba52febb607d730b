#include "platform/sound/SampleMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/AudioFormat.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

namespace {
// Up to this level the mix is passed on unchanged; above it, where several loud sounds meet, it is
// bent smoothly towards full scale instead of being cut off hard.
constexpr float kKnee = 0.75f;

std::int16_t toSample(float x) {
    const float magnitude = std::abs(x);
    if (magnitude > kKnee) {
        // NaN fails the test above and is taken as silence below.
        const float over = magnitude - kKnee;
        const float bent = kKnee + (1 - kKnee) * over / (over + (1 - kKnee));
        x = std::copysign(bent, x);
    }
    if (!(std::abs(x) <= 1)) x = 0;
    return static_cast<std::int16_t>(std::lround(x * 32767));
}
}  // namespace

const PlaceholderWave& SampleMixer::waveOf(const std::string& className, double lengthMs) {
    auto it = waves_.find(className);
    if (it == waves_.end() || it->second.lengthMs != lengthMs)
        it =
            waves_
                .insert_or_assign(className, CachedWave{lengthMs, PlaceholderWave::make(className, lengthMs)})
                .first;
    return it->second.wave;
}

void SampleMixer::mix(const std::vector<std::shared_ptr<SoundChannel>>& channels, std::int64_t first,
                      std::size_t count, std::vector<std::int16_t>& out) {
    left_.assign(count, 0.0f);
    right_.assign(count, 0.0f);
    for (const auto& channel : channels)
        if (channel && channel->playing()) add(*channel, first, count);
    out.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = toSample(left_[i]);
        out[2 * i + 1] = toSample(right_[i]);
    }
}

void SampleMixer::add(const SoundChannel& channel, std::int64_t first, std::size_t count) {
    const double volume = channel.volume();
    // A silent channel (a faded-out or muted music) costs nothing; NaN counts as silent.
    if (!(volume > 0)) return;
    const std::int64_t length = audio::sampleAt(channel.length());
    if (length <= 0) return;
    const double pan = std::clamp(channel.pan(), -1.0, 1.0);
    const auto leftGain = static_cast<float>(volume * (pan > 0 ? 1 - pan : 1));
    const auto rightGain = static_cast<float>(volume * (pan < 0 ? 1 + pan : 1));
    const std::int64_t started = audio::sampleAt(channel.startedAt());
    const std::int64_t ends = audio::sampleAt(channel.endTime());
    const std::int64_t from = std::max(first, started);
    const std::int64_t to = std::min(first + static_cast<std::int64_t>(count), ends);
    if (from >= to) return;
    const PlaceholderWave& wave = waveOf(channel.soundName(), channel.length());
    std::int64_t position = (from - started + audio::sampleAt(channel.startTime())) % length;
    for (std::int64_t i = from; i < to; ++i) {
        const float sample = wave.at(position);
        const auto at = static_cast<std::size_t>(i - first);
        left_[at] += leftGain * sample;
        right_[at] += rightGain * sample;
        if (++position == length) position = 0;
    }
}

}  // namespace platform
