// The generated stand-in waves: which kind of sound a name gets, and the shape of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sound/AudioFormat.h"
#include "platform/sound/PlaceholderWave.h"

using namespace platform;

TEST(PlaceholderWaveTest, TheKindFollowsTheNameAndTheLength) {
    struct Case {
        const char* name;
        double ms;
        ToneKind kind;
    };
    for (const Case& c :
         {Case{"clickSoundMC", 400, ToneKind::Blip}, Case{"unlockDoorMC", 400, ToneKind::Blip},
          Case{"phoneRingMC", 3000, ToneKind::Ring}, Case{"musicSpaceMC", 90000, ToneKind::Chord},
          Case{"brok_end_musicMC", 5000, ToneKind::Chord}, Case{"brokSoundMC", 90000, ToneKind::Chord},
          Case{"radioNoiseMC", 5000, ToneKind::Noise}, Case{"waterRunMC", 2000, ToneKind::Noise},
          Case{"woosh2MC", 400, ToneKind::Noise}})
        EXPECT_EQ(toneKindOf(c.name, c.ms), c.kind) << c.name;
}

TEST(PlaceholderWaveTest, EachKindHasItsShapeAndEachNameItsOwnWave) {
    auto energy = [](const PlaceholderWave& w, double fromMs, double toMs) {
        double sum = 0;
        for (auto i = audio::sampleAt(fromMs); i < audio::sampleAt(toMs); ++i) sum += w.at(i) * w.at(i);
        return sum;
    };
    // A blip is loud at once and over soon.
    auto bing = PlaceholderWave::make("bingMC", 400);
    EXPECT_FALSE(bing.periodic());
    EXPECT_GT(energy(bing, 0, 100), 20 * energy(bing, 100, 400));
    EXPECT_EQ(bing.at(audio::sampleAt(400)), 0);
    // Two blips of other names are pitched apart.
    auto pop = PlaceholderWave::make("popMC", 400);
    double difference = 0;
    for (auto i = 0; i < audio::sampleAt(100); ++i) difference += std::abs(bing.at(i) - pop.at(i));
    EXPECT_GT(difference, 100);
    // A ring: two bursts and a pause, repeating.
    auto ring = PlaceholderWave::make("phoneRingMC", 6000);
    EXPECT_TRUE(ring.periodic());
    EXPECT_GT(energy(ring, 0, 400), 1000);
    EXPECT_EQ(energy(ring, 410, 590), 0);
    EXPECT_EQ(energy(ring, 1010, 1500), 0);
    EXPECT_FLOAT_EQ(ring.at(10), ring.at(10 + audio::sampleAt(1500)));
    // Music: a chord that never falls silent and repeats without a seam.
    auto music = PlaceholderWave::make("musicSpaceMC", 90000);
    EXPECT_TRUE(music.periodic());
    for (double ms = 0; ms < 2000; ms += 100) EXPECT_GT(energy(music, ms, ms + 100), 10) << ms;
    const auto loop = static_cast<std::int64_t>(music.size());
    EXPECT_NEAR(music.at(loop - 1), music.at(-1 + 2 * loop), 1e-6);
    EXPECT_LT(std::abs(music.at(loop) - music.at(loop - 1)), 0.01);
    // Radio noise keeps going too, whatever its length; a rush of noise swells and fades.
    for (double length : {2000.0, 10000.0}) {
        auto radio = PlaceholderWave::make("radioNoiseMC", length);
        EXPECT_EQ(radio.kind(), ToneKind::Noise);
        for (double ms = 0; ms < 2000; ms += 250) EXPECT_GT(energy(radio, ms, ms + 250), 1) << ms;
    }
    auto woosh = PlaceholderWave::make("woosh1MC", 400);
    EXPECT_GT(energy(woosh, 150, 250), 25 * energy(woosh, 0, 20));
    // A line of talk: syllables with gaps between them.
    auto line = PlaceholderWave::make("talkBloodMC", 1200);
    double quietest = 1, loudest = 0;
    for (double ms = 0; ms < 1000; ms += 10) {
        quietest = std::min(quietest, energy(line, ms, ms + 10));
        loudest = std::max(loudest, energy(line, ms, ms + 10));
    }
    EXPECT_GT(loudest, 20 * quietest);
}
