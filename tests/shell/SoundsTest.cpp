/*
 * Checks the shell's sound manager against a test mixer that logs the channels it starts and
 * reports their volumes as fades run on simulated time. Each test drives Sounds::current() through
 * playSound, playMusic, playRadio, stopRadio and muteMusic, advances the clock with seconds() or
 * frames(), and then reads channel volumes, the mixer log or rendered sample blocks. Music
 * alternates between two channels, with channelChoice naming the one the next playMusic fills, and
 * crossfades from the old channel to the new one. The radio fades the music out and stopRadio
 * fades it back. The last two tests render audio with FrameAudio and measure what is heard instead
 * of trusting the reported volumes.
 */
#include "ShellTestKit.h"
#include "platform/sound/AudioFormat.h"
#include "platform/sound/FrameAudio.h"
#include "platform/sound/SampleMixer.h"
#include "platform/sound/SoundMixer.h"
#include "shell/Sounds.h"

using namespace platform;
using shell::Sounds;
using shelltest::ShellTest;

namespace {

class SoundsTest : public ShellTest {
protected:
    // Counts every playing mixer channel except the menu click, so clicks from taps don't add to
    // the count of music and radio channels; each bool adds 1 or 0.
    int playingMusic() const {
        int n = 0;
        for (const auto& channel : SoundMixer::current().playing())
            n += channel->soundName() != "menuSelectMC";
        return n;
    }
};

}  // namespace

// A sound class that can't be found is traced on every call, not only the first, and nothing is
// added to soundArray.
TEST_F(SoundsTest, MissingSoundClassIsTracedEveryTime) {
    Sounds::current().playSound("nothing", 1);
    Sounds::current().playSound("nothing", 1);
    EXPECT_EQ(countLines("nothing  sound class not found"), 2);
    EXPECT_TRUE(Sounds::current().soundArray.empty());
}

TEST_F(SoundsTest, EffectsPlayOnceAtTheirVolumeUnlessMuted) {
    Sounds::current().playSound("menuSelect", 0.3);
    // The mixer logs a sound under its name with "MC" appended, so "menuSelect" is found as
    // "menuSelectMC".
    auto record = SoundMixer::current().log().last("menuSelectMC");
    ASSERT_TRUE(record);
    // Effects play once, at the volume given, and each one played adds an entry to soundArray.
    EXPECT_EQ(record->loops, 1);
    EXPECT_DOUBLE_EQ(record->volume(), 0.3);
    EXPECT_EQ(Sounds::current().soundArray.size(), 1u);
    Sounds::current().soundMute = true;
    Sounds::current().playSound("menuSelect", 1);
    // With soundMute set, the second request starts nothing, so the log still holds the single
    // entry from the first call.
    EXPECT_EQ(SoundMixer::current().log().byName("menuSelectMC").size(), 1u);
}

TEST_F(SoundsTest, MusicAlternatesChannelsAndCrossFades) {
    Sounds::current().playMusic("musicSpace", 0.5);
    // After the first playMusic the music sits on channel 1, and channelChoice already points at
    // channel 2 for the next change.
    EXPECT_EQ(Sounds::current().channelChoice, 2);
    // With 0.5 passed, channel 1 reads 0.3 right after the call and reaches 0.6 once the 2-second
    // fade is over.
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.3);
    seconds(2.1);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.6);
    Sounds::current().playMusic("brok_music");
    EXPECT_EQ(Sounds::current().channelChoice, 1);
    // One second into the 2-second crossfade, the old channel is partly faded: above 0 and below
    // 0.6.
    seconds(1);
    EXPECT_GT(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_LT(Sounds::current().musicChannel1->volume(), 0.6);
    // At 2.1 s the old channel is silent and the new channel 2 is at the full 0.6.
    seconds(1.1);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel2->volume(), 0.6);
    // Asking for the same music again still switches channels: it restarts on channel 1 and
    // channelChoice goes back to 2.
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
    // Once its fade ends, the replaced channel is stopped and not just left at volume 0.
    EXPECT_FALSE(first->playing());
    // Changes faster than the fade, and a radio duck taking the fade over.
    for (int i = 0; i < 10; ++i) {
        // A change every 0.5 s is faster than the 2-second fade, so fades are cut short; the radio
        // started at i == 4 takes the music fade over. At most an old channel, a new channel and
        // the radio may play at the same time.
        Sounds::current().playMusic(i % 2 ? "musicSpace" : "brokSound");
        if (i == 4) Sounds::current().playRadio("brok_end_music");
        seconds(0.5);
        EXPECT_LE(playingMusic(), 3);
    }
    Sounds::current().stopRadio();
    seconds(2.5);
    // After the radio is stopped and the fades settle, only the current music channel is left
    // playing.
    EXPECT_EQ(playingMusic(), 1);
}

