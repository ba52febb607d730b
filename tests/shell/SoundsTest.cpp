#include "ShellTestKit.h"
#include "platform/sound/SoundMixer.h"
#include "shell/Sounds.h"

using namespace platform;
using shell::Sounds;
using shelltest::ShellTest;

namespace {

class SoundsTest : public ShellTest {
protected:
    int playingMusic() const {
        int n = 0;
        for (const auto& channel : SoundMixer::global().playing())
            n += channel->soundName() != "menuSelectMC";
        return n;
    }
};

}  // namespace

TEST_F(SoundsTest, MissingSoundClassIsTracedEveryTime) {
    Sounds::current().playSound("nothing", 1);
    Sounds::current().playSound("nothing", 1);
    EXPECT_EQ(countLines("nothing  sound class not found"), 2);
    EXPECT_TRUE(Sounds::current().soundArray.empty());
}

TEST_F(SoundsTest, EffectsPlayOnceAtTheirVolumeUnlessMuted) {
    Sounds::current().playSound("menuSelect", 0.3);
    auto record = SoundMixer::global().log().last("menuSelectMC");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->loops, 1);
    EXPECT_DOUBLE_EQ(record->volume(), 0.3);
    EXPECT_EQ(Sounds::current().soundArray.size(), 1u);
    Sounds::current().soundMute = true;
    Sounds::current().playSound("menuSelect", 1);
    EXPECT_EQ(SoundMixer::global().log().byName("menuSelectMC").size(), 1u);
}

TEST_F(SoundsTest, MusicAlternatesChannelsAndCrossFades) {
    Sounds::current().playMusic("musicSpace", 0.5);
    EXPECT_EQ(Sounds::current().channelChoice, 2);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.3);
    seconds(2.1);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.6);
    Sounds::current().playMusic("brok_music");
    EXPECT_EQ(Sounds::current().channelChoice, 1);
    seconds(1);
    EXPECT_GT(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_LT(Sounds::current().musicChannel1->volume(), 0.6);
    seconds(1.1);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel2->volume(), 0.6);
    Sounds::current().playMusic("brok_music");
    EXPECT_EQ(Sounds::current().channelChoice, 2);
    EXPECT_EQ(Sounds::current().musicChannel1->soundName(), "brok_musicMC");
}

TEST_F(SoundsTest, ReplacedChannelsAreStoppedSoTheyDoNotPileUp) {
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    auto first = Sounds::current().musicChannel1;
    Sounds::current().playMusic("brok_music");
    seconds(2.1);
    EXPECT_FALSE(first->playing());
    // Changes faster than the fade, and a radio duck taking the fade over.
    for (int i = 0; i < 10; ++i) {
        Sounds::current().playMusic(i % 2 ? "musicSpace" : "brokSound");
        if (i == 4) Sounds::current().playRadio("brok_end_music");
        seconds(0.5);
        EXPECT_LE(playingMusic(), 3);
    }
    Sounds::current().stopRadio();
    seconds(2.5);
    EXPECT_EQ(playingMusic(), 1);
}

TEST_F(SoundsTest, MuteStopsRunningFadesAndUnmuteRestoresOnlyTheCurrentChannel) {
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    Sounds::current().playMusic("brok_music");
    seconds(0.5);
    Sounds::current().muteMusic(0);
    EXPECT_TRUE(trace->contains("mute0"));
    seconds(2);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_EQ(Sounds::current().musicChannel2->volume(), 0);
    Sounds::current().muteMusic(1);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel2->volume(), 0.6);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
}

TEST_F(SoundsTest, MutedMusicRequestKeepsTheOldMusic) {
    Sounds::current().playMusic("musicSpace");
    Sounds::current().musicMute = true;
    Sounds::current().playMusic("brok_music");
    EXPECT_EQ(Sounds::current().channelChoice, 2);
    EXPECT_FALSE(SoundMixer::global().log().last("brok_musicMC"));
}

TEST_F(SoundsTest, RadioDucksTheMusicAndStopRadioBringsItBack) {
    Sounds::current().stopRadio();  // before any radio: only the music fade back
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    Sounds::current().playRadio("brokSound", 0.5);
    auto radio = SoundMixer::global().log().last("brokSoundMC");
    ASSERT_TRUE(radio);
    EXPECT_DOUBLE_EQ(radio->volume(), 0.5);
    seconds(2.1);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    Sounds::current().stopRadio();
    EXPECT_TRUE(radio->stopped);
    seconds(2.1);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.6);
    Sounds::current().soundMute = Sounds::current().musicMute = true;
    Sounds::current().playRadio("brokSound");
    EXPECT_EQ(SoundMixer::global().log().byName("brokSoundMC").size(), 1u);
}
