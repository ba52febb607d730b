/*
 * Checks the visible and autoAlpha tween keys after TweenPlus::initClass. Visibility changes only
 * when a tween reaches the end where visible is false or alpha is zero, and it turns back on as
 * soon as the tween plays away from that end. Each test builds a Sprite, drives time with the
 * fixture's run and frame, and reads visible and alpha.
 */
#include <gtest/gtest.h>

#include "tween/AutoAlphaPlugin.h"
#include "tween/Linear.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"
#include "tween/VisiblePlugin.h"

using namespace tween;
using namespace tween::testing;
using VisibilityPluginsTest = TweenTest;

TEST_F(VisibilityPluginsTest, VisibleSwitchesOnlyAtTheEnd) {
    TweenPlus::initClass();
    auto s = std::make_shared<Sprite>();
    auto t = Tween::to(s, 1, {{"visible", false}, {"x", 10}});
    // At 0.5 of the 1-second tween the sprite is still shown; the next 0.6 passes the end, and
    // only then is false applied.
    run(0.5);
    EXPECT_TRUE(s->visible);
    run(0.6);
    EXPECT_FALSE(s->visible);
    t->reverse(1);  // played backwards from the end
    frame();
    EXPECT_TRUE(s->visible);
}

TEST_F(VisibilityPluginsTest, VisibleInAFromTweenAppliesAtTheStart) {
    TweenPlus::initClass();
    auto s = std::make_shared<Sprite>();
    // A from tween starts at the given values, so visible is false at once; once the tween moves
    // off its start, the sprite's own true comes back.
    Tween::from(s, 1, makeVars({{"visible", false}, {"x", 10}}));
    EXPECT_FALSE(s->visible);
    run(0.5);
    EXPECT_TRUE(s->visible);
}

TEST_F(VisibilityPluginsTest, AutoAlphaHidesAtZeroAndShowsAboveIt) {
    TweenPlus::initClass();
    auto s = std::make_shared<Sprite>();
    auto t = Tween::to(s, 1, {{"autoAlpha", 0}, {"ease", Linear::easeNone}});
    run(0.5);
    EXPECT_TRUE(s->visible);
    run(0.6);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_FALSE(s->visible);
    t->reverse(1);
    frame();
    EXPECT_GT(s->alpha(), 0);
    EXPECT_TRUE(s->visible);
}

TEST_F(VisibilityPluginsTest, AutoAlphaLeavesVisibilityAloneOnceAnotherTweenTookIt) {
    TweenPlus::initClass();
    auto s = std::make_shared<Sprite>();
    Tween::to(s, 1, {{"autoAlpha", 0}, {"ease", Linear::easeNone}});
    run(0.2);
    // This later tween of visible takes the key over, so the first tween keeps fading alpha down
    // to 0 but no longer hides the sprite.
    Tween::to(s, 0.1, {{"visible", true}});
    run(1);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_TRUE(s->visible);
}
