/*
 * Tracks a channel's place on the platform clock: begin() fixes its start, total play time and log
 * record, setSoundTransform() mirrors changes into that record, and stop() or the mixer's finish()
 * end it. position() is worked out from the clock while playing, and from the frozen stop time
 * afterwards.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/time/Clock.h"

namespace platform {

const PropertyTable& SoundChannel::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&EventDispatcher::classProperties());
        // The setter ignores any value that is not a SoundTransform.
        t.add("soundTransform",
              {[](const Object& o) { return Value(static_cast<const SoundChannel&>(o).soundTransform()); },
               [](Object& o, const Value& v) {
                   if (auto t = v.as<SoundTransform>()) static_cast<SoundChannel&>(o).setSoundTransform(*t);
               }});
        t.add("position",
              {[](const Object& o) { return Value(static_cast<const SoundChannel&>(o).position()); }});
        return t;
    }();
    return table;
}

void SoundChannel::begin(std::string name, double lengthMs, double startTime, int loops, double volume,
                         double pan, SoundLog& log) {
    const int plays = loops < 1 ? 1 : loops;
    name_ = std::move(name);
    volume_ = volume;
    pan_ = pan;
    lengthMs_ = lengthMs > 0 ? lengthMs : 0;
    startTime_ = std::clamp(startTime, 0.0, lengthMs_);
    startedAt_ = clock().nowMs();
    // Example: length 1000, startTime 250, loops 3 gives 750 + 2000 = 2750 ms; only the first play
    // is shortened by the start offset.
    totalMs_ = (lengthMs_ - startTime_) + lengthMs_ * (plays - 1);
    playing_ = true;
    SoundRecord r;
    r.name = name_;
    r.loops = plays;
    r.startTime = startTime_;
    r.startedAtMs = startedAt_;
    r.volumes.push_back(volume);
    r.pan = pan;
    record_ = log.add(std::move(r));
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    volume_ = transform.volume();
    pan_ = transform.pan();
    // An idle or ended channel still takes the new values, but its record is left unchanged.
    if (record_ && playing_) {
        record_->pushVolume(volume_);
        record_->pan = pan_;
    }
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    stoppedAt_ = clock().nowMs();
    if (record_) record_->stopped = true;
    if (auto* holder = std::exchange(holder_, nullptr)) holder->release(this);
}

void SoundChannel::finish() {
    playing_ = false;
    holder_ = nullptr;
    // A natural end freezes at the scheduled end time, not at the moment update() noticed it.
    stoppedAt_ = endTime();
    if (record_) record_->completed = true;
}

double SoundChannel::position() const {
    if (!record_) return 0;
    double now = playing_ ? clock().nowMs() : stoppedAt_;
    double elapsed = std::clamp(now - startedAt_, 0.0, totalMs_);
    if (lengthMs_ <= 0) return 0;
    double intoSound = startTime_ + elapsed;
    // An ended channel reports the full length where fmod would wrap to 0: for example, start 250
    // plus elapsed 2750 is 3000, and 3000 mod 1000 is 0.
    if (!playing_ && elapsed >= totalMs_) return lengthMs_;
    return std::fmod(intoSound, lengthMs_);
}

}  // namespace platform
