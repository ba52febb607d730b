/*
 * Feeds the device from an SDL audio stream with the same format on both sides, so it acts as a
 * byte queue: queue appends a frame's samples, read drains what the device asks for, pads the rest
 * with zeros and, once the game has queued sound, records that padding as dry runs.
 */
#include "DeviceBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/sound/AudioFormat.h"

namespace app {

namespace {
namespace audio = platform::audio;
// One sample frame in bytes: with two channels of 16-bit samples, 4.
constexpr int kFrameBytes = audio::kOutputChannels * static_cast<int>(sizeof(std::int16_t));
}  // namespace

DeviceBuffer::DeviceBuffer()
    : stream_(SDL_NewAudioStream(AUDIO_S16SYS, audio::kOutputChannels, audio::kSampleRate, AUDIO_S16SYS,
                                 audio::kOutputChannels, audio::kSampleRate)) {}

DeviceBuffer::~DeviceBuffer() {
    if (stream_) SDL_FreeAudioStream(stream_);
}

std::int64_t DeviceBuffer::queued() const {
    return stream_ ? SDL_AudioStreamAvailable(stream_) / kFrameBytes : 0;
}

void DeviceBuffer::queue(const std::vector<std::int16_t>& samples) {
    if (stream_ && !samples.empty())
        SDL_AudioStreamPut(stream_, samples.data(), static_cast<int>(samples.size() * sizeof(std::int16_t)));
    // Set even for an empty frame, so from the game's first frame on, silence read counts as dry.
    fed_ = true;
    readsAfterQueue_ = 0;
}

std::vector<DeviceBuffer::DryRun> DeviceBuffer::takeDryRuns() {
    std::vector<DryRun> taken(dryRuns_.begin(), dryRuns_.begin() + static_cast<std::ptrdiff_t>(dryRunCount_));
    dryRunCount_ = 0;
    return taken;
}

void DeviceBuffer::read(Uint8* out, int bytes) {
    // A failed get (negative) counts as nothing read; whatever the stream could not supply is
    // zeroed.
    const int got = stream_ ? std::max(0, SDL_AudioStreamGet(stream_, out, bytes)) : 0;
    if (got < bytes) std::memset(out + got, 0, static_cast<std::size_t>(bytes - got));
    const std::int64_t frames = bytes / kFrameBytes;
    const std::int64_t filled = got / kFrameBytes;
    // Before the game's first frame there is nothing to play yet: that silence is no gap.
    if (fed_) {
        ++readsAfterQueue_;
        if (filled < frames) {
            const std::int64_t at = read_ + filled;
            DryRun* last = dryRunCount_ > 0 ? &dryRuns_[dryRunCount_ - 1] : nullptr;
            // Touching runs merge: at read_ 1000 a 256-frame read with 100 filled lists at 1100,
            // length 156; a following empty read starts at 1256 and extends it to 412.
            if (last && last->at + last->length == at)
                last->length += frames - filled;
            else if (dryRunCount_ < dryRuns_.size())
                dryRuns_[dryRunCount_++] = {at, frames - filled, readsAfterQueue_};
            else
                ++unlisted_;
        }
    }
    if (firstSound_ < 0) {
        for (std::int64_t i = 0; i < filled * audio::kOutputChannels; ++i) {
            std::int16_t sample = 0;
            std::memcpy(&sample, out + i * static_cast<std::int64_t>(sizeof sample), sizeof sample);
            if (sample != 0) {
                firstSound_ = read_ + i / audio::kOutputChannels;
                break;
            }
        }
    }
    read_ += frames;
}

}  // namespace app
