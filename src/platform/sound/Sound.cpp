/*
 * Turns library definitions into sounds; play() begins a fresh channel with this sound's name and
 * length and the current mixer's log, then hands it to that mixer.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

std::shared_ptr<Sound> Sound::fromLibrary(const std::string& className) {
    auto def = SoundLibrary::find(className);
    if (!def) return nullptr;
    return std::make_shared<Sound>(className, std::move(*def));
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform* transform) {
    auto& mixer = SoundMixer::current();
    auto channel = std::make_shared<SoundChannel>();
    channel->begin(name_, def_.lengthMs, startTime, loops, transform ? transform->volume() : 1,
                   transform ? transform->pan() : 0, mixer.log());
    // Added only after begin(), so the mixer holds a channel whose end time is already set.
    mixer.add(channel);
    return channel;
}

}  // namespace platform
