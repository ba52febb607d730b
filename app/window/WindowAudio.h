#pragma once
// The window's sound: after every frame the game's channels are mixed on the game's thread
// (FrameAudio, up to the real clock's now) and the block is handed to SDL's own queue, which SDL's
// audio thread drains; nothing of the game is shared with that thread. The queue is kept a few
// frames deep: a stall refills it with a little silence, a backlog is dropped so the sound never
// lags the picture. Without an audio device the game runs on silently after one trace line.

#include <SDL.h>

#include <optional>

#include "platform/sound/FrameAudio.h"

namespace app {

class WindowAudio {
public:
    WindowAudio() = default;
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    // Opens the default output device; false (one trace line) when there is none.
    bool open();
    // Mixes and queues the sound since the last call; nothing without a device.
    void pump();
    // Stops the output and lets go of the device.
    void close();
    bool playing() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    std::optional<platform::FrameAudio> frames_;
};

}  // namespace app
