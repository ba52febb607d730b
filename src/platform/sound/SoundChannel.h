#pragma once
// One playing instance of a sound. A channel made with the default constructor is idle: stopping it
// or assigning its transform is harmless (the sound manager starts with idle channels). A playing
// channel is held by the SoundMixer until it is stopped or ends, then dispatches SOUND_COMPLETE
// (only when it ends by itself). Its record in the SoundLog follows every volume change. A channel
// knows its mixer only as a Holder.

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundLog.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // Whoever holds the channel while it plays (the mixer): told when it is stopped before its end.
    class Holder {
    public:
        virtual void release(const SoundChannel* channel) = 0;

    protected:
        ~Holder() = default;
    };

    // An idle channel.
    SoundChannel() = default;

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "SoundChannel"; }

    // A copy of the channel's transform; changing it changes nothing until it is assigned back.
    SoundTransformRef soundTransform() const { return SoundTransform::make(volume_, pan_); }
    void setSoundTransform(const SoundTransform& transform);
    void setSoundTransform(const SoundTransformRef& transform) {
        if (transform) setSoundTransform(*transform);
    }
    double volume() const { return volume_; }
    double pan() const { return pan_; }

    // Stops playback (no SOUND_COMPLETE); harmless on an idle or finished channel.
    void stop();
    bool playing() const { return playing_; }
    // Milliseconds into the sound at the current loop (frozen once stopped or ended).
    double position() const;
    // The library class played, empty for an idle channel.
    const std::string& soundName() const { return name_; }
    // Its record in the sound log (null for an idle channel).
    const std::shared_ptr<SoundRecord>& record() const { return record_; }
    // Where it sits on the platform clock, for the mixer: the clock time play() was called, the ms
    // into the sound it started at, the length of one play and the clock time its last loop ends.
    double startedAt() const { return startedAt_; }
    double startTime() const { return startTime_; }
    double length() const { return lengthMs_; }
    double endTime() const { return startedAt_ + totalMs_; }

private:
    friend class Sound;
    friend class SoundMixer;
    // Starts playing, with its record added to the log.
    void begin(std::string name, double lengthMs, double startTime, int loops, double volume, double pan,
               SoundLog& log);
    void finish();

    std::string name_;
    double volume_ = 1;
    double pan_ = 0;
    double lengthMs_ = 0;
    double startTime_ = 0;
    double startedAt_ = 0;
    double totalMs_ = 0;
    double stoppedAt_ = -1;
    bool playing_ = false;
    std::shared_ptr<SoundRecord> record_;
    // Set while a holder has the playing channel.
    Holder* holder_ = nullptr;
};

using SoundChannelRef = std::shared_ptr<SoundChannel>;

}  // namespace platform