TEST_F(SoundsTest, MuteStopsRunningFadesAndUnmuteRestoresOnlyTheCurrentChannel) {
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    Sounds::current().playMusic("brok_music");
    seconds(0.5);
    // Muting halfway through a crossfade halts the running fades, so neither channel climbs back
    // during the next 2 seconds.
    Sounds::current().muteMusic(0);
    EXPECT_TRUE(trace->contains("mute0"));
    seconds(2);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_EQ(Sounds::current().musicChannel2->volume(), 0);
    Sounds::current().muteMusic(1);
    // Unmuting restores only the current channel, here channel 2; the half-faded old channel stays
    // at 0.
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel2->volume(), 0.6);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
}

TEST_F(SoundsTest, MutedMusicRequestKeepsTheOldMusic) {
    Sounds::current().playMusic("musicSpace");
    Sounds::current().musicMute = true;
    Sounds::current().playMusic("brok_music");
    // A playMusic call while music is muted doesn't switch channels and starts no channel for the
    // new music.
    EXPECT_EQ(Sounds::current().channelChoice, 2);
    EXPECT_FALSE(SoundMixer::current().log().last("brok_musicMC"));
}

TEST_F(SoundsTest, RadioDucksTheMusicAndStopRadioBringsItBack) {
    // Calling stopRadio with no radio running must be harmless; it only starts the fade that
    // brings the music back.
    Sounds::current().stopRadio();  // before any radio: only the music fade back
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    Sounds::current().playRadio("brokSound", 0.5);
    auto radio = SoundMixer::current().log().last("brokSoundMC");
    ASSERT_TRUE(radio);
    // The radio plays at the volume passed, while the music fades to 0 over about 2 seconds.
    EXPECT_DOUBLE_EQ(radio->volume(), 0.5);
    seconds(2.1);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    Sounds::current().stopRadio();
    // stopRadio stops the radio channel at once, and the music then fades back up to 0.6.
    EXPECT_TRUE(radio->stopped);
    seconds(2.1);
    EXPECT_DOUBLE_EQ(Sounds::current().musicChannel1->volume(), 0.6);
    // With both sound and music muted, playRadio starts nothing, so the log still has the one
    // radio entry.
    Sounds::current().soundMute = Sounds::current().musicMute = true;
    Sounds::current().playRadio("brokSound");
    EXPECT_EQ(SoundMixer::current().log().byName("brokSoundMC").size(), 1u);
}

// The room stops the radio on every wall view, radio or not: music muted on the pause screen must
// stay silent as the player walks on, and come back only when unmuted.
TEST_F(SoundsTest, StoppingTheRadioLeavesMutedMusicSilent) {
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    Sounds::current().muteMusic(0);
    Sounds::current().stopRadio();
    // A radio started and stopped while music is muted must not bring the music back when its fade
    // runs.
    Sounds::current().playRadio("brokSound");
    seconds(1);
    Sounds::current().stopRadio();
    seconds(2.1);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_EQ(Sounds::current().musicChannel2->volume(), 0);
    Sounds::current().muteMusic(1);
    // Unmuting brings back the channel that currentMusicChannel names, at the full music volume.
    EXPECT_DOUBLE_EQ(Sounds::current().currentMusicChannel()->volume(), 0.6);
}

TEST_F(SoundsTest, RadioIsSilencedOnlyWhenSoundAndMusicAreBothMuted) {
    struct Case {
        bool soundMute, musicMute, plays;
    } cases[] = {{false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "sound muted " << c.soundMute << ", music muted " << c.musicMute);
        // Each case starts with the radio stopped. The log keeps growing from case to case, so the
        // count is compared with the one taken just before.
        Sounds::current().stopRadio();
        Sounds::current().soundMute = c.soundMute;
        Sounds::current().musicMute = c.musicMute;
        const std::size_t before = SoundMixer::current().log().byName("brokSoundMC").size();
        Sounds::current().playRadio("brokSound");
        EXPECT_EQ(SoundMixer::current().log().byName("brokSoundMC").size(), before + (c.plays ? 1 : 0));
    }
}

namespace {

// The wave a music channel plays, at volume 1, over the sample frames of one block.
std::vector<double> reference(const SoundChannelRef& channel, std::int64_t first, std::size_t count) {
    // One static SampleMixer serves every call, and waveOf gives the unit-volume wave for the
    // channel's sound and length.
    static SampleMixer waves;
    const auto& wave = waves.waveOf(channel->soundName(), channel->length());
    std::vector<double> out(count);
    const std::int64_t started = audio::sampleAt(channel->startedAt());
    // The sample offset from the channel's start wraps modulo the channel length in samples,
    // because looping music repeats. Scaling by 32767 matches a full-scale 16-bit sample.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = 32767.0 * wave.at((first + static_cast<std::int64_t>(i) - started) %
                                   audio::sampleAt(channel->length()));
    return out;
}

}  // namespace

