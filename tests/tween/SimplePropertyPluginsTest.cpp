/*
 * Checks the simple property plugins, roundProps, frame, frameLabel, hexColors, endArray and
 * shortRotation, by rendering tweens by hand at chosen ratios and reading the target. clip builds
 * a stopped movie clip with a given frame count and labels, and object builds a plain object from
 * entries, used both as a target and as plugin settings. Most cases render the tween directly
 * after handRendered has taken it off its timeline; the overwrite case instead runs frames through
 * the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/MovieClip.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Array;
using platform::Object;
using platform::Value;
using SimplePropertyPluginsTest = TweenTest;

namespace {

std::shared_ptr<platform::MovieClip> clip(int frames, std::vector<platform::FrameLabelDef> labels = {}) {
    auto timeline = std::make_shared<platform::ClipDef>();
    timeline->frames = frames;
    timeline->labels = std::move(labels);
    auto c = std::make_shared<platform::MovieClip>("Steps", timeline);
    // Stopped so that only the tween moves currentFrame.
    c->stop();
    return c;
}

platform::ObjectRef object(std::initializer_list<VarsEntry> entries) {
    return makeVars(entries);
}

}  // namespace

TEST_F(SimplePropertyPluginsTest, RoundPropsWritesRoundedHalfAwayFromZero) {
    auto s = std::make_shared<Sprite>();
    auto t = handRendered(s, {{"x", 5}, {"y", -5}, {"alpha", 0}, {"roundProps", "x,y"}});
    struct Case {
        double ratio, x, y, alpha;
    };
    // x = 5r and y = -5r rounded half away from zero; alpha is not named and stays exact.
    for (const Case& c :
         {Case{0.25, 1, -1, 0.75}, Case{0.5, 3, -3, 0.5}, Case{0.75, 4, -4, 0.25}, Case{1, 5, -5, 0}}) {
        // At 0.5 x is 2.5 and y is -2.5, which round to 3 and -3: halves go away from zero on both
        // sides.
        t->render(c.ratio);
        EXPECT_EQ(s->x(), c.x) << c.ratio;
        EXPECT_EQ(s->y(), c.y) << c.ratio;
        EXPECT_DOUBLE_EQ(s->alpha(), c.alpha) << c.ratio;
    }
}

TEST_F(SimplePropertyPluginsTest, RoundPropsNamesAnArrayAndAPropertyNothingAnimates) {
    auto s = std::make_shared<Sprite>();
    // scaleZ is named for rounding but has no tween, so it must not be created on the sprite.
    auto t = handRendered(s, {{"x", 3}, {"roundProps", tween::params({"x", "scaleZ"})}});
    t->render(0.5);
    EXPECT_EQ(s->x(), 2);  // 1.5 away from zero
    EXPECT_FALSE(s->has("scaleZ"));
}

TEST_F(SimplePropertyPluginsTest, RoundedPropertyIsStillOverwrittenByALaterTween) {
    TweenPlus::initClass();
    auto s = std::make_shared<Sprite>();
    auto first = Tween::to(s, 1, {{"x", 100}, {"y", 100}, {"roundProps", "x"}, {"ease", Linear::easeNone}});
    run(0.25);
    EXPECT_EQ(s->x(), std::round(s->x()));
    auto second = Tween::to(s, 1, {{"x", -50}});
    run(0.1);
    // Killing the newer tween after it took x leaves x to no tween: the first keeps moving y but
    // no longer writes x.
    second->kill();
    const double x = s->x();
    const double y = s->y();
    run(0.2);
    EXPECT_EQ(s->x(), x);  // the first tween gave x up with its rounding
    EXPECT_GT(s->y(), y);
    EXPECT_TRUE(first->isActive());
}

TEST_F(SimplePropertyPluginsTest, FrameStepsThroughWholeFramesOnly) {
    auto c = clip(10);
    auto t = handRendered(c, {{"frame", 7.6}});
    // frame = 1 + 6.6 r rounded half away from zero.
    for (double r : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        t->render(r);
        // For example r = 0.25 gives 2.65, rounded to 3, and r = 1 gives 7.6, rounded to 8.
        EXPECT_EQ(c->currentFrame(), static_cast<int>(std::floor(1 + 6.6 * r + 0.5))) << r;
    }
    EXPECT_EQ(c->currentFrame(), 8);
}

TEST_F(SimplePropertyPluginsTest, FrameRefusesAnythingButAClipAndANumber) {
    auto c = clip(10);
    auto t = handRendered(c, {{"frame", "+=2"}, {"x", 5}});
    t->render(1);
    EXPECT_EQ(c->currentFrame(), 1);  // a relative text is not a frame number
    auto s = std::make_shared<Sprite>();
    s->set("frame", 1);
    auto u = handRendered(s, {{"frame", 4}});
    u->render(1);
    EXPECT_EQ(s->get("frame").toNumber(), 4);  // a plain property of an object that is no clip
}

TEST_F(SimplePropertyPluginsTest, FrameLabelGoesToTheLastLabelOfThatName) {
    auto c = clip(20, {{"open", 5}, {"shut", 9}, {"open", 15}});
    // Two labels share the name open; the tween heads for frame 15, not 5, starting from frame 1.
    auto t = handRendered(c, {{"frameLabel", "open"}});
    t->render(0.5);
    EXPECT_EQ(c->currentFrame(), 8);  // 1 + 14 * 0.5
    t->render(1);
    EXPECT_EQ(c->currentFrame(), 15);
}

TEST_F(SimplePropertyPluginsTest, FrameLabelUnknownStaysAndNoClipIsRefused) {
    auto c = clip(20, {{"open", 5}});
    // Moved off frame 1 so that staying put is visible.
    c->gotoAndStop(3);
    auto t = handRendered(c, {{"frameLabel", "missing"}});
    t->render(1);
    EXPECT_EQ(c->currentFrame(), 3);
    auto s = std::make_shared<Sprite>();
    auto u = handRendered(s, {{"frameLabel", "open"}});
    u->render(1);
    EXPECT_FALSE(s->get("frameLabel").isUndefined());  // tweened as a plain property instead
}

TEST_F(SimplePropertyPluginsTest, HexColorsMoveEachChannelTruncated) {
    auto target = object({{"fill", 0xFF0000}, {"line", 0x102030}});
    auto t = handRendered(target, {{"hexColors", object({{"fill", 0x0000FF}, {"line", 0x102030}})}});
    struct Case {
        double ratio;
        int r, g, b;
    };
    // Channels move separately and are truncated: at 0.25 red is 255 - 63.75 = 191.25, giving 191,
    // and blue 63.75, giving 63.
    for (const Case& c : {Case{0, 255, 0, 0}, Case{0.25, 191, 0, 63}, Case{0.5, 127, 0, 127},
                          Case{0.75, 63, 0, 191}, Case{1, 0, 0, 255}}) {
        t->render(c.ratio);
        // Read as an unsigned 32-bit value so the channels can be masked out.
        const auto v = static_cast<std::uint32_t>(target->get("fill").toNumber());
        EXPECT_EQ((v >> 16) & 0xFF, static_cast<unsigned>(c.r)) << c.ratio;
        EXPECT_EQ((v >> 8) & 0xFF, static_cast<unsigned>(c.g)) << c.ratio;
        EXPECT_EQ(v & 0xFF, static_cast<unsigned>(c.b)) << c.ratio;
    }
    EXPECT_EQ(target->get("line").toNumber(), 0x102030);  // equal at both ends: no record, not owned
}

TEST_F(SimplePropertyPluginsTest, HexColorsChannelMayCarryUnderAnOvershoot) {
    auto target = object({{"fill", 0x0000F0}});
    auto t = handRendered(target, {{"hexColors", object({{"fill", 0x0000FF}})}});
    t->render(2);  // the end region clamps time; drive the plugin record past 1 instead
    // The record exists because fill differs at its two ends.
    ASSERT_NE(t->_firstPT, nullptr);
    t->_firstPT->write(3);  // blue 0xF0 + 3 * 15 = 285: carries into green
    EXPECT_EQ(target->get("fill").toNumber(), 285);
}

TEST_F(SimplePropertyPluginsTest, EndArrayTweensOnlyDifferingSetElementsInPlace) {
    // Element 1 is equal at both ends and element 2 holds null rather than a number, so only
    // element 0 may move; null stays even though its end is 3.
    auto a = Array::of({0, 5, Value(nullptr)});
    auto holder = a;  // another holder sees every step
    auto t = handRendered(a, {{"endArray", tween::params({10, 5, 3})}});
    for (double r : {0.0, 0.3, 0.5, 1.0}) {
        t->render(r);
        EXPECT_DOUBLE_EQ(holder->at(0).toNumber(), 10 * r);
        EXPECT_EQ(holder->at(1).toNumber(), 5);
        EXPECT_TRUE(holder->at(2).isNull());
    }
}

TEST_F(SimplePropertyPluginsTest, EndArrayRoundsWhenRoundPropsNamesIt) {
    auto a = Array::of({0.0, 0.0});
    auto t = handRendered(a, {{"endArray", tween::params({-5, 5})}, {"roundProps", "endArray"}});
    t->render(0.5);
    // Halfway gives -2.5 and 2.5, rounded away from zero to -3 and 3.
    EXPECT_EQ(a->at(0).toNumber(), -3);
    EXPECT_EQ(a->at(1).toNumber(), 3);
}

TEST_F(SimplePropertyPluginsTest, ShortRotationTakesTheShorterWay) {
    struct Case {
        double start;
        Value end;
        double change;
        bool radians;
    };
    const double pi = std::numbers::pi;
    // The change takes the shorter way: 350 to 10 is +20, not -340; an exact half turn flips sign,
    // 0 to 180 going -180 and 180 to 0 going +180; 750 from 0 drops whole turns to 30; relative
    // text is kept as given; with useRadians a turn is 2 pi.
    for (const Case& c : {Case{350, 10, 20, false}, Case{10, 350, -20, false}, Case{0, 180, -180, false},
                          Case{180, 0, 180, false}, Case{0, 750, 30, false}, Case{100, "-=90", -90, false},
                          Case{0.1, 2 * pi - 0.1, -0.2, true}, Case{2 * pi - 0.1, 0.1, 0.2, true},
                          Case{0, 3 * pi, -pi, true}}) {
        auto target = object({{"rotation", c.start}});
        auto settings = object({{"rotation", c.end}});
        if (c.radians) settings->set("useRadians", true);
        auto t = handRendered(target, {{"shortRotation", settings}});
        t->render(0.5);
        // The halfway value checks the path: the long way round would put 350 to 10 at 180 rather
        // than 360.
        EXPECT_NEAR(target->get("rotation").toNumber(), c.start + c.change / 2, 1e-9) << c.start;
        t->render(1);
        EXPECT_NEAR(target->get("rotation").toNumber(), c.start + c.change, 1e-9) << c.start;
    }
}

TEST_F(SimplePropertyPluginsTest, ShortRotationRefusesAPlainNumber) {
    auto target = object({{"rotation", 0}});
    auto t = handRendered(target, {{"shortRotation", 90}});
    t->render(1);
    // The plugin takes an object of rotation settings; a bare 90 writes nothing.
    EXPECT_EQ(target->get("rotation").toNumber(), 0);
}
