/*
 * Checks that library sounds play on channels whose plays are recorded in the current SoundMixer's
 * log. SetUp defines two library sounds, each test makes a Sound from the library and plays it,
 * and advance() moves time forward so that channels end, fire SOUND_COMPLETE and leave the mixer.
 * TearDown clears the library so that no definition carries into the next test.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundMixer.h"

using namespace platform;

namespace {

class SoundChannelTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Lengths count in the units advance() takes, so menuSelectMC played three times ends at
        // 300 × 3 = 900.
        SoundLibrary::define("menuSelectMC", {300, ""});
        SoundLibrary::define("musicSpaceMC", {1000, "music/space.wav"});
    }
    void TearDown() override {
        // The library is cleared before the base teardown, so the next SetUp defines its sounds
        // afresh.
        SoundLibrary::clear();
        ServiceTest::TearDown();
    }
    // Reads the log of whichever mixer is current, so each test sees only its own plays.
    SoundLog& log() { return SoundMixer::current().log(); }
};

}  // namespace

TEST_F(SoundChannelTest, OnlyLibrarySoundClassesMakeSounds) {
    // An undefined name gives null, not a silent sound.
    EXPECT_EQ(Sound::fromLibrary("missingMC"), nullptr);
    auto s = Sound::fromLibrary("musicSpaceMC");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->length(), 1000);
    EXPECT_EQ(s->definition().file, "music/space.wav");
}

TEST_F(SoundChannelTest, PlayIsRecordedWithLoopsAndVolume) {
    auto s = Sound::fromLibrary("musicSpaceMC");
    auto channel = s->play(0, 9999, SoundTransform::make(0.6));
    auto r = log().last("musicSpaceMC");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->loops, 9999);
    EXPECT_DOUBLE_EQ(r->volume(), 0.6);
    EXPECT_TRUE(r->playing());
    // The channel holds the same record object that the log returns as the name's last entry.
    EXPECT_EQ(channel->record(), r);
}

TEST_F(SoundChannelTest, TransformIsCopiedOnReadAndAppliedOnAssign) {
    auto channel = Sound::fromLibrary("musicSpaceMC")->play(0, 1, SoundTransform::make(1));
    auto t = channel->soundTransform();
    t->setVolume(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 1);  // a copy: nothing changes yet
    channel->setSoundTransform(t);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    // By name, as a tween plugin does: read the transform, change `volume`, assign it back.
    Value read = channel->get("soundTransform");
    read.asObject()->set("volume", 0.5);
    channel->set("soundTransform", read);
    // The record keeps every volume applied, in order, starting with the one passed to play.
    EXPECT_EQ(channel->record()->volumes, (std::vector<double>{1, 0.25, 0.5}));
}

TEST_F(SoundChannelTest, EndsAfterLengthTimesLoopsWithSoundComplete) {
    auto channel = Sound::fromLibrary("menuSelectMC")->play(0, 3);
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Function::make([&] { ++completes; }));
    // 899 is one short of 3 × 300, so the channel still plays, and the next unit ends it.
    advance(899);
    EXPECT_TRUE(channel->playing());
    advance(1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(channel->record()->completed);
    // Later time fires no second SOUND_COMPLETE, and the mixer no longer lists the channel.
    advance(1000);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(SoundMixer::current().playing().empty());
}

TEST_F(SoundChannelTest, StopEndsWithoutCompleteAndIdleChannelsAreHarmless) {
    // A channel made directly, not by play, has no record, so stop and a new transform leave the
    // log empty.
    auto idle = std::make_shared<SoundChannel>();
    idle->stop();
    idle->setSoundTransform(SoundTransform(0));
    EXPECT_DOUBLE_EQ(idle->soundTransform()->volume(), 0);
    EXPECT_TRUE(log().records().empty());

    auto channel = Sound::fromLibrary("menuSelectMC")->play();
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Function::make([&] { ++completes; }));
    advance(100);
    channel->stop();
    // A second stop has no further effect.
    channel->stop();
    advance(1000);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(channel->record()->stopped);
    EXPECT_FALSE(channel->record()->completed);
    // The position stays at the moment of the stop, though 1000 more passes afterwards.
    EXPECT_DOUBLE_EQ(channel->position(), 100);
}

TEST_F(SoundChannelTest, PlayingChannelIsHeldByTheMixerUntilItEnds) {
    // Only a weak pointer is kept, so the channel lives just as long as the mixer holds it, which
    // is until its 300 end.
    std::weak_ptr<SoundChannel> weak = Sound::fromLibrary("menuSelectMC")->play();
    EXPECT_FALSE(weak.expired());
    advance(300);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(log().last("menuSelectMC")->completed);
}
