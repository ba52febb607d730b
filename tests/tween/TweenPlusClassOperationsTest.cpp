/*
 * Tests TweenPlus's static operations: staggered groups, the from variants, delayed calls, set,
 * queries, killing and pausing by kind, killing descendants' tweens, and the global time scale.
 * Each test builds sprites, starts tweens through the static API, advances the engine with the
 * fixture's run and frame helpers, then reads the sprites' properties and the recorded callbacks.
 * The last test sets the global time scale back to 1, so later tests run at normal speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "tween/Linear.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using TweenPlusClassOperationsTest = TweenTest;

namespace {

std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}

// Packs the sprites into a platform Array of values, the form the stagger functions take as
// targets.
platform::ArrayRef listOf(std::initializer_list<std::shared_ptr<Sprite>> sprites) {
    auto a = std::make_shared<platform::Array>();
    for (const auto& s : sprites) a->push(Value(s));
    return a;
}

}  // namespace

// Each tween's delay is the vars delay plus 0.2 per index: 0.5, 0.7 and 0.9. The last one ends at
// 1.9, before the 2.5 seconds run, and the group callback runs once with "done", after all three
// own callbacks.
TEST_F(TweenPlusClassOperationsTest, StaggerToDelaysAndReportsTheGroupOnceAfterTheLastOwnCallback) {
    auto a = sprite(), b = sprite(), c = sprite();
    std::vector<std::string> calls;
    auto vars = makeVars({{"x", 10}, {"delay", 0.5}, {"onComplete", [&] { calls.push_back("own"); }}});
    auto all = platform::Function::make([&](platform::Args args) {
        calls.push_back("all " + args[0].toString());
        return Value();
    });
    auto tweens = TweenPlus::staggerTo(listOf({a, b, c}), 1, vars, 0.2, all, tween::params({"done"}));
    ASSERT_EQ(tweens.size(), 3u);
    EXPECT_DOUBLE_EQ(tweens[0]->delay(), 0.5);
    EXPECT_DOUBLE_EQ(tweens[1]->delay(), 0.7);
    EXPECT_DOUBLE_EQ(tweens[2]->delay(), 0.9);
    run(2.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"own", "own", "own", "all done"}));
    EXPECT_EQ(c->x(), 10);
}

TEST_F(TweenPlusClassOperationsTest, StaggerFromAndFromToStartFromTheirValues) {
    auto a = sprite(), b = sprite();
    a->setX(100);
    b->setX(100);
    // Every sprite jumps to the from value at once; with a 0.5 stagger, b runs from 0.5 to 1.5, so
    // 2 seconds brings both back to 100.
    TweenPlus::allFrom(listOf({a, b}), 1, makeVars({{"x", 0}}), 0.5);
    EXPECT_EQ(a->x(), 0);  // rendered at once at the from values
    EXPECT_EQ(b->x(), 0);
    run(2);
    EXPECT_EQ(a->x(), 100);
    auto c = sprite();
    TweenPlus::staggerFromTo(listOf({c}), 1, makeVars({{"y", -5}}), makeVars({{"y", 5}}));
    EXPECT_EQ(c->y(), -5);
    run(1.1);
    EXPECT_EQ(c->y(), 5);
}

TEST_F(TweenPlusClassOperationsTest, DelayedCallRunsLaterAndBackwardsAndCanBeKilled) {
    std::vector<double> seen;
    auto f = platform::Function::make([&](platform::Args args) {
        seen.push_back(args[0].toNumber());
        return Value();
    });
    // Runs f with 7 after one second: not at 0.9, and once by 1.1.
    auto call = TweenPlus::delayedCall(1, f, tween::params({7}));
    run(0.9);
    EXPECT_TRUE(seen.empty());
    run(0.2);
    EXPECT_EQ(seen, std::vector<double>{7});
    // Kept by a parent that plays backwards past the call's start (the root let it go at its end).
    call->_enabled(true, true);
    call->render(-0.01);
    EXPECT_EQ(seen, (std::vector<double>{7, 7}));

    auto g = platform::Function::make([&] { seen.push_back(-1); });
    TweenPlus::delayedCall(0.5, g);
    // Killed before any frame, so g never runs and seen keeps its two entries.
    TweenPlus::killDelayedCallsTo(g);
    run(1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TweenPlusClassOperationsTest, SetFromFromToAndQueries) {
    auto s = sprite();
    // set writes its values at once; from renders at its from value 50 and fromTo at 0 as soon as
    // they are made.
    TweenPlus::set(s, makeVars({{"x", 3}}));
    EXPECT_EQ(s->x(), 3);
    TweenPlus::from(s, 1, makeVars({{"y", 50}}));
    EXPECT_EQ(s->y(), 50);
    TweenPlus::fromTo(s, 1, makeVars({{"alpha", 0}}), makeVars({{"alpha", 0.5}}));
    EXPECT_EQ(s->alpha(), 0);
    auto waiting = sprite();
    TweenPlus::to(waiting, 1, {{"x", 1}, {"delay", 5}});
    frame(2);
    EXPECT_TRUE(TweenPlus::isTweening(s));
    EXPECT_FALSE(TweenPlus::isTweening(waiting));  // still waiting out its delay
    EXPECT_EQ(TweenPlus::getTweensOf(waiting).size(), 1u);
    // Three remain: from, fromTo and the waiting tween, which is listed although its delay is not
    // over.
    EXPECT_EQ(TweenPlus::getAllTweens().size(), 3u);  // the set tween has completed
}

TEST_F(TweenPlusClassOperationsTest, KillAllSelectsByKindAndCanComplete) {
    auto s = sprite();
    std::vector<std::string> calls;
    auto f = platform::Function::make([&] { calls.push_back("call"); });
    TweenPlus::to(s, 1, {{"x", 10}, {"onComplete", [&] { calls.push_back("tween"); }}});
    TweenPlus::delayedCall(1, f);
    // Only the delayed call goes; the tween on s stays as the single tween left.
    TweenPlus::killAll(false, false, true, false);  // only the delayed calls
    ASSERT_EQ(TweenPlus::getAllTweens().size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<Tween>(TweenPlus::getAllTweens()[0])->target, s);

    TweenPlus::delayedCall(1, f);
    // Completing every kind: the tween is sent to its end and runs its onComplete before the
    // delayed call runs its function; nothing is left to fire after run(1).
    TweenPlus::killAll(true);
    EXPECT_EQ(s->x(), 10);  // sent to its end values
    EXPECT_EQ(calls, (std::vector<std::string>{"tween", "call"}));
    EXPECT_TRUE(TweenPlus::getAllTweens().empty());
    run(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenPlusClassOperationsTest, KillChildTweensOfReachesDescendantsOnly) {
    auto parent = std::make_shared<platform::Sprite>();
    auto child = std::make_shared<platform::Sprite>();
    auto grandchild = std::make_shared<platform::Sprite>();
    parent->addChild(child);
    child->addChild(grandchild);
    TweenPlus::to(parent, 1, {{"x", 10}});
    TweenPlus::to(child, 1, {{"x", 10}});
    TweenPlus::to(grandchild, 1, {{"y", 10}});
    // Only the tweens of descendants go, at any depth: after 1.1 seconds the parent reached 10
    // while child and grandchild stayed at 0.
    TweenPlus::killChildTweensOf(parent);
    run(1.1);
    EXPECT_EQ(parent->x(), 10);
    EXPECT_EQ(child->x(), 0);
    EXPECT_EQ(grandchild->y(), 0);

    TweenPlus::to(grandchild, 1, {{"y", 10}});
    // With true the descendants' tweens complete at once, so grandchild's y jumps straight to 10.
    TweenPlus::killChildTweensOf(parent, true);
    EXPECT_EQ(grandchild->y(), 10);
}

TEST_F(TweenPlusClassOperationsTest, PauseAllAndResumeAll) {
    auto s = sprite();
    TweenPlus::to(s, 1, {{"x", 100}, {"ease", Linear::easeNone}});
    bool called = false;
    TweenPlus::delayedCall(0.5, platform::Function::make([&] { called = true; }));
    run(0.25);
    const double x = s->x();
    // Tweens freeze but delayed calls keep running: x stays put for a second while the call at 0.5
    // still fires.
    TweenPlus::pauseAll(true, false);  // tweens only
    run(1);
    EXPECT_EQ(s->x(), x);
    EXPECT_TRUE(called);
    TweenPlus::resumeAll();
    run(0.2);
    EXPECT_GT(s->x(), x);
    run(1);
    EXPECT_EQ(s->x(), 100);
}

// Before any tween the getter answers 1; 0 and NaN are both clamped to 0.0001, and the setter
// returns the value it stored.
TEST_F(TweenPlusClassOperationsTest, GlobalTimeScale) {
    EXPECT_EQ(TweenPlus::globalTimeScale(), 1);  // before any tween
    EXPECT_EQ(TweenPlus::globalTimeScale(0), 0.0001);
    EXPECT_EQ(TweenPlus::globalTimeScale(std::nan("")), 0.0001);
    EXPECT_EQ(TweenPlus::globalTimeScale(), 0.0001);
    EXPECT_EQ(TweenPlus::globalTimeScale(1), 1);

    auto s = sprite();
    TweenPlus::to(s, 1, {{"x", 100}, {"ease", Linear::easeNone}});
    run(0.5);
    const double half = s->x();
    EXPECT_NEAR(half, 50, 2);
    TweenPlus::globalTimeScale(2);
    frame();
    // At double speed one frame advances x by about 100/30, within 1.
    EXPECT_NEAR(s->x(), half + 100.0 / 30, 1.0);  // one frame at double speed
    // About 46.7 units remain after that frame, which is 0.467 seconds of tween time; at double
    // speed that takes about 0.233 seconds, less than the 0.25 run here.
    run(0.25);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(TweenPlus::globalTimeScale(), 2);
    TweenPlus::globalTimeScale(1);
}
