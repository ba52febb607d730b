/*
 * Implements the session's sound manager. A name resolves through a lazy cache to a library sound,
 * effects play once, and music alternates between two channels by cross-fade: the outgoing channel
 * fades to zero and is then stopped. The radio loops on its own channel while both music channels
 * fade out, and stopping it fades the current music back in. channelChoice is the shared state:
 * each playMusic flips it, and currentMusicChannel, the fade completion and muteMusic all read it
 * to tell the current channel from the replaced one. Fade callbacks go through connections_, so
 * they are dropped once the manager is destroyed.
 */
#include "shell/Sounds.h"

#include "platform/core/Trace.h"
#include "platform/value/Function.h"
#include "tween/Tween.h"
#include "tween/TweenPlus.h"

namespace shell {

using platform::SoundChannelRef;
using platform::SoundRef;
using platform::SoundTransform;

namespace {
constexpr double kMusicFadeSeconds = 2;
// Loop count given to music and radio; 9999 repeats stand for an endless loop.
constexpr int kLoopForever = 9999;
}  // namespace

Sounds& Sounds::current() {
    return platform::Session::current().part<Sounds>();
}

Sounds::~Sounds() {
    stopChannels();
}

void Sounds::stopChannels() {
    // Each channel's tweens are killed before it stops, so no fade keeps driving a channel that is
    // being stopped.
    for (const auto& channel : {musicChannel1, musicChannel2, soundChannel, radioChannel}) {
        tween::Tween::killTweensOf(channel);
        channel->stop();
    }
}

SoundRef Sounds::findSound(const std::string& name) {
    // Linear search by name; the first match is returned.
    for (auto& [sound, soundName] : soundArray)
        if (soundName == name) return sound;
    return nullptr;
}

void Sounds::createSound(const std::string& name) {
    // The library class is the name plus "MC", so "door" looks up "doorMC". On failure nothing is
    // cached, so every later lookUp of that name tries the library and traces again.
    if (auto sound = platform::Sound::fromLibrary(name + "MC")) {
        soundArray.emplace_back(std::move(sound), name);
        return;
    }
    platform::trace(name + "  sound class not found");
}

SoundRef Sounds::lookUp(const std::string& name) {
    if (auto sound = findSound(name)) return sound;
    createSound(name);
    // Null when createSound found no class.
    return findSound(name);
}

const SoundChannelRef& Sounds::currentMusicChannel() const {
    // channelChoice names the channel the next music goes to, so the current music is on the other
    // one: with choice 2 this returns musicChannel1.
    return channelChoice == 2 ? musicChannel1 : musicChannel2;
}

void Sounds::fadeMusicChannel(const SoundChannelRef& channel, double volume) {
    if (!channel) return;
    auto vars = platform::make<platform::Object>();
    vars->set("volume", volume);
    // Only a fade to zero stops the channel afterwards; a fade-in has no onComplete.
    if (volume == 0) {
        // A replaced music channel is silent once faded out: stop it, so channels do not pile up.
        vars->set("onComplete", connections_.guard(this, &Sounds::stopFadedMusic,
                                                   std::weak_ptr<platform::SoundChannel>(channel)));
    }
    tween::TweenPlus::to(channel, kMusicFadeSeconds, vars);
}

void Sounds::stopFadedMusic(const std::weak_ptr<platform::SoundChannel>& channel) {
    auto faded = channel.lock();
    // Nothing happens if the channel is already destroyed. The current channel is never stopped
    // here, because playRadio fades the current music to zero too and that channel must keep
    // playing, silent, until stopRadio fades it back in.
    if (faded && faded != currentMusicChannel()) faded->stop();
}

void Sounds::startMusicOn(SoundChannelRef& slot, const SoundRef& sound, double vol) {
    // The slot's previous channel was faded out by the change before; make sure it is gone even
    // when its fade was taken over by another tween.
    if (slot) slot->stop();
    // The track starts at musicVolume x vol, and playMusic's fade then tweens it towards
    // musicVolume.
    slot = sound->play(0, kLoopForever, SoundTransform::make(musicVolume * vol));
}

void Sounds::playSound(const std::string& name, double vol, int, const platform::ArrayRef&) {
    if (soundMute) return;
    auto sound = lookUp(name);
    if (!sound) return;
    // soundChannel keeps only the latest effect; an earlier effect is not stopped when its
    // reference is replaced.
    soundChannel = sound->play(0, 1, SoundTransform::make(soundVolume * vol));
}

void Sounds::playMusic(const std::string& name, double vol) {
    if (musicMute) return;
    auto sound = lookUp(name);
    if (!sound) return;
    // With choice 1, the new music goes on channel 1 and choice becomes 2, so currentMusicChannel
    // returns channel 1. Channel 2 fades out and is then stopped, while channel 1 fades to
    // musicVolume. Any other channelChoice value plays nothing.
    if (channelChoice == 1) {
        startMusicOn(musicChannel1, sound, vol);
        channelChoice = 2;
        fadeMusicChannel(musicChannel2, 0);
        fadeMusicChannel(musicChannel1, musicVolume);
    } else if (channelChoice == 2) {
        startMusicOn(musicChannel2, sound, vol);
        channelChoice = 1;
        fadeMusicChannel(musicChannel1, 0);
        fadeMusicChannel(musicChannel2, musicVolume);
    }
}

void Sounds::playRadio(const std::string& name, double vol) {
    // The radio is refused only when both mutes are on.
    if (soundMute && musicMute) return;
    auto sound = lookUp(name);
    if (!sound) return;
    // The previous radio stops before the new one starts; both music channels duck to zero.
    radioChannel->stop();
    radioChannel = sound->play(0, kLoopForever, SoundTransform::make(radioVolume * vol));
    fadeMusicChannel(musicChannel1, 0);
    fadeMusicChannel(musicChannel2, 0);
}

void Sounds::stopRadio() {
    radioChannel->stop();
    // A muted music is not faded back in.
    if (!musicMute) fadeMusicChannel(currentMusicChannel(), musicVolume);
}

void Sounds::stopMusic() {
    if (musicMute) return;
    musicChannel1->stop();
    musicChannel2->stop();
}

void Sounds::muteMusic(int on) {
    platform::trace("mute" + std::to_string(on));
    // Unmuting gives only the current channel the restored transform. Values other than 0 and 1 do
    // nothing.
    if (on == 1) {
        musicMute = false;
        soundTransform1->setVolume(musicVolume);
        currentMusicChannel()->setSoundTransform(soundTransform1);
    } else if (on == 0) {
        musicMute = true;
        soundTransform1->setVolume(0);
        // A running fade would raise the volume again; muted music must stay silent.
        for (const auto& channel : {musicChannel1, musicChannel2}) {
            tween::Tween::killTweensOf(channel);
            channel->setSoundTransform(soundTransform1);
        }
        // The replaced channel lost the fade that would have stopped it.
        const auto& replaced = channelChoice == 2 ? musicChannel2 : musicChannel1;
        replaced->stop();
    }
}

}  // namespace shell
