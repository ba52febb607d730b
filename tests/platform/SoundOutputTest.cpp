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
