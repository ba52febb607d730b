/*
 * Tests TweenPlus's repeat, yoyo and repeat-delay timing, progress, event callbacks and listeners,
 * zero-duration tweens, updateTo, and callbacks looked up from vars changed after creation. Some
 * tests take the tween off its timeline with handDriven and call render with chosen total times,
 * then read _cycle, _time, ratio and the sprite. Others let the fixture's run and frame advance
 * the engine and count the callbacks. The last test resets the engine after each case, so no
 * case's tween runs into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tween/Linear.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEvent.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using TweenPlusTest = TweenTest;

namespace {

std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}

// A paused TweenPlus rendered by hand at chosen total times.
TweenPlusRef handDriven(const std::shared_ptr<Sprite>& s, double duration,
                        std::initializer_list<VarsEntry> vars) {
    // to puts the tween on the root timeline; the next line takes it off at once.
    auto t = TweenPlus::to(s, duration, vars);
    t->_timeline->_remove(t.get(), true);  // nothing but the test renders it
    return t;
}

}  // namespace

// Duration 1, repeat 2, repeat delay 0.5, with yoyo and a linear ease, so x is always the local
// time times 100.
TEST_F(TweenPlusTest, RepeatYoyoWithDelayCyclesAndTimes) {
    auto s = sprite();
    auto t = handDriven(
        s, 1, {{"x", 100}, {"repeat", 2}, {"repeatDelay", 0.5}, {"yoyo", true}, {"ease", Linear::easeNone}});
    // Three cycles of 1 plus two repeat delays of 0.5: 3 + 1 = 4.
    EXPECT_EQ(t->totalDuration(), 4);
    struct Step {
        double total;
        int cycle;
        double time;
    };
    // Layout: cycle 0 runs over 0..1, its delay over 1..1.5, cycle 1 runs backwards over 1.5..2.5,
    // its delay over 2.5..3, and cycle 2 over 3..4. So 1.2 holds cycle 0 at time 1; 1.75 is 0.25
    // into the backwards cycle, time 0.75; 2.7 and the boundary 3 hold cycle 1 at 0; 4.5 clamps to
    // cycle 2 at time 1.
    const Step steps[] = {{0.25, 0, 0.25}, {1.2, 0, 1},   {1.75, 1, 0.75}, {2.7, 1, 0},
                          {3, 1, 0},       {3.5, 2, 0.5}, {4.5, 2, 1}};
    for (const auto& step : steps) {
        t->render(step.total);
        EXPECT_EQ(t->_cycle, step.cycle) << step.total;
        EXPECT_NEAR(t->_time, step.time, 1e-12) << step.total;
        EXPECT_NEAR(s->x(), step.time * 100, 1e-9) << step.total;
    }
    EXPECT_EQ(t->ratio, 1);
}

// A total time exactly at the end of a cycle reports that cycle at its full time, not the next
// cycle at 0.
TEST_F(TweenPlusTest, CycleBoundaryBelongsToTheEarlierCycle) {
    auto t = handDriven(sprite(), 1, {{"x", 1}, {"repeat", 3}});
    t->render(1);
    EXPECT_EQ(t->_cycle, 0);
    EXPECT_EQ(t->_time, 1);
}

TEST_F(TweenPlusTest, RepeatFiveEndsOnTheSpecifiedValues) {
    struct Case {
        bool yoyo;
        int repeat;
        double duration;
        double expectedX;
        double expectedSeconds;
    };
    // Worked: repeat 5 with duration 0.2 gives 6 cycles, 1.2 seconds. With yoyo, the last cycle
    // (5) is odd and plays backwards, so x ends at 0; the same holds for repeat 1 (2 cycles, 0.6
    // s) and repeat 21 (22 cycles, 2.2 s).
    const Case cases[] = {
        {false, 5, 0.2, 100, 1.2}, {true, 5, 0.2, 0, 1.2}, {true, 1, 0.3, 0, 0.6}, {true, 21, 0.1, 0, 2.2}};
    for (const auto& c : cases) {
        auto s = sprite();
        int completes = 0, repeats = 0;
        auto t = TweenPlus::to(s, c.duration,
                               {{"x", 100},
                                {"repeat", c.repeat},
                                {"yoyo", c.yoyo},
                                {"onComplete", [&] { ++completes; }},
                                {"onRepeat", [&] { ++repeats; }}});
        EXPECT_NEAR(t->totalDuration(), c.expectedSeconds, 1e-9);
        // Nothing completes 0.05 seconds before the end; 0.2 more brings exactly one completion
        // and repeat onRepeat calls.
        run(c.expectedSeconds - 0.05);
        EXPECT_EQ(completes, 0);
        run(0.2);
        EXPECT_EQ(completes, 1) << c.repeat << (c.yoyo ? " yoyo" : "");
        EXPECT_EQ(s->x(), c.expectedX) << c.repeat << (c.yoyo ? " yoyo" : "");
        EXPECT_EQ(repeats, c.repeat);
    }
}

TEST_F(TweenPlusTest, JumpPastTheEndRaisesRepeatBeforeComplete) {
    std::vector<std::string> order;
    auto t = handDriven(sprite(), 1,
                        {{"x", 1},
                         {"repeat", 2},
                         {"onRepeat", [&] { order.push_back("repeat"); }},
                         {"onComplete", [&] { order.push_back("complete"); }}});
    t->render(0.5);
    // One jump across two repeats and the end records one repeat, then the completion.
    t->render(10);
    EXPECT_EQ(order, (std::vector<std::string>{"repeat", "complete"}));
}

TEST_F(TweenPlusTest, UpdateCallbackRunsWhileHoldingInARepeatDelay) {
    int updates = 0;
    auto s = sprite();
    auto t =
        handDriven(s, 1, {{"x", 100}, {"repeat", 1}, {"repeatDelay", 1}, {"onUpdate", [&] { ++updates; }}});
    // 1.2 falls in the repeat delay after cycle 0, and 1.5 is still inside it.
    t->render(1.2);
    int writes = s->writes;
    int before = updates;
    t->render(1.5);
    // Holding in the delay still calls onUpdate once per render but writes nothing to the sprite.
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(s->writes, writes);
}

TEST_F(TweenPlusTest, EndlessRepeat) {
    int completes = 0;
    auto t = TweenPlus::to(sprite(), 0.1, {{"x", 1}, {"repeat", -1}, {"onComplete", [&] { ++completes; }}});
    // An endless repeat reports this fixed large total duration.
    EXPECT_EQ(t->totalDuration(), 999999999999.0);
    // Setting a total duration on an endless tween leaves the single cycle's duration at 0.1.
    t->totalDuration(10);
    EXPECT_EQ(t->duration(), 0.1);
    run(2);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenPlusTest, ProgressOnAnOddYoyoCycleCountsBackwards) {
    auto t = handDriven(sprite(), 1, {{"x", 1}, {"repeat", 3}, {"yoyo", true}});
    // Put back on its timeline at time 0 before the progress is set.
    t->_timeline->add(t, 0);
    t->render(1.5);
    ASSERT_EQ(t->_cycle, 1);
    // 1.5 is in cycle 1, which runs backwards under yoyo, so the progress is measured from the
    // cycle's end.
    t->progress(0.25);
    // A quarter of the backwards play: total time 1.75, local time 0.25.
    EXPECT_EQ(t->_cycle, 1);
    EXPECT_NEAR(t->_totalTime, 1.75, 1e-9);
    EXPECT_NEAR(t->_time, 0.25, 1e-9);
}

TEST_F(TweenPlusTest, ProgressKeepsTheRepeatsOfATotalDurationNotYetRecomputed) {
    // Each case sets the progress while the total duration still waits to be recomputed (before the
    // first render, or right after a repeat setter): the tween must still play all its cycles.
    struct Case {
        const char* name;
        bool yoyo;
        bool renderedFirst;
        std::function<void(TweenPlus&)> change;
        double totalDuration;
        double endX;
    };
    // Worked: duration 1 with repeat 2 gives 3; repeat(3) makes it 4; a repeat delay of 0.5 with
    // repeat 2 gives 3 + 2 * 0.5 = 4. Yoyo with repeat 3 ends on cycle 3, which plays backwards to
    // x 0.
    const Case cases[] = {
        {"before the first render", false, false, [](TweenPlus&) {}, 3, 100},
        {"yoyo before the first render", true, false, [](TweenPlus&) {}, 3, 100},
        {"after the repeat setter", false, true, [](TweenPlus& t) { t.repeat(3); }, 4, 100},
        {"yoyo after the repeat setter", true, true, [](TweenPlus& t) { t.repeat(3); }, 4, 0},
        {"after the repeat delay setter", false, true, [](TweenPlus& t) { t.repeatDelay(0.5); }, 4, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = sprite();
        int completes = 0;
        auto t = TweenPlus::to(
            s, 1,
            {{"x", 100}, {"repeat", 2}, {"yoyo", c.yoyo}, {"ease", Linear::easeNone}, {"onComplete", [&] {
                                                                                           ++completes;
                                                                                       }}});
        if (c.renderedFirst) run(0.1);
        c.change(*t);
        t->progress(0.25);
        // Progress 0.25 in cycle 0 puts the total time at 0.25 and, with the linear ease, x at 25;
        // the total progress is 0.25 over the full total duration.
        EXPECT_NEAR(t->_totalTime, 0.25, 1e-9);
        EXPECT_NEAR(t->progress(), 0.25, 1e-9);
        EXPECT_NEAR(t->totalProgress(), 0.25 / c.totalDuration, 1e-9);
        EXPECT_NEAR(s->x(), 25, 1e-9);
        EXPECT_NEAR(t->totalDuration(), c.totalDuration, 1e-9);
        // The rest of the play: until a moment before the end nothing completes.
        run(c.totalDuration - 0.25 - 0.1);
        EXPECT_EQ(completes, 0) << "completed early";
        run(0.2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(s->x(), c.endX);
    }
}

TEST_F(TweenPlusTest, EventCallbackOfATypeNotStartingWithOnAnswersTheTween) {
    // The key "complete" holds the number 7, not a callback.
    auto t = TweenPlus::to(sprite(), 1, {{"x", 1}, {"complete", 7}});
    // A type that does not begin with "on" reads back as the tween itself; setting it returns the
    // tween and leaves the stored 7 unchanged.
    const Value read = t->eventCallback("complete");
    ASSERT_TRUE(read.isObject());
    EXPECT_EQ(read.asObject().get(), t.get());
    EXPECT_EQ(t->eventCallback("complete", Value(platform::Function::make([] {}))), t.get());
    EXPECT_EQ(t->vars->get("complete").toNumber(), 7) << "nothing changed";
    // Unset "onComplete" reads as undefined; once set, it reads back as the same function.
    EXPECT_TRUE(t->eventCallback("onComplete").isUndefined());
    auto fn = platform::Function::make([] {});
    t->eventCallback("onComplete", Value(fn));
    EXPECT_EQ(t->eventCallback("onComplete").asFunction(), fn);
}

TEST_F(TweenPlusTest, ZeroDurationWithRepeatAndDelayWritesEndValues) {
    auto s = sprite();
    s->setX(5);
    auto t =
        TweenPlus::to(s, 0, {{"x", 10}, {"repeat", 2}, {"repeatDelay", 0.5}, {"immediateRender", false}});
    // Zero duration with repeat 2 and a 0.5 repeat delay: 3 * 0 + 2 * 0.5 = 1.
    EXPECT_EQ(t->totalDuration(), 1);
    // immediateRender false means nothing was written at creation, so x still holds 5.
    t->render(0.2);  // the first cycle's delay: nothing moves yet
    EXPECT_EQ(s->x(), 5);
    t->render(0.7);  // a new cycle starts: its values are the end values, not 0 / 0
    EXPECT_EQ(t->_cycle, 1);
    EXPECT_EQ(t->ratio, 1);
    EXPECT_EQ(s->x(), 10);
}

TEST_F(TweenPlusTest, ZeroDurationYoyoOnAnOddCycleWritesStartValues) {
    auto s = sprite();
    s->setX(5);
    auto t = TweenPlus::to(
        s, 0, {{"x", 10}, {"repeat", 2}, {"repeatDelay", 0.5}, {"yoyo", true}, {"immediateRender", false}});
    t->render(0.2);
    // Cycle 1 is odd and yoyo plays it backwards, so the ratio is 0 and x returns to its start 5.
    t->render(0.7);
    EXPECT_EQ(t->_cycle, 1);
    EXPECT_EQ(t->ratio, 0);
    EXPECT_EQ(s->x(), 5);
}

TEST_F(TweenPlusTest, UpdateToRetargetsFromTheCurrentValue) {
    auto s = sprite();
    auto t = TweenPlus::to(s, 1, {{"x", 100}, {"ease", Linear::easeNone}});
    run(0.5);
    double mid = s->x();
    // The new end 200 is reached from the current midpoint value, not from the original start.
    t->updateTo(makeVars({{"x", 200}}));
    frame();
    EXPECT_GT(s->x(), mid);
    run(1);
    EXPECT_EQ(s->x(), 200);
}

TEST_F(TweenPlusTest, UpdateToAtARatioOfOneDoesNotDivideByZero) {
    auto s = sprite();
    // An ease that reaches 1 early: at half time the ratio is exactly 1.
    auto early =
        platform::Function::make([](platform::Args a) { return Value(a[0].toNumber() >= 0.5 ? 1.0 : 0.0); });
    auto t = handDriven(s, 1, {{"x", 100}, {"ease", early}});
    t->_timeline->add(t, 0);
    t->render(0.6);
    ASSERT_EQ(t->ratio, 1);
    // With the ratio at 1, retargeting writes the new end 50 straight away and never NaN.
    t->updateTo(makeVars({{"x", 50}}));
    EXPECT_FALSE(std::isnan(s->x()));
    EXPECT_EQ(s->x(), 50);
}

TEST_F(TweenPlusTest, EventsReachListeners) {
    std::vector<std::string> events;
    auto listener = platform::Function::make([&](platform::Args a) {
        auto e = a[0].as<TweenEvent>();
        events.push_back(e ? e->type() : "?");
        EXPECT_TRUE(e && e->target());
        return Value();
    });
    // Duration 0.1 with one repeat finishes in 0.2 seconds, well inside the 0.5 run.
    auto t = TweenPlus::to(sprite(), 0.1, {{"x", 1}, {"repeat", 1}});
    for (const char* type : {TweenEvent::START, TweenEvent::UPDATE, TweenEvent::REPEAT, TweenEvent::COMPLETE})
        t->addEventListener(type, listener);
    run(0.5);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "complete");
    EXPECT_NE(std::find(events.begin(), events.end(), "repeat"), events.end());
    // TweenEvent::UPDATE is delivered under the type "change".
    EXPECT_NE(std::find(events.begin(), events.end(), "change"), events.end());
}

TEST_F(TweenPlusTest, ListenerFromVarsOnAnImmediateZeroTween) {
    std::vector<std::string> events;
    auto listener = platform::Function::make([&](platform::Args a) {
        events.push_back(a[0].as<TweenEvent>()->type());
        return Value();
    });
    // Listener keys in vars are attached during construction, so the immediate render of a
    // zero-length tween already reaches them: update, then complete.
    auto t = TweenPlus::to(sprite(), 0,
                           {{"x", 1},
                            {"immediateRender", true},
                            {"onUpdateListener", listener},
                            {"onCompleteListener", listener}});
    EXPECT_EQ(events, (std::vector<std::string>{"change", "complete"}));
}

TEST_F(TweenPlusTest, TweenEventConstantsAndClone) {
    EXPECT_STREQ(TweenEvent::UPDATE, "change");
    EXPECT_EQ(TweenEvent::VERSION, 12.0);
    TweenEvent e(TweenEvent::REPEAT, true, true);
    // The clone keeps the TweenEvent type, the event type and both flags.
    auto c = e.clone();
    EXPECT_TRUE(std::dynamic_pointer_cast<TweenEvent>(c));
    EXPECT_EQ(c->type(), "repeat");
    EXPECT_TRUE(c->bubbles());
    EXPECT_TRUE(c->cancelable());
}

// Callbacks are found through a view of vars kept between frames; every change of vars' keys
// after creation must show in the calls that follow.
TEST_F(TweenPlusTest, VarsChangedAfterCreationDecideTheCallbacks) {
    struct Case {
        const char* name;
        std::function<void(Animation&, std::vector<std::string>&)> change;
        std::vector<std::string> expected;
    };
    auto record = [](std::vector<std::string>& calls, std::string what) {
        return Value(platform::Function::make([&calls, what](platform::Args a) {
            calls.push_back(what + (a.size() ? " " + a[0].toString() : std::string()));
            return Value();
        }));
    };
    // Worked: with repeat 2 the tween runs three cycles of 0.1, two repeats and one completion
    // inside the 0.5 run; a replaced callback keeps the stored params 1, and a removed params key
    // leaves a call with no argument.
    const Case cases[] = {
        {"callback removed", [](Animation& t, auto&) { t.vars->remove("onComplete"); }, {}},
        {"params removed", [](Animation& t, auto&) { t.vars->remove("onCompleteParams"); }, {"complete"}},
        {"params replaced",
         [](Animation& t, auto&) { t.vars->set("onCompleteParams", params({9})); },
         {"complete 9"}},
        {"callback replaced",
         [&](Animation& t, auto& calls) { t.vars->set("onComplete", record(calls, "other")); },
         {"other 1"}},
        {"callback removed and added again",
         [&](Animation& t, auto& calls) {
             t.vars->remove("onComplete");
             t.vars->set("onComplete", record(calls, "again"));
         },
         {"again 1"}},
        {"callback that deletes itself while it runs",
         [&](Animation& t, auto& calls) {
             Animation* self = &t;
             std::string word = "deleted itself";  // (held by the function: still readable after the removal)
             t.vars->remove("onComplete");         // (a slot of its own, which the removal frees)
             t.vars->set("onComplete", Value(platform::Function::make([&calls, self, word] {
                             self->vars->remove("onComplete");
                             calls.push_back(word);
                         })));
         },
         {"deleted itself"}},
        {"callback removed through eventCallback",
         [](Animation& t, auto&) { t.eventCallback("onComplete", Value(nullptr)); },
         {}},
        {"repeat callback added with params",
         [&](Animation& t, auto& calls) {
             // Removing an unrelated key first makes this case change the key set in both
             // directions.
             t.vars->remove("data");
             t.vars->set("onRepeat", record(calls, "repeat"));
             t.vars->set("onRepeatParams", params({"r"}));
         },
         {"repeat r", "repeat r", "complete 1"}},
        {"repeat callback that deletes itself",
         [&](Animation& t, auto& calls) {
             Animation* self = &t;
             t.vars->set("onRepeat", Value(platform::Function::make([&calls, self] {
                             calls.push_back("repeat");
                             self->vars->remove("onRepeat");
                         })));
         },
         {"repeat", "complete 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        auto t = TweenPlus::to(
            sprite(), 0.1,
            {{"x", 1},
             {"repeat", 2},
             {"data", 0},
             {"onComplete",
              [&calls](platform::Args a) {
                  calls.push_back("complete" + (a.size() ? " " + a[0].toString() : std::string()));
              }},
             {"onCompleteParams", params({1})}});
        // One frame first, so the tween is running before vars change.
        frame();
        c.change(*t, calls);
        run(0.5);
        EXPECT_EQ(calls, c.expected);
        // Clears the engine so this case's tween cannot reach the next case.
        TweenEngine::reset();
    }
}
