#include "WindowAudio.h"

#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/sound/AudioFormat.h"

namespace app {

namespace {
namespace audio = platform::audio;
constexpr Uint32 kFrameBytes = audio::kSamplesPerFrame * audio::kOutputChannels * sizeof(std::int16_t);
// Queued sound below one frame: the output is about to run dry; refill this many frames of silence.
constexpr Uint32 kRefillFrames = 3;
// Queued sound beyond this many frames lags the picture; it is dropped.
constexpr Uint32 kMaxQueuedFrames = 8;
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
    SDL_AudioSpec want{};
    want.freq = audio::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = audio::kOutputChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the game's thread
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        platform::trace(std::string("no sound: ") + SDL_GetError());
        close();
        return false;
    }
    frames_.emplace();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WindowAudio::pump() {
    if (device_ == 0) return;
    const auto& block = frames_->renderUntilNow();
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued > kMaxQueuedFrames * kFrameBytes) {
        SDL_ClearQueuedAudio(device_);
    } else if (queued < kFrameBytes) {
        static const std::vector<std::int16_t> silence(kRefillFrames * kFrameBytes / sizeof(std::int16_t), 0);
        SDL_QueueAudio(device_, silence.data(), kRefillFrames * kFrameBytes);
    }
    if (!block.empty())
        SDL_QueueAudio(device_, block.data(), static_cast<Uint32>(block.size() * sizeof(std::int16_t)));
}

void WindowAudio::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    frames_.reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

}  // namespace app
