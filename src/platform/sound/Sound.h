#pragma once
// A sound made from a library sound class. play() starts a channel; the sound itself can be played
// any number of times, the channels overlapping.

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class SoundChannel;

class Sound : public EventDispatcher {
public:
    Sound(std::string name, SoundDef def) : name_(std::move(name)), def_(std::move(def)) {}

    // The sound of a library class, or null when the library has no such sound class.
    static std::shared_ptr<Sound> fromLibrary(const std::string& className);

    std::string className() const override { return name_; }
    const std::string& name() const { return name_; }
    double length() const { return def_.lengthMs; }
    const SoundDef& definition() const { return def_; }

    // Plays from startTime ms, `loops` times in all (0 and 1 both play once), with a copy of the
    // transform (null: full volume, centred).
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform* transform = nullptr);
    std::shared_ptr<SoundChannel> play(double startTime, int loops, const SoundTransformRef& transform) {
        return play(startTime, loops, transform.get());
    }

private:
    std::string name_;
    SoundDef def_;
};

using SoundRef = std::shared_ptr<Sound>;

}  // namespace platform
