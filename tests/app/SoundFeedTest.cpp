#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "DeviceBuffer.h"
#include "SoundFeed.h"
#include "platform/sound/AudioFormat.h"

using app::DeviceBuffer;
using app::SoundFeed;

namespace {

constexpr std::int64_t kFrame = platform::audio::kSamplesPerFrame;
constexpr std::int64_t kChunk = 1024;
constexpr double kFrameMs = 1000.0 / 60.0;

// A clock stretch as a recognisable sound: each sample frame holds its clock sample's number
// (never 0), so the device's output shows which clock time it plays and where it was silent.
std::vector<std::int16_t> markedSound(SoundFeed::Stretch stretch) {
    std::vector<std::int16_t> samples;
    for (std::int64_t i = stretch.first; i < stretch.first + stretch.count; ++i) {
        const auto mark = static_cast<std::int16_t>(1 + (i % 30000 + 30000) % 30000);
        samples.push_back(mark);
        samples.push_back(mark);
    }
    return samples;
}

struct Played {
    std::vector<std::int16_t> marks;  // the left channel of every read
    std::vector<DeviceBuffer::DryRun> dryRuns;
    std::int64_t repeats = 0, skips = 0;
    bool withinMarks = true;
};

// The game's frames (on the clock, with jitter, and an optional stall) against a device that reads
// a chunk every `readMs`, for `seconds`: the feed chooses, a buffer holds, the device reads.
Played play(double readMs, double seconds, double stallAtMs = -1, double stallMs = 0) {
    DeviceBuffer buffer;
    SoundFeed feed(kChunk);
    std::mt19937 jitter(7);
    std::uniform_real_distribution<double> late(-4, 4);
    Played played;
    double frameAt = 0, readAt = readMs / 2;
    std::vector<Uint8> out(kChunk * 4);
    while (frameAt < seconds * 1000 || readAt < seconds * 1000) {
        if (readAt <= frameAt) {
            buffer.read(out.data(), static_cast<int>(out.size()));
            for (std::size_t i = 0; i < out.size(); i += 4) {
                std::int16_t left = 0;
                std::memcpy(&left, &out[i], sizeof left);
                played.marks.push_back(left);
            }
            readAt += readMs;
            continue;
        }
        const auto stretch = feed.next(platform::audio::sampleAt(frameAt), buffer.queued());
        buffer.queue(markedSound(stretch));
        const std::int64_t queued = buffer.queued();
        if (queued < feed.lowMark() || queued > feed.highMark()) played.withinMarks = false;
        for (const auto& run : buffer.takeDryRuns()) played.dryRuns.push_back(run);
        frameAt += kFrameMs + late(jitter);
        if (stallAtMs >= 0 && frameAt >= stallAtMs && frameAt < stallAtMs + kFrameMs) frameAt += stallMs;
    }
    played.repeats = feed.repeats();
    played.skips = feed.skips();
    return played;
}

// Whether every step of the played clock time is the next sample, or a jump by whole frames back
// (a frame played again) or forwards (clock time left out); silence counts as a break.
std::vector<std::int64_t> jumps(const std::vector<std::int16_t>& marks, std::size_t from) {
    std::vector<std::int64_t> found;
    for (std::size_t i = from + 1; i < marks.size(); ++i) {
        std::int64_t step = marks[i] - marks[i - 1];
        if (step < -15000) step += 30000;
        if (step > 15000) step -= 30000;
        if (step != 1) found.push_back(marks[i] == 0 || marks[i - 1] == 0 ? 0 : step - 1);
    }
    return found;
}

}  // namespace

