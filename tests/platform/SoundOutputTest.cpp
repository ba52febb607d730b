#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ServiceTestSupport.h"
#include "TempDirectory.h"
#include "platform/core/Trace.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/sound/AudioFormat.h"
#include "platform/sound/FrameAudio.h"
#include "platform/sound/PlaceholderWave.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/WavWriter.h"

using namespace platform;

namespace {

constexpr std::size_t kFrame = audio::kSamplesPerFrame;

// The samples of a WAV file as written by the sound output, after checking its header.
std::vector<std::int16_t> readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                          bytes[at + 3] << 24);
    };
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return {};
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1u);  // integer PCM
    EXPECT_EQ(u16(22), 2u);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(u32(40), bytes.size() - 44);
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(u16(at)));
    return samples;
}

// The loudest sample of one frame's block (frame counted from 1).
int peakOfFrame(const std::vector<std::int16_t>& samples, int frame) {
    int peak = 0;
    const std::size_t from = (static_cast<std::size_t>(frame) - 1) * kFrame * 2;
    for (std::size_t i = from; i < from + kFrame * 2 && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

class SoundOutputTest : public ServiceTest {
protected:
    // One frame in the runtime's order: services (ended sounds) at the frame's time, then the clock
    // moves on and the frame's block is mixed.
    const std::vector<std::int16_t>& step(FrameAudio& output) {
        runFrameServices();
        clock_->advanceFrame();
        return output.renderUntilNow();
    }
    void TearDown() override {
        SoundLibrary::clear();
        ServiceTest::TearDown();
    }
    TempDirectory dir_;
};

}  // namespace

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

// A sound played in frame 10 is heard from the first sample of frame 10's block, and not before;
// it stops with its length; the file holds one frame's samples per frame.
TEST_F(SoundOutputTest, ASoundStartsOnTheFrameItIsPlayedAndEndsWithItsLength) {
    std::ofstream(dir_.path() / "sounds.json") << R"({"symbols": {"bingMC": {"kind": "sound", "ms": 400}}})";
    HeadlessOptions options;
    options.frames = 60;
    options.libraryDir = dir_.path().string();
    options.inputFile = (dir_.path() / "input.txt").string();
    options.audioOut = (dir_.path() / "out.wav").string();
    std::ofstream(options.inputFile) << "10 call bing\n";
    HeadlessRunner runner(options);
    SoundChannelRef channel;
    runner.onCall = [&](Runtime&, const std::vector<std::string>&) {
        channel = Sound::fromLibrary("bingMC")->play();
    };
    ASSERT_EQ(runner.run(), 0);
    ASSERT_TRUE(channel);
    auto samples = readWav(options.audioOut);
    ASSERT_EQ(samples.size(), 60 * kFrame * 2);
    for (int frame = 1; frame < 10; ++frame) EXPECT_EQ(peakOfFrame(samples, frame), 0) << frame;
    int firstMs = 0;
    for (std::size_t i = 9 * kFrame * 2; i < 9 * kFrame * 2 + 90; ++i)
        firstMs = std::max(firstMs, std::abs(int{samples[i]}));
    EXPECT_GT(firstMs, 1000);
    // 400 ms: frames 10 to 33.
    EXPECT_GT(peakOfFrame(samples, 33), 0);
    for (int frame = 34; frame <= 60; ++frame) EXPECT_EQ(peakOfFrame(samples, frame), 0) << frame;
}

// The channel's volume transform is heard: half the volume gives half the samples, volume 0 is
// silence, and the next block follows a change at once.
TEST_F(SoundOutputTest, TheVolumeTransformScalesTheChannelAndZeroIsSilent) {
    SoundLibrary::define("musicSpaceMC", {90000, ""});
    FrameAudio output;
    auto channel = Sound::fromLibrary("musicSpaceMC")->play(0, 9999);
    std::vector<std::int16_t> full = step(output);
    ASSERT_EQ(full.size(), kFrame * 2);

    Session::current().end();
    setClock(clock_ = std::make_shared<VirtualClock>());
    SoundLibrary::define("musicSpaceMC", {90000, ""});
    FrameAudio again;
    channel = Sound::fromLibrary("musicSpaceMC")->play(0, 9999, SoundTransform::make(0.5));
    const auto& half = step(again);
    ASSERT_EQ(half.size(), full.size());
    int loudest = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_NEAR(half[i], full[i] / 2.0, 1.0) << i;
        loudest = std::max(loudest, std::abs(int{full[i]}));
    }
    EXPECT_GT(loudest, 3000);
    channel->setSoundTransform(SoundTransform(0));
    for (std::int16_t s : step(again)) ASSERT_EQ(s, 0);
    channel->setSoundTransform(SoundTransform(1, -1));  // all left
    const auto& left = step(again);
    int leftPeak = 0, rightPeak = 0;
    for (std::size_t i = 0; i < left.size(); i += 2) {
        leftPeak = std::max(leftPeak, std::abs(int{left[i]}));
        rightPeak = std::max(rightPeak, std::abs(int{left[i + 1]}));
    }
    EXPECT_GT(leftPeak, 3000);
    EXPECT_EQ(rightPeak, 0);
}

// Loops play the sound again from its start; a stopped channel is not heard after the stop.
TEST_F(SoundOutputTest, LoopsRepeatAndAStoppedChannelFallsSilent) {
    SoundLibrary::define("bingMC", {100, ""});
    FrameAudio output;
    Sound::fromLibrary("bingMC")->play(0, 3);
    std::vector<std::int16_t> all;
    for (int i = 0; i < 30; ++i) {
        const auto& block = step(output);
        all.insert(all.end(), block.begin(), block.end());
    }
    const std::size_t play = static_cast<std::size_t>(audio::sampleAt(100)) * 2;
    for (std::size_t i = 0; i < play; ++i) {
        ASSERT_EQ(all[i], all[i + play]) << i;
        ASSERT_EQ(all[i], all[i + 2 * play]) << i;
    }
    for (std::size_t i = 3 * play; i < all.size(); ++i) ASSERT_EQ(all[i], 0) << i;

    auto channel = Sound::fromLibrary("bingMC")->play(0, 9999);
    EXPECT_FALSE(step(output).empty());
    channel->stop();
    for (std::int16_t s : step(output)) ASSERT_EQ(s, 0);
}

// Many loud sounds at once are bent towards full scale, not cut off: no sample reaches it, and the
// loudest still sound loud.
TEST_F(SoundOutputTest, LoudSoundsTogetherAreLimitedSmoothly) {
    FrameAudio output;
    for (const char* name : {"aMC", "bMC", "cMC", "dMC", "eMC", "fMC", "gMC", "hMC"}) {
        SoundLibrary::define(name, {400, ""});
        Sound::fromLibrary(name)->play(0, 1, SoundTransform::make(1.5));
    }
    int peak = 0;
    for (int i = 0; i < 6; ++i)
        for (std::int16_t s : step(output)) peak = std::max(peak, std::abs(int{s}));
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 26000);
}

TEST_F(SoundOutputTest, AnUnwritableFileIsTracedAndTheRunGoesOn) {
    TraceCapture traces;
    HeadlessOptions options;
    options.frames = 3;
    options.audioOut = (dir_.path() / "no-such-folder" / "out.wav").string();
    EXPECT_EQ(HeadlessRunner(options).run(), 0);
    EXPECT_TRUE(traces.contains("sound output: cannot write " + options.audioOut));
}
