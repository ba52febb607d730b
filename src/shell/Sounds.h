#pragma once
// The one place where the game plays sound: effects once, one looping music that changes by
// cross-fade between two channels, a looping radio sound that ducks the music, and the mutes.
// A sound name plays the library sound class named by it followed by "MC"; each sound is made
// once and kept for reuse. All members are static and live for the whole run.

#include <string>
#include <utility>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"
#include "platform/value/Array.h"

namespace shell {

class Sounds {
public:
    static inline double soundVolume = 1;
    static inline double musicVolume = 0.6;
    static inline double radioVolume = 1;
    // The music channel the next music uses (1 or 2); the current music sits on the other one.
    static inline int channelChoice = 1;
    static inline bool soundMute = false;
    static inline bool musicMute = false;
    static inline platform::SoundChannelRef musicChannel1 = std::make_shared<platform::SoundChannel>();
    static inline platform::SoundChannelRef musicChannel2 = std::make_shared<platform::SoundChannel>();
    static inline platform::SoundChannelRef soundChannel = std::make_shared<platform::SoundChannel>();
    static inline platform::SoundChannelRef radioChannel = std::make_shared<platform::SoundChannel>();
    static inline platform::SoundTransformRef soundTransform1 = platform::SoundTransform::make(1, 0);
    static inline std::vector<std::pair<platform::SoundRef, std::string>> soundArray;

    // One effect at soundVolume x vol. `n` and `arr` have no effect.
    static void playSound(const std::string& name, double vol, int n = 0,
                          const platform::ArrayRef& arr = nullptr);
    static void playMusic(const std::string& name, double vol = 1);
    static void playRadio(const std::string& name, double vol = 1);
    static void stopRadio();
    static void stopMusic();
    // 0 mutes the music, 1 unmutes it.
    static void muteMusic(int on = 0);
    // The cached sound of that name, or null.
    static platform::SoundRef findSound(const std::string& name);
    static void createSound(const std::string& name);

    // The channel holding the current music.
    static const platform::SoundChannelRef& currentMusicChannel();
    // Back to the initial state with idle channels and an empty cache (a new run; tests).
    static void reset();

private:
    static platform::SoundRef lookUp(const std::string& name);
    static void fadeMusicChannel(const platform::SoundChannelRef& channel, double volume);
    static void startMusicOn(platform::SoundChannelRef& slot, const platform::SoundRef& sound, double vol);
};

}  // namespace shell