// What is heard during a change of music: the old music's level in the mix follows its fade to 0
// frame by frame, the new one stays at the music volume.
TEST_F(SoundsTest, TheCrossFadeIsHeardAsItsTweenGoes) {
    Sounds::current().playMusic("musicSpace");
    seconds(2.1);
    FrameAudio output;
    auto old = Sounds::current().musicChannel1;
    Sounds::current().playMusic("brok_music");
    auto next = Sounds::current().musicChannel2;
    std::vector<double> heard;
    for (int frame = 0; frame < 130; ++frame) {
        // This is the old channel's volume read before the frame is rendered, for comparison with
        // what the frame actually played.
        const double tweened = old->volume();
        // The index of the first sample in the block about to be rendered, so the reference waves
        // line up with it.
        const std::int64_t first = output.nextSample();
        frames(1);
        const auto& block = output.renderUntilNow();
        // The block is interleaved stereo, two values per sample frame, so block[2 * i] below is
        // the left channel.
        ASSERT_EQ(block.size(), 2 * static_cast<std::size_t>(audio::kSamplesPerFrame));
        // The two musics are chords apart: the least-squares split of the left channel into the
        // two waves gives each one's level.
        auto a = reference(old, first, block.size() / 2), b = reference(next, first, block.size() / 2);
        // These are the sums for the normal equations of y ≈ oldLevel·a + newLevel·b, which form
        // the matrix [aa ab; ab bb] times the levels equal to [ay by].
        double aa = 0, bb = 0, ab = 0, ay = 0, by = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double y = block[2 * i];
            aa += a[i] * a[i], bb += b[i] * b[i], ab += a[i] * b[i], ay += a[i] * y, by += b[i] * y;
        }
        // Cramer's rule solves the 2×2 system. det is nonzero only while the two waves differ,
        // which is why the musics must be chords apart.
        const double det = aa * bb - ab * ab;
        const double oldLevel = (ay * bb - by * ab) / det, newLevel = (by * aa - ay * ab) / det;
        // The level heard in a frame is the one the tween set in it.
        const double expected = old->playing() ? old->volume() : 0;
        EXPECT_NEAR(oldLevel, expected, 2e-3) << frame;
        EXPECT_NEAR(newLevel, 0.6, 2e-3) << frame;
        // Only frame 0 is checked against the volume read before rendering, and loosely at 0.02,
        // because the tween moves during the frame.
        if (frame == 0) {
            EXPECT_NEAR(oldLevel, tweened, 0.02);
        }
        heard.push_back(oldLevel);
    }
    // Down from the music volume to silence over the fade's 2 seconds, never rising.
    EXPECT_GT(heard.front(), 0.55);
    // Each frame may rise above the one before by no more than the fitting tolerance of 2e-3.
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_LE(heard[i], heard[i - 1] + 2e-3) << i;
    // Frame 60 falls inside the fade, so the old music is partly heard; by frame 121 the fade is
    // over and it is silent.
    EXPECT_GT(heard[60], 0.02);
    EXPECT_LT(heard[60], 0.58);
    EXPECT_NEAR(heard[121], 0, 2e-3);
}

TEST_F(SoundsTest, MutedMusicIsSilentAndUnmutedMusicIsHeardAgain) {
    Sounds::current().playMusic("musicSpace");
    seconds(0.5);
    FrameAudio output;
    // Renders one frame and returns the largest absolute sample in it, where 0 means total
    // silence.
    auto peak = [&] {
        frames(1);
        int loudest = 0;
        for (std::int16_t s : output.renderUntilNow()) loudest = std::max(loudest, std::abs(int{s}));
        return loudest;
    };
    EXPECT_GT(peak(), 2000);
    Sounds::current().muteMusic(0);
    // Silence is required in every one of 150 frames after the mute, well past any fade, not just
    // at the end.
    for (int frame = 0; frame < 150; ++frame) ASSERT_EQ(peak(), 0) << frame;
    Sounds::current().soundMute = true;
    // A muted effect adds nothing to the mix either.
    Sounds::current().playSound("menuSelect", 1);
    EXPECT_EQ(peak(), 0);
    Sounds::current().muteMusic(1);
    // Unmuting is heard in the very next frame.
    EXPECT_GT(peak(), 2000);
}
