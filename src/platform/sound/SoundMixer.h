#pragma once
// The mixer: holds the playing channels, ends them when their time on the platform clock is up
// (update(), called once per frame with the timers), and keeps the SoundLog. The playing channels
// are heard through FrameAudio headless (a WAV file) and the window's own feed (its device).

#include <memory>
#include <vector>

#include "platform/core/Session.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLog.h"

namespace platform {

class SoundMixer final : private SoundChannel::Holder {
public:
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    // The mixer of the current session.
    static SoundMixer& current();
    SoundMixer() = default;
    // Channels still playing when the session ends stop without an event.
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Dispatches SOUND_COMPLETE for every channel whose last loop has ended, earliest first.
    void update();
    // The playing channels, oldest first.
    const std::vector<std::shared_ptr<SoundChannel>>& playing() const { return playing_; }
    SoundLog& log() { return log_; }
    // Stops every channel (the runtime's SoundMixer.stopAll).
    void stopAll();
    // Drops channels and log (tests, end of a run).
    void reset();

private:
    friend class Sound;
    // Holds a channel that has begun playing.
    void add(const std::shared_ptr<SoundChannel>& channel);
    void release(const SoundChannel* channel) override;
    void remove(const SoundChannel* channel);

    std::vector<std::shared_ptr<SoundChannel>> playing_;
    SoundLog log_;
};

}  // namespace platform
