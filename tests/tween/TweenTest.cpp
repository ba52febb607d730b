/*
 * Drives Tween::to, from, delayedCall, killTweensOf and getTweensOf against the virtual clock of
 * the TweenTest fixture. Its frame() and run() advance time and broadcast enter-frame, so the
 * engine walks its root timeline once per frame. Each test builds tweens on Sprite or plain Object
 * targets, steps frames, then checks target values, callback counts and the tween's _gc and
 * timeline fields. The fixture ends the session in SetUp and TearDown, so no tween, root or
 * registered target carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/display/Shape.h"
#include "tween/Back.h"
#include "tween/Linear.h"
#include "tween/SimpleTimeline.h"
#include "tween/Tween.h"
#include "tween/TweenError.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;

namespace {
// Each call gives a new Sprite starting at x 0, y 0 and alpha 1, so tests never share a target.
std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}
}  // namespace

TEST_F(TweenTest, ToMovesFromCurrentValueToEndWithDefaultEase) {
    auto s = sprite();
    s->setX(100);
    Tween::to(s, 1, {{"x", 200}});
    EXPECT_EQ(s->x(), 100);  // nothing before the first frame
    // One 500 ms jump with a single broadcast lands exactly half way through the 1 s tween, unlike
    // run(), which steps in sixtieths of a second.
    clock_->advance(500);
    platform::EnterFrameRegistry::broadcast();
    // With the ease 1 - (1 - 0.5)^2 = 0.75, x is 100 + 75 = 175.
    EXPECT_NEAR(s->x(), 100 + 100 * 0.75, 1e-9);  // quadratic ease-out at half time
    // run(1) steps ceil(60 - 1e-9) = 60 frames, reaching the end, so x settles exactly on 200.
    run(1);
    EXPECT_EQ(s->x(), 200);
}

TEST_F(TweenTest, OnCompleteGetsItsParamsOnceAndTheTweenLeavesTheRoot) {
    auto s = sprite();
    std::vector<Value> received;
    int calls = 0;
    auto t = Tween::to(s, 0.5,
                       {{"alpha", 0},
                        {"ease", Linear::easeNone},
                        {"onComplete",
                         [&](platform::Args a) {
                             ++calls;
                             received.assign(a.begin(), a.end());
                         }},
                        {"onCompleteParams", params({1, "two", s})}});
    // Fifteen frames are half of the 0.5 s duration, so with the linear ease alpha falls from 1 to
    // about 0.5; the 0.02 margin covers the frame on which the tween begins.
    run(0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(s->alpha(), 0.5, 0.02);
    run(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->alpha(), 0);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], Value(1));
    EXPECT_EQ(received[1], Value("two"));
    EXPECT_EQ(received[2].asObject(), s);
    // On completion the tween is marked for collection and detached from the root timeline, which
    // is why the extra second below raises nothing more.
    EXPECT_TRUE(t->_gc);
    EXPECT_EQ(t->timeline, nullptr);
    run(1);
    EXPECT_EQ(calls, 1);
}

// The string "{self}" in a params list is replaced by the tween itself when the callback is
// raised.
TEST_F(TweenTest, SelfInParamsIsTheTween) {
    Value got;
    auto t = Tween::to(
        sprite(), 0.1,
        {{"onComplete", [&](platform::Args a) { got = a[0]; }}, {"onCompleteParams", params({"{self}"})}});
    run(0.2);
    EXPECT_EQ(got.asObject(), t);
}

// With no properties the tween only waits out its duration: 54 frames fall short of 1 s, and 12
// more reach 66/60 s.
TEST_F(TweenTest, PropertylessTweenIsATimer) {
    auto owner = sprite();
    int done = 0;
    Tween::to(owner, 1, {{"onComplete", [&] { ++done; }}});
    run(0.9);
    EXPECT_EQ(done, 0);
    run(0.2);
    EXPECT_EQ(done, 1);
}

// With no duration and no delay, to() renders the end state, raises onStart and onComplete, and
// leaves the timeline before it returns.
TEST_F(TweenTest, ZeroDurationWithoutDelayCompletesInsideTo) {
    auto s = sprite();
    int started = 0, done = 0;
    auto t = Tween::to(s, 0, {{"x", 42}, {"onStart", [&] { ++started; }}, {"onComplete", [&] { ++done; }}});
    EXPECT_EQ(s->x(), 42);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t->timeline, nullptr);
}

TEST_F(TweenTest, ZeroDurationWithDelayFiresOnTheFirstFrameAfterTheDelay) {
    auto s = sprite();
    int done = 0;
    Tween::to(s, 0, {{"x", 42}, {"delay", 0.5}, {"onComplete", [&] { ++done; }}});
    // One frame is only 1/60 s into the 0.5 s delay, so nothing is rendered yet.
    frame();
    EXPECT_EQ(s->x(), 0);
    // 1 + 27 = 28 frames make about 0.467 s, still inside the delay; the 6 frames of run(0.1) take
    // it to 34/60, about 0.567 s.
    run(0.45);
    EXPECT_EQ(done, 0);
    run(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->x(), 42);
}

// Each case starts x at 100. A number is absolute, a string is an offset from the start with or
// without +=, and -= subtracts. Text that reads as none of these ("*=3", "abc") leaves x at 100.
TEST_F(TweenTest, EndValuesAbsoluteRelativeAndPlainText) {
    struct Case {
        Value end;
        double expected;
    };
    const Case cases[] = {{Value(50), 50},    {Value("+=50"), 150}, {Value("-=2.5"), 97.5},
                          {Value("50"), 150}, {Value("*=3"), 100},  {Value("abc"), 100}};
    for (const auto& c : cases) {
        auto s = sprite();
        s->setX(100);
        Tween::to(s, 0.1, makeVars({{"x", c.end}}));
        run(0.2);
        EXPECT_EQ(s->x(), c.expected) << c.end.toString();
    }
}

// A key already in the object's dynamic slots tweens from its value. An absent key starts from
// undefined, which reads as NaN, so its result is NaN too.
TEST_F(TweenTest, DynamicAndAbsentPropertiesAreTweenedThroughTheirSlots) {
    auto o = platform::make<platform::Object>();
    o->set("level", 1);
    Tween::to(o, 0.1, {{"level", 3}, {"fresh", 5}});
    run(0.2);
    EXPECT_EQ(o->get("level"), Value(3));
    EXPECT_TRUE(std::isnan(o->get("fresh").toNumber()));  // started from undefined
}

// A display object has declared properties; a key that is none of them is most likely misspelt.
TEST_F(TweenTest, KeyThatAddsAPropertyToADisplayObjectIsTracedInTheTestBuild) {
#ifdef NDEBUG
    // The misspelt-key trace exists only in debug builds, so release runs skip this case.
    GTEST_SKIP() << "traced in debug builds only";
#endif
    auto shape = std::make_shared<platform::Shape>();
    shape->setName("lamp1");
    shape->set("glow", 0);
    auto plain = platform::make<platform::Object>();
    platform::TraceCapture trace;
    // Only "aplha" is traced. alpha is declared, and glow already exists as a dynamic property of
    // the shape; the plain object's new key in the next line is not traced either.
    Tween::to(shape, 0.1, {{"aplha", 0}, {"alpha", 0.5}, {"glow", 1}});
    Tween::to(plain, 0.1, {{"fresh", 5}});
    run(0.2);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "Tween: \"aplha\" is not a property of Shape \"lamp1\"; the tween adds it as "
                  "a new dynamic property"}));
    EXPECT_EQ(shape->alpha(), 0.5);
    // The misspelt key is still tweened and becomes a dynamic property of the shape.
    EXPECT_TRUE(shape->hasDynamic("aplha"));
    // Once there, the property is the display object's own: a second tween of it says nothing.
    trace.clear();
    Tween::to(shape, 0.1, {{"aplha", 1}});
    run(0.2);
    EXPECT_TRUE(trace.lines().empty());
}

// The second fade overwrites alpha, the first tween's only property, so the first tween is dropped
// without its onComplete.
TEST_F(TweenTest, AutoOverwriteNewestFadeOfTheBlackLayerWins) {
    auto black = sprite();
    black->setAlpha(0);
    std::vector<std::string> completed;
    Tween::to(black, 0.5, {{"alpha", 1}, {"onComplete", [&] { completed.push_back("first"); }}});
    run(0.2);
    double midway = black->alpha();
    EXPECT_GT(midway, 0);
    // Started 12 frames in, the second tween runs from the midway alpha to 1 over its own 0.5 s.
    Tween::to(black, 0.5, {{"alpha", 1}, {"onComplete", [&] { completed.push_back("second"); }}});
    run(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"second"}));
    EXPECT_EQ(black->alpha(), 1);
}

// When the second tween starts, auto overwrite strips x from the first one but leaves its y
// running; y reaches 100 within the 84 frames run in all.
TEST_F(TweenTest, AutoOverwriteTakesOnlyTheSharedProperties) {
    auto s = sprite();
    int firstDone = 0;
    Tween::to(s, 1, {{"x", 100}, {"y", 100}, {"onComplete", [&] { ++firstDone; }}});
    run(0.2);
    Tween::to(s, 0.5, {{"x", -50}});
    run(1.2);
    EXPECT_EQ(firstDone, 1);  // kept y, so it still completes
    EXPECT_EQ(s->x(), -50);
    EXPECT_EQ(s->y(), 100);
}

// Overwrite "none" lets two tweens of x coexist. The later auto tween then takes x from both, and
// since x was each one's only property, neither completes.
TEST_F(TweenTest, OverwriteNoneKeepsBothAndALaterAutoTakesOver) {
    auto s = sprite();
    int firstDone = 0, secondDone = 0;
    Tween::to(s, 1, {{"x", 100}, {"onComplete", [&] { ++firstDone; }}});
    run(0.2);
    Tween::to(s, 1, {{"x", 100}, {"overwrite", "none"}, {"onComplete", [&] { ++secondDone; }}});
    run(0.2);
    EXPECT_EQ(Tween::getTweensOf(s).size(), 2u);
    Tween::to(s, 0.3, {{"x", 7}});
    run(1.5);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(s->x(), 7);
}

// A tween without properties acts as a timer, yet an auto tween that animates properties on the
// same target ends it without its onComplete.
TEST_F(TweenTest, RunningTimerDiesWhenAnAutoTweenWithPropertiesStarts) {
    auto s = sprite();
    int timerDone = 0;
    Tween::to(s, 1, {{"onComplete", [&] { ++timerDone; }}});
    run(0.3);
    Tween::to(s, 0.2, {{"x", 10}});
    run(1.5);
    EXPECT_EQ(timerDone, 0);
    EXPECT_EQ(s->x(), 10);
}

// The delayed tween only starts at 1 s, after the plain one has ended at 0.3 s, so auto overwrite
// leaves it alone; it then runs x from 5 to 10.
TEST_F(TweenTest, AutoLeavesLaterPausedAndEndedTweensAlone) {
    auto s = sprite();
    int delayedDone = 0;
    Tween::to(s, 0.2, {{"x", 10}, {"delay", 1}, {"onComplete", [&] { ++delayedDone; }}});
    Tween::to(s, 0.3, {{"x", 5}});
    run(0.5);
    EXPECT_EQ(s->x(), 5);
    run(1);
    EXPECT_EQ(delayedDone, 1);
    EXPECT_EQ(s->x(), 10);
}

// Three kinds are killed together: a running tween, one still in its delay, and a property-less
// timer with overwrite none.
TEST_F(TweenTest, KillTweensOfStopsEverythingWithoutCallbacks) {
    auto s = sprite();
    int callbacks = 0;
    Tween::to(s, 1, {{"x", 100}, {"onComplete", [&] { ++callbacks; }}});
    Tween::to(s, 1, {{"y", 100}, {"delay", 2}, {"onComplete", [&] { ++callbacks; }}});
    Tween::to(s, 2, {{"onComplete", [&] { ++callbacks; }}, {"overwrite", "none"}});
    run(0.5);
    double x = s->x();
    // After the kill the target has no tweens. No callback fires over the next three seconds, x
    // stays put and y never moved.
    Tween::killTweensOf(s);
    EXPECT_TRUE(Tween::getTweensOf(s).empty());
    run(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(s->x(), x);
    EXPECT_EQ(s->y(), 0);
}

TEST_F(TweenTest, KillTweensOfNamedPropertiesOnly) {
    auto s = sprite();
    Tween::to(s, 1, {{"x", 100}, {"y", 100}});
    run(0.5);
    // Only x is named, so x freezes at its midway value while y keeps going to 100.
    Tween::killTweensOf(s, makeVars({{"x", true}}));
    double x = s->x();
    run(1);
    EXPECT_EQ(s->x(), x);
    EXPECT_EQ(s->y(), 100);
}

TEST_F(TweenTest, KillingEveryNamedPropertyDisablesTheTweenWithoutItsCompletion) {
    auto s = sprite();
    int completes = 0;
    auto t = Tween::to(s, 1, {{"x", 100}, {"y", 100}, {"onComplete", [&] { ++completes; }}});
    run(0.5);
    // Naming every property the tween animates leaves it nothing to tween. It is disabled at once
    // and detached from the timeline, and its onComplete never runs.
    Tween::killTweensOf(s, makeVars({{"x", true}, {"y", true}}));
    EXPECT_TRUE(t->_gc);
    EXPECT_FALSE(t->timeline);
    const double x = s->x(), y = s->y();
    run(1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(s->x(), x);
    EXPECT_EQ(s->y(), y);
}

// The fade's onComplete runs inside the engine's walk, kills two running tweens and starts a new
// one. The killed world tween never completes, and the new one ends x at 0.
TEST_F(TweenTest, KillTweensOfDuringAViewRebuildInsideACallback) {
    auto walls = sprite();
    auto world = sprite();
    auto black = sprite();
    int worldDone = 0, rebuilt = 0;
    Tween::to(world, 2, {{"x", 300}, {"onComplete", [&] { ++worldDone; }}});
    Tween::to(walls, 2, {{"alpha", 0}});
    // The fade's completion rebuilds the view: kill the old animations, start the new ones.
    Tween::to(black, 0.2,
              {{"alpha", 1}, {"onComplete", [&] {
                                  Tween::killTweensOf(walls);
                                  Tween::killTweensOf(world);
                                  Tween::to(world, 0.5, {{"x", 0}, {"onComplete", [&] { ++rebuilt; }}});
                              }}});
    run(1.5);
    EXPECT_EQ(worldDone, 0);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(world->x(), 0);
}

// The new tween is built inside the first tween's completion, on the same target, and is not
// undone by that completion.
TEST_F(TweenTest, TweenCreatedInsideOnCompleteRunsOnTheSameTarget) {
    auto s = sprite();
    int second = 0;
    Tween::to(s, 0.2, {{"x", 10}, {"onComplete", [&, s] {
                                       Tween::to(s, 0.2, {{"x", 20}, {"onComplete", [&] { ++second; }}});
                                   }}});
    // By 15 frames the first tween has ended at 0.2 s, and the second has started from 10 towards
    // 20.
    run(0.25);
    EXPECT_GE(s->x(), 10);
    EXPECT_LT(s->x(), 20);
    run(0.3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(s->x(), 20);
}

// A null target raises TweenError naming the duration and the data var, and leaves no child for it
// on the root timeline.
TEST_F(TweenTest, NullTargetRaisesAndLeavesNothingBehind) {
    auto other = sprite();
    Tween::to(other, 0.2, {{"x", 10}});
    try {
        Tween::to(nullptr, 1.5, {{"x", 1}, {"data", "fade"}});
        FAIL() << "no error raised";
    } catch (const TweenError& e) {
        EXPECT_STREQ(e.what(), "Cannot tween a null object. Duration: 1.5, data: fade");
    }
    int children = 0;
    // Counts the root's children by following the _first and _next links; only the tween of other
    // remains.
    for (Animation* a = TweenEngine::current().rootTimeline()->_first.get(); a; a = a->_next.get())
        ++children;
    EXPECT_EQ(children, 1);
    run(0.3);
    EXPECT_EQ(other->x(), 10);
}

// The exception from a's onComplete is caught and traced, and b, ticked in the same frame, still
// reaches its end.
TEST_F(TweenTest, ThrowingCallbackDoesNotStopTheOtherTweens) {
    platform::TraceCapture trace;
    auto a = sprite();
    auto b = sprite();
    Tween::to(a, 0.1, {{"x", 1}, {"onComplete", [] { throw std::runtime_error("boom"); }}});
    Tween::to(b, 0.1, {{"x", 1}});
    run(0.2);
    EXPECT_EQ(b->x(), 1);
    EXPECT_TRUE(trace.contains("boom"));
}

// a comes earlier on the timeline, so when a's completion kills b, the walk has already taken b as
// its next child.
TEST_F(TweenTest, ChildRemovedMidWalkStillRendersOnceThatFrame) {
    auto a = sprite();
    auto b = sprite();
    int writesAtKill = -1;
    // a comes first in the walk; its completion kills b, which is the remembered next child.
    Tween::to(a, 0.1, {{"x", 1}, {"ease", Linear::easeNone}, {"onComplete", [&] {
                                                                  writesAtKill = b->writes;
                                                                  Tween::killTweensOf(b);
                                                              }}});
    Tween::to(b, 1, {{"x", 100}, {"ease", Linear::easeNone}});
    run(0.2);
    ASSERT_GE(writesAtKill, 0);
    EXPECT_EQ(b->writes, writesAtKill + 1);  // b was still rendered once in that frame
    double x = b->x();
    run(0.5);
    // Once killed, b stays where that last render put it.
    EXPECT_EQ(b->x(), x);
}

// setLevel is called with the tweened value and ends at 4. remove, also a function, is neither
// called nor replaced, and its name is reported in the trace.
TEST_F(TweenTest, OnlyPublishedSetterMethodsAreCalled) {
    platform::TraceCapture trace;
    auto o = platform::make<platform::Object>();
    double level = 2;
    int removed = 0;
    o->set("getLevel", platform::Function::make([&](platform::Args) { return Value(level); }));
    o->set("setLevel", platform::Function::make([&](platform::Args a) {
               level = a[0].toNumber();
               return Value();
           }));
    o->set("remove", platform::Function::make([&](platform::Args) {
               ++removed;
               return Value();
           }));
    Tween::to(o, 0.1, {{"setLevel", 4}, {"remove", 1}});
    run(0.2);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(o->get("remove").asFunction());  // not overwritten either
    EXPECT_TRUE(trace.contains("remove"));
}

// Finished tweens and empty target lists stay registered until the purge, which runs every
// sixtieth frame.
TEST_F(TweenTest, PurgeDropsFinishedTweensEverySixtyFrames) {
    auto s = sprite();
    Tween::to(s, 0.1, {{"x", 1}});
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 1u);
    Tween::killTweensOf(sprite());  // a query makes an empty list
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 2u);
    // The tween ends after 6 frames, yet both entries last through 59 frames; the 60th frame
    // purges the finished one and the empty one.
    frame(59);
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 2u);
    frame();
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 0u);
}

TEST_F(TweenTest, TweenBuiltBetweenFramesStartsAtTheLastFrameTime) {
    auto s = sprite();
    frame(3);  // roots exist only after the first animation; this moves nothing
    Tween::to(s, 1, {{"x", 60}, {"ease", Linear::easeNone}});
    // The tween starts at the last frame time, so 30 frames at 60 units per second give x near 30;
    // the 1.1 margin allows for one frame's worth, 1 unit.
    run(0.5);
    EXPECT_NEAR(s->x(), 30, 1.1);
}

TEST_F(TweenTest, DelayedCallAndGetTweensOfOrder) {
    int calls = 0;
    auto fn = platform::Function::make([&] { ++calls; });
    // fn is raised once, after 0.2 s; the 18 frames of run(0.3) get past that point.
    Tween::delayedCall(0.2, fn);
    run(0.3);
    EXPECT_EQ(calls, 1);
    auto s = sprite();
    auto t1 = Tween::to(s, 1, {{"x", 1}, {"overwrite", "none"}});
    auto t2 = Tween::to(s, 1, {{"y", 1}, {"overwrite", "none"}});
    // getTweensOf lists a target's tweens in creation order; overwrite none keeps both alive.
    EXPECT_EQ(Tween::getTweensOf(s), (std::vector<TweenRef>{t1, t2}));
}

// Overwrite "all" disables every other tween of the target as soon as the new one is built, even
// though t2 is delayed and animates a different property.
TEST_F(TweenTest, OverwriteAllDisablesOthersAtConstruction) {
    auto s = sprite();
    auto t1 = Tween::to(s, 1, {{"x", 1}});
    auto t2 = Tween::to(s, 1, {{"y", 1}, {"delay", 1}, {"overwrite", "all"}});
    EXPECT_TRUE(t1->_gc);
    EXPECT_FALSE(t2->_gc);
}

// from() renders the given values at once and ends at the values the target had. It marks the
// passed vars with runBackwards, so the caller's dictionary is changed.
TEST_F(TweenTest, FromTweenShowsStartValuesAtOnce) {
    auto s = sprite();
    s->setX(10);
    auto vars = makeVars({{"x", 100}});
    Tween::from(s, 1, vars);
    EXPECT_EQ(s->x(), 100);
    EXPECT_TRUE(vars->get("runBackwards").toBoolean());
    run(1.1);
    EXPECT_EQ(s->x(), 10);
}

// A repeated key keeps the slot of its first appearance and takes the last value, so only two
// slots exist.
TEST_F(TweenTest, RepeatedVarsKeyKeepsItsFirstPlaceAndLastValue) {
    auto vars = makeVars({{"x", 1}, {"y", 2}, {"x", 3}});
    ASSERT_EQ(vars->dynamicSlots().size(), 2u);
    EXPECT_EQ(vars->dynamicSlots()[0]->name, "x");
    EXPECT_EQ(vars->get("x"), Value(3));
}

TEST_F(TweenTest, VarsLongerThanOneSlotBlockKeepTheirKeysAfterEdits) {
    platform::DynamicSlotRef kept;
    {
        // Ten entries with a repeated a give nine keys, more than one slot block holds.
        auto vars = makeVars({{"a", 1},
                              {"b", 2},
                              {"c", 3},
                              {"d", 4},
                              {"e", 5},
                              {"a", 10},
                              {"f", 6},
                              {"g", 7},
                              {"h", 8},
                              {"i", 9}});
        ASSERT_EQ(vars->dynamicSlots().size(), 9u);
        EXPECT_EQ(vars->get("a"), Value(10));
        EXPECT_EQ(vars->get("i"), Value(9));
        kept = vars->slot("b");
        // Removing c and adding j keep the count at nine, and the other keys are still found.
        vars->remove("c");
        vars->set("j", 11);
        EXPECT_EQ(vars->dynamicSlots().size(), 9u);
        EXPECT_EQ(vars->get("j"), Value(11));
    }
    EXPECT_EQ(kept->value, Value(2));  // a slot kept outside outlives its dictionary
}

// Callbacks are looked up on the vars when they fire. onComplete and its params, set after the
// first frame, are raised; onStart had already fired on that frame.
TEST_F(TweenTest, CallbacksAddedOrReplacedAfterCreationAreRaised) {
    auto s = sprite();
    std::vector<std::string> calls;
    auto t = Tween::to(s, 0.5, {{"x", 1}, {"onStart", [&] { calls.push_back("start"); }}});
    frame();
    t->vars->set("onComplete", platform::Function::make([&](platform::Args a) {
                     calls.push_back("complete " + a[0].toString());
                     return Value();
                 }));
    t->vars->set("onCompleteParams", params({7}));
    t->vars->set("onStart", Value(nullptr));
    run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete 7"}));
}

TEST_F(TweenTest, WalkKeepsCreationOrderThroughManyRemovals) {
    // Enough tweens and kills that the walk's holes are squeezed out several times.
    constexpr int kCount = 400;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<int> order;
    for (int i = 0; i < kCount; ++i) {
        sprites.push_back(sprite());
        Tween::to(sprites.back(), 10, {{"x", 1}, {"onUpdate", [&order, i] { order.push_back(i); }}});
    }
    frame();
    // This keeps indices 3, 7, ..., 399, which is 100 tweens, plus the late one below.
    for (int i = 0; i < kCount; ++i)
        if (i % 4 != 3) Tween::killTweensOf(sprites[i]);
    auto late = sprite();
    Tween::to(late, 10, {{"x", 1}, {"onUpdate", [&order, n = kCount] { order.push_back(n); }}});
    order.clear();
    // The frame after the kills raises onUpdate for the survivors in creation order, with the late
    // tween last.
    frame();
    std::vector<int> expected;
    for (int i = 3; i < kCount; i += 4) expected.push_back(i);
    expected.push_back(kCount);
    EXPECT_EQ(order, expected);
}

TEST_F(TweenTest, TweenStartedDuringTheWalkIsReachedInThatFrameUnlessTheWalkWasAtItsEnd) {
    TweenRef made, lastMade;
    // a starts a tween mid-walk (b still follows it): the newcomer is reached in the same frame
    // and initialises.
    Tween::to(sprite(), 0.1, {{"x", 1}, {"onComplete", [&] { made = Tween::to(sprite(), 10, {{"x", 5}}); }}});
    Tween::to(sprite(), 0.1, {{"y", 1}});
    run(0.2);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->_initted);
    // c is the last child when it starts one: that one waits for the next frame.
    Tween::to(sprite(), 0.1, {{"x", 1}, {"onComplete", [&] {
                                             lastMade = Tween::to(sprite(), 10, {{"x", 5}});
                                         }}});
    // A single 200 ms step finishes c within one broadcast, so only that one walk could have
    // reached lastMade.
    clock_->advance(200);
    platform::EnterFrameRegistry::broadcast();
    ASSERT_TRUE(lastMade);
    EXPECT_FALSE(lastMade->_initted);
    frame();
    EXPECT_TRUE(lastMade->_initted);
}

// A new vars placed at the freed one's address must not be read through the cached view of the old
// vars, so only the second onComplete fires.
TEST_F(TweenTest, ReplacedVarsAtARecycledAddressDecideTheCallbacks) {
    auto s = sprite();
    int first = 0, second = 0;
    auto t = Tween::to(s, 0.5, {{"x", 1}, {"onComplete", [&] { ++first; }}});
    frame();  // the view of the first vars is cached
    const platform::Object* old = t->vars.get();
    t->vars.reset();  // its block goes back to the free list and is handed out again just below
    t->vars = makeVars({{"x", 1}, {"onComplete", [&] { ++second; }}});
    // The check only has meaning when the address is reused, so otherwise the test is skipped.
    if (t->vars.get() != old) GTEST_SKIP() << "the allocator did not reuse the address";
    run(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Each tween refers to itself through its callback params: a through "{self}", b directly. Once
// they finish, sixty frames bring a purge and both are freed.
TEST_F(TweenTest, TweenInItsOwnParamsIsReleasedAfterThePurge) {
    std::weak_ptr<Tween> braced, direct;
    {
        auto a = Tween::to(sprite(), 0.1, {{"x", 1}, {"onCompleteParams", params({"{self}"})}});
        auto b = Tween::to(sprite(), 0.1, {{"x", 1}});
        // eventCallback sets onComplete and its params after creation, and those params hold b
        // itself.
        b->eventCallback("onComplete", Value(platform::Function::make([] {})), Value(params({b})));
        braced = a;
        direct = b;
    }
    run(0.2);
    frame(60);  // the purge lets go of the finished tweens
    EXPECT_TRUE(braced.expired());
    EXPECT_TRUE(direct.expired());
}
