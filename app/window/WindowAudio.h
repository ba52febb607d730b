#pragma once
// The window's sound: after every frame the game's channels are mixed on the game's thread and
// handed to a buffer that the audio device's callback reads; nothing of the game is shared with
// the device's thread. `SoundFeed` chooses what to mix so that the buffer stays a few frames deep
// however the device's pace drifts from the game's clock: it never drops what is queued and never
// queues silence of its own. When the frames stall long enough for the device to run dry, the
// stretch of silence it read is traced ("sound: ran dry ..."); the device's first sound is traced
// once so that these places can be found in its output. Without an audio device the game runs on
// silently after one trace line.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "DeviceBuffer.h"
#include "SoundFeed.h"
#include "platform/sound/SampleMixer.h"

namespace app {

class WindowAudio {
public:
    WindowAudio() = default;
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    // Opens the default output device; false (one trace line) when there is none.
    bool open();
    // Mixes and queues the frame's sound; nothing without a device.
    void pump();
    // Stops the output and lets go of the device (tracing how often the feed followed the device).
    void close();
    bool playing() const { return device_ != 0; }

private:
    static void SDLCALL read(void* buffer, Uint8* out, int bytes);
    void report(const std::vector<DeviceBuffer::DryRun>& dryRuns);

    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    std::optional<DeviceBuffer> buffer_;
    std::optional<SoundFeed> feed_;
    platform::SampleMixer mixer_;
    std::vector<std::int16_t> block_;
    bool firstSoundTraced_ = false;
    std::int64_t dryRuns_ = 0;
};

}  // namespace app
