#pragma once
// The one place where the game plays sound: effects once, one looping music that changes by
// cross-fade between two channels, a looping radio sound that ducks the music, and the mutes.
// A sound name plays the library sound class named by it followed by "MC"; each sound is made
// once and kept for reuse. The manager is a part of the session: `Sounds::current()`.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Session.h"
#include "platform/events/Connections.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"
#include "platform/value/Array.h"

namespace shell {

class Sounds {
public:
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    // The sound manager of the current session.
    static Sounds& current();
    Sounds() = default;
    // Stops every channel and its fades (the session ends).
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    double soundVolume = 1;
    double musicVolume = 0.6;
    double radioVolume = 1;
    // The music channel the next music uses (1 or 2); the current music sits on the other one.
    int channelChoice = 1;
    bool soundMute = false;
    bool musicMute = false;
    platform::SoundChannelRef musicChannel1 = std::make_shared<platform::SoundChannel>();
    platform::SoundChannelRef musicChannel2 = std::make_shared<platform::SoundChannel>();
    platform::SoundChannelRef soundChannel = std::make_shared<platform::SoundChannel>();
    platform::SoundChannelRef radioChannel = std::make_shared<platform::SoundChannel>();
    platform::SoundTransformRef soundTransform1 = platform::SoundTransform::make(1, 0);
    std::vector<std::pair<platform::SoundRef, std::string>> soundArray;

    // One effect at soundVolume x vol. `n` and `arr` have no effect.
    void playSound(const std::string& name, double vol, int n = 0, const platform::ArrayRef& arr = nullptr);
    void playMusic(const std::string& name, double vol = 1);
    void playRadio(const std::string& name, double vol = 1);
    void stopRadio();
    void stopMusic();
    // 0 mutes the music, 1 unmutes it.
    void muteMusic(int on = 0);
    // The cached sound of that name, or null.
    platform::SoundRef findSound(const std::string& name);
    void createSound(const std::string& name);

    // The channel holding the current music.
    const platform::SoundChannelRef& currentMusicChannel() const;

private:
    void stopChannels();
    platform::SoundRef lookUp(const std::string& name);
    void fadeMusicChannel(const platform::SoundChannelRef& channel, double volume);
    void stopFadedMusic(const std::weak_ptr<platform::SoundChannel>& channel);
    void startMusicOn(platform::SoundChannelRef& slot, const platform::SoundRef& sound, double vol);

    // The fades' late calls; they do nothing once the manager is gone.
    platform::Connections connections_;
};

}  // namespace shell
