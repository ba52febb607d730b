/*
 * Tests the volume key of TweenPlus on sound channels. A fade writes the channel's sound transform
 * back on each step and ends exactly on its target. A later volume tween of the same channel takes
 * over from an earlier one, and relative text such as "-=0.5" leaves the transform alone.
 * CountingChannel counts those write-backs by routing soundTransform through its own property
 * table.
 */
#include <gtest/gtest.h>

#include "platform/sound/SoundChannel.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"
#include "tween/VolumePlugin.h"

using namespace tween;
using namespace tween::testing;
using platform::SoundChannel;
using platform::SoundTransform;
using VolumePluginTest = TweenTest;

namespace {

// A channel that counts the transforms assigned to it.
class CountingChannel : public SoundChannel {
public:
    static const platform::PropertyTable& classProperties() {
        // The table is built once. It inherits SoundChannel's properties and replaces the
        // soundTransform accessor with a copy whose setter counts each assignment before applying
        // it; the getter stays the base one.
        static const platform::PropertyTable table = [] {
            platform::PropertyTable t(&SoundChannel::classProperties());
            platform::PropertyAccessor a = *SoundChannel::classProperties().find("soundTransform");
            a.set = [](platform::Object& o, const platform::Value& v) {
                auto& self = static_cast<CountingChannel&>(o);
                ++self.assignments;
                // A value that is not a SoundTransform is still counted but not applied.
                if (auto st = v.as<SoundTransform>()) self.setSoundTransform(*st);
            };
            t.add("soundTransform", a);
            return t;
        }();
        return table;
    }
    // Overriding properties makes property writes on this object go through the counting table
    // instead of the base one.
    const platform::PropertyTable& properties() const override { return classProperties(); }
    int assignments = 0;
};

}  // namespace

TEST_F(VolumePluginTest, VolumeFadesAChannelToExactlyZero) {
    auto channel = std::make_shared<CountingChannel>();
    TweenPlus::to(channel, 2, {{"volume", 0}});
    run(1);
    EXPECT_GT(channel->volume(), 0);
    EXPECT_LT(channel->volume(), 1);
    int midway = channel->assignments;
    EXPECT_GE(midway, 59);  // written back on every step
    // The extra 1.2 seconds passes the 2-second end, so the volume lands on 0 itself rather than
    // near it.
    run(1.2);
    EXPECT_EQ(channel->volume(), 0);
}

TEST_F(VolumePluginTest, VolumeAtItsTargetStillReassignsTheTransform) {
    auto channel = std::make_shared<CountingChannel>();
    // The volume already starts at 1, yet the transform is still written on the steps, more than
    // 20 times within 0.6 seconds.
    TweenPlus::to(channel, 0.5, {{"volume", 1}});
    run(0.6);
    EXPECT_EQ(channel->volume(), 1);
    EXPECT_GT(channel->assignments, 20);
}

TEST_F(VolumePluginTest, LaterVolumeTweenOfAChannelTakesOver) {
    auto channel = std::make_shared<SoundChannel>();
    channel->setSoundTransform(SoundTransform(0.6));
    int firstDone = 0;
    TweenPlus::to(channel, 2, {{"volume", 0}, {"onComplete", [&] { ++firstDone; }}});
    run(0.5);
    // Started 0.5 seconds into the first fade, this tween takes the channel: the first one never
    // completes or calls onComplete, and after 2.5 more seconds the volume is back at 0.6.
    TweenPlus::to(channel, 2, {{"volume", 0.6}});
    run(2.5);
    EXPECT_EQ(firstDone, 0);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.6);
}

TEST_F(VolumePluginTest, RelativeVolumeTextIsAPlainProperty) {
    TweenPlus::initClass();
    auto channel = std::make_shared<SoundChannel>();
    Tween::to(channel, 0.1, {{"volume", "-=0.5"}});
    run(0.2);
    EXPECT_EQ(channel->volume(), 1);  // the transform was not touched
}