// However the device's pace drifts from the clock's, it never runs dry and never hears silence:
// the queue stays between the marks, and the sound is the clock's, with whole frames played again
// (device faster) or left out (device slower). At a matched pace nothing is corrected.
TEST(SoundFeedTest, FollowsADeviceFasterOrSlowerThanTheClockWithoutGaps) {
    struct Case {
        double readMs;
        bool faster, slower;
    };
    const double matched = 1000.0 * kChunk / platform::audio::kSampleRate;
    for (const Case& c : {Case{15, true, false}, Case{20, true, false}, Case{matched, false, false},
                          Case{27, false, true}, Case{35, false, true}}) {
        SCOPED_TRACE(c.readMs);
        const Played played = play(c.readMs, 20);
        EXPECT_TRUE(played.dryRuns.empty());
        EXPECT_TRUE(played.withinMarks);
        for (std::size_t i = 0; i < played.marks.size(); ++i) ASSERT_NE(played.marks[i], 0) << i;
        int back = 0, forward = 0;
        for (std::int64_t jump : jumps(played.marks, 0)) {
            if (jump < 0) {
                EXPECT_EQ(-jump % kFrame, 0) << jump;
                ++back;
            } else {
                ++forward;
            }
        }
        // The last frame played again may still be queued when the run ends.
        EXPECT_TRUE(back == played.repeats || back == played.repeats - 1) << back;
        // Frames left out one after another show as one jump.
        EXPECT_LE(forward, played.skips);
        EXPECT_EQ(played.repeats > 0, c.faster);
        EXPECT_EQ(played.skips > 0, c.slower);
    }
}

// Frames that stall longer than the queue lasts run the device dry (and say so, many reads after
// the last frame's sound); afterwards the feed goes on with the clock's newest time, queued
// halfway between the marks, rather than the late sound of the stall.
TEST(SoundFeedTest, AfterAStallGoesOnWithTheNewestSound) {
    const double matched = 1000.0 * kChunk / platform::audio::kSampleRate;
    const Played played = play(matched, 5, 2000, 500);
    ASSERT_EQ(played.dryRuns.size(), 1u);
    EXPECT_GE(played.dryRuns[0].readsAfterQueue, 3);
    EXPECT_GE(played.dryRuns[0].length,
              platform::audio::sampleAt(500) - SoundFeed(kChunk).highMark() - kChunk);
    EXPECT_EQ(played.repeats, 0);
    EXPECT_EQ(played.skips, 1);
    // Sound, then the dry run's silence, then sound again from a later clock time.
    const auto& dry = played.dryRuns[0];
    const auto before = played.marks[static_cast<std::size_t>(dry.at - 1)];
    const auto after = played.marks[static_cast<std::size_t>(dry.at + dry.length)];
    EXPECT_NE(before, 0);
    EXPECT_NE(after, 0);
    EXPECT_GT((after - before + 30000) % 30000, platform::audio::sampleAt(300));
}

// The device's side of the buffer: a read with too little queued plays what there is, then
// silence, kept as one dry run (reads in a row merged) at its place in the output; nothing counts
// before the game's first frame; the first sound's place is kept.
TEST(SoundFeedTest, TheBufferKeepsWhereAndWhenTheDeviceRanDry) {
    DeviceBuffer buffer;
    std::vector<Uint8> out(400 * 4, 0xAA);
    buffer.read(out.data(), static_cast<int>(out.size()));
    EXPECT_TRUE(buffer.takeDryRuns().empty());
    EXPECT_EQ(buffer.firstSound(), -1);
    EXPECT_EQ(out[0], 0);

    std::vector<std::int16_t> sound(2 * 500, 0);
    sound[2 * 300 + 1] = 9;  // the first sound, 300 frames in
    buffer.queue(sound);
    EXPECT_EQ(buffer.queued(), 500);
    buffer.read(out.data(), static_cast<int>(out.size()));  // 400 of 500
    buffer.read(out.data(), static_cast<int>(out.size()));  // 100, then 300 of silence
    buffer.read(out.data(), static_cast<int>(out.size()));  // 400 of silence
    EXPECT_EQ(buffer.firstSound(), 400 + 300);
    auto runs = buffer.takeDryRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].at, 400 + 500);
    EXPECT_EQ(runs[0].length, 300 + 400);
    EXPECT_EQ(runs[0].readsAfterQueue, 2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[out.size() - 1], 0);

    buffer.queue({});  // a frame with nothing to add still counts as the frame's turn
    buffer.read(out.data(), static_cast<int>(out.size()));
    runs = buffer.takeDryRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].at, 400 * 4);
    EXPECT_EQ(runs[0].readsAfterQueue, 1);
}
