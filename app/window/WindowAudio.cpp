/*
 * Opens the SDL audio device with a DeviceBuffer as its callback's data; each pump asks the
 * SoundFeed which stretch of clock time to mix, mixes the playing channels into block_ and queues
 * it, all under the device's lock. open must succeed before pump does anything; close reports what
 * is left and lets go of the device, feed and buffer, in that order.
 */
#include "WindowAudio.h"

#include <string>

#include "platform/core/Trace.h"
#include "platform/sound/AudioFormat.h"
#include "platform/sound/SoundMixer.h"
#include "platform/time/Clock.h"

namespace app {

namespace {
namespace audio = platform::audio;
}  // namespace

WindowAudio::~WindowAudio() {
    close();
}

bool WindowAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::trace(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    // The buffer exists before the device opens, and the optional keeps its address fixed, so the
    // callback's userdata stays valid.
    buffer_.emplace();
    SDL_AudioSpec want{};
    want.freq = audio::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = audio::kOutputChannels;
    want.samples = 1024;
    want.callback = &WindowAudio::read;
    want.userdata = &*buffer_;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        platform::trace(std::string("no sound: ") + SDL_GetError());
        close();
        return false;
    }
    // The feed's marks use the chunk the device granted, which can differ from the 1024 asked for.
    feed_.emplace(have.samples);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SDLCALL WindowAudio::read(void* buffer, Uint8* out, int bytes) {
    static_cast<DeviceBuffer*>(buffer)->read(out, bytes);
}

void WindowAudio::pump() {
    if (device_ == 0) return;
    // The device waits while the frame's sound is mixed, so what the feed sees queued is what it
    // adds to.
    SDL_LockAudioDevice(device_);
    const auto stretch = feed_->next(audio::sampleAt(platform::clock().nowMs()), buffer_->queued());
    // A zero count still queues an empty block, which counts as the frame's turn for the buffer's
    // dry-run tracking.
    if (stretch.count > 0)
        mixer_.mix(platform::SoundMixer::current().playing(), stretch.first,
                   static_cast<std::size_t>(stretch.count), block_);
    else
        block_.clear();
    buffer_->queue(block_);
    const auto dryRuns = buffer_->takeDryRuns();
    const std::int64_t firstSound = buffer_->firstSound();
    // The traces are written after unlocking, so the device's callback never waits on them.
    SDL_UnlockAudioDevice(device_);
    if (!firstSoundTraced_ && firstSound >= 0) {
        platform::trace("sound: the device's first sound at sample " + std::to_string(firstSound));
        firstSoundTraced_ = true;
    }
    report(dryRuns);
}

void WindowAudio::report(const std::vector<DeviceBuffer::DryRun>& dryRuns) {
    for (const auto& run : dryRuns) {
        ++dryRuns_;
        platform::trace("sound: ran dry at sample " + std::to_string(run.at) + " for " +
                        std::to_string(run.length) + " samples, read " + std::to_string(run.readsAfterQueue) +
                        " after the last frame's sound");
    }
}

void WindowAudio::close() {
    if (device_ != 0) {
        // The device is closed first, so no callback reads while the last dry runs are taken.
        SDL_CloseAudioDevice(device_);
        report(buffer_->takeDryRuns());
        if (feed_->repeats() > 0 || feed_->skips() > 0 || dryRuns_ > 0 || buffer_->unlistedDryRuns() > 0)
            platform::trace("sound: " + std::to_string(feed_->repeats()) + " repeats and " +
                            std::to_string(feed_->skips()) + " skips to follow the device, " +
                            std::to_string(dryRuns_ + buffer_->unlistedDryRuns()) + " dry runs");
    }
    device_ = 0;
    feed_.reset();
    buffer_.reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

}  // namespace app
