/*
 * Runs scripted tween scenarios frame by frame on two kinds of target and checks that the traced
 * values agree exactly. Each case's build function makes tweens on targets a and b and registers
 * actions for chosen frames through its at callback. The fixture's trace gives each run a fresh
 * clock and engine, runs 90 frames, fires every action due on a frame just before rendering it,
 * and records x, y and alpha of both targets after each frame. A second test checks that an update
 * callback set, removed or set again while the tween runs takes effect from the following frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/value/Array.h"
#include "tween/Linear.h"
#include "tween/RunningFrame.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::ObjectRef;
using platform::Value;

namespace {

// A display object's x, y and alpha are plain fields, written through the tween's compact copy
// of its records; the test sprite's are accessors, always written through the records. Every
// change of the records after a tween initialised must reach both the same way, so each case
// runs on both kinds of target and the values must agree on every frame.
struct Case {
    std::string name;
    // Makes the tweens on targets a and b; `at(frame, action)` schedules an action.
    std::function<void(const ObjectRef& a, const ObjectRef& b,
                       const std::function<void(int, std::function<void()>)>& at)>
        build;
};

// Shorthand for the calls below that take a vars object rather than an entry list: from, fromTo
// and killTweensOf by name.
ObjectRef vars(std::initializer_list<VarsEntry> entries) {
    return makeVars(entries);
}

// Built once and replayed for each kind of target; build runs afresh on every trace, so each run
// gets its own tweens.
const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"overwrite of one property",
         [](auto a, auto, auto at) {
             Tween::to(a, 1, {{"x", 100}, {"y", 50}, {"alpha", 0}});
             // The newcomer names only x, so the first tween's records lose x while y and alpha
             // stay with it.
             at(20, [a] { Tween::to(a, 1, {{"x", -30}}); });
         }},
        {"named kill then an outside write",
         [](auto a, auto, auto at) {
             Tween::to(a, 1, {{"x", 100}, {"y", 50}});
             at(15, [a] {
                 Tween::killTweensOf(a, vars({{"x", true}}));
                 // Written after the kill, so no record may write over the 7 on later frames.
                 a->set("x", 7);
             });
         }},
        {"invalidate and restart from moved values",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 1, {{"x", 100}, {"y", 20}});
             at(20, [a, t] {
                 // x is moved before invalidate and restart, so the next initialisation starts x
                 // from 300 rather than from where the tween had reached.
                 a->set("x", 300);
                 t->invalidate();
                 t->restart();
             });
         }},
        {"from tween",
         [](auto a, auto, auto) {
             Tween::from(a, 1, vars({{"x", 100}, {"alpha", 0}}));
         }},
        {"from tween rendered later",
         [](auto a, auto, auto) {
             // With immediateRender off and a delay, nothing is written at creation; the start
             // values are first applied after the delay.
             Tween::from(a, 1, vars({{"x", 100}, {"immediateRender", false}, {"delay", 0.1}}));
         }},
        {"fromTo with start values",
         [](auto a, auto, auto) {
             Tween::fromTo(a, 1, vars({{"x", 10}, {"y", 40}}), vars({{"x", 90}, {"y", 5}}));
         }},
        {"target list with one target killed",
         [](auto a, auto b, auto at) {
             // One tween over both targets; killing a's tweens must leave b's records in that same
             // tween running.
             Tween::to(platform::Array::of({Value(a), Value(b)}), 1, {{"x", 100}, {"alpha", 0.5}});
             at(20, [a] {
                 Tween::killTweensOf(a);
                 a->set("x", 3);
             });
         }},
        {"target list with one property of one target overwritten",
         [](auto a, auto b, auto at) {
             Tween::to(platform::Array::of({Value(a), Value(b)}), 1, {{"x", 100}, {"y", 100}});
             // Only b's y changes hands; a keeps both properties and b keeps x in the first tween.
             at(20, [b] { Tween::to(b, 0.5, {{"y", -10}}); });
         }},
        {"restart of a finished tween",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 0.5, {{"x", 100}, {"y", 8}});
             at(40, [a, t] {
                 a->set("y", 90);
                 // The finished tween plays again after y was written from outside, so both kinds
                 // of target must reach the same y on the following frames.
                 t->restart();
             });
         }},
        {"reverse and seek while running",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 1, {{"x", 100}, {"y", 100}, {"ease", Linear::easeNone}});
             // Reverse, a jump to 0.8 seconds, and reverse again: the records are walked
             // backwards, set directly, then walked forwards.
             at(30, [t] { t->reverse(); });
             at(40, [t] { t->seek(Value(0.8)); });
             at(45, [t] { t->reverse(); });
         }},
        {"reverse of a finished tween",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 0.5, {{"x", 100}, {"alpha", 0.2}});
             at(40, [t] { t->reverse(); });
         }},
        {"every property overwritten, then the newer tween killed",
         [](auto a, auto, auto at) {
             Tween::to(a, 1, {{"x", 100}, {"y", 50}});
             at(10, [a] { Tween::to(a, 1, {{"x", 5}, {"y", 5}}); });
             // Kills both tweens, including the first one whose properties were all taken, so
             // neither kind of target moves after this frame.
             at(30, [a] { Tween::killTweensOf(a); });
         }},
        {"pause and resume",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 1, {{"x", 100}});
             at(10, [t] { t->paused(true); });
             at(30, [t] { t->paused(false); });
         }},
        {"update callback set and removed while running",
         [](auto a, auto, auto at) {
             TweenRef t = Tween::to(a, 1, {{"x", 100}});
             auto seen = std::make_shared<double>(0);
             at(10, [t, a, seen] {
                 // The callback writes y, which this tween does not animate, so the trace also
                 // shows on which frames the callback ran.
                 t->eventCallback("onUpdate", Value(platform::Function::make([a, seen] {
                                      *seen += 1;
                                      a->set("y", *seen);
                                  })));
             });
             // From here y must stop changing on both kinds of target.
             at(30, [t] { t->eventCallback("onUpdate", Value(nullptr)); });
         }},
        {"retargeted plus tween",
         [](auto a, auto, auto at) {
             auto t = TweenPlus::to(a, 1, makeVars({{"x", 100}, {"y", 10}}));
             // Retargets x to -50 mid-run, while y keeps its original end.
             at(20, [t] { t->updateTo(makeVars({{"x", -50}})); });
         }},
        {"four properties, then three",
         [](auto a, auto, auto at) {
             Tween::to(a, 1, {{"x", 100}, {"y", 50}, {"alpha", 0}, {"z", 4}});
             // The records shrink from four to three while x, y and alpha keep running.
             at(10, [a] { Tween::killTweensOf(a, vars({{"z", true}})); });
         }},
    };
    return list;
}

class RunningFrameTest : public TweenTest {
protected:
    // The values of both targets' x, y and alpha after each of 90 frames.
    std::vector<double> trace(const Case& c, const ObjectRef& a, const ObjectRef& b) {
        // Each run on a fresh clock, so both see the same frame times.
        clock_ = std::make_shared<platform::VirtualClock>();
        // Set before the engine reset and before build, so both runs of a case start their tweens
        // at the same virtual time.
        platform::setClock(clock_);
        TweenEngine::reset();
        std::vector<std::pair<int, std::function<void()>>> actions;
        c.build(a, b, [&](int frame, std::function<void()> f) { actions.emplace_back(frame, std::move(f)); });
        std::vector<double> values;
        for (int f = 1; f <= 90; ++f) {
            // Actions run before the frame they name, so their effect shows in that frame's
            // values.
            for (auto& [when, action] : actions)
                if (when == f) action();
            frame();
            for (const ObjectRef& o : {a, b})
                for (const char* p : {"x", "y", "alpha"}) values.push_back(o->get(p).toNumber());
        }
        // Reset again so this case's tweens do not carry into the next run.
        TweenEngine::reset();
        return values;
    }
};

TEST_F(RunningFrameTest, FieldTargetsMoveLikeAccessorTargetsAfterEveryChangeOfTheRecords) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<double> fields =
            trace(c, std::make_shared<platform::Shape>(), std::make_shared<platform::Shape>());
        const std::vector<double> accessors =
            trace(c, std::make_shared<Sprite>(), std::make_shared<Sprite>());
        ASSERT_EQ(fields.size(), accessors.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            ASSERT_DOUBLE_EQ(fields[i], accessors[i]) << "frame " << i / 6 + 1 << ", value " << i % 6;
    }
}

TEST_F(RunningFrameTest, UpdateCallbackSetOrRemovedWhileRunningTakesEffectOnTheNextFrame) {
    int updates = 0;
    auto t = Tween::to(std::make_shared<Sprite>(), 1, {{"x", 100}});
    frame(3);
    t->eventCallback("onUpdate", Value(platform::Function::make([&] { ++updates; })));
    frame(3);
    // Three updates for the three frames after it was set: picked up from the next frame.
    EXPECT_EQ(updates, 3);
    t->eventCallback("onUpdate", Value(nullptr));
    frame(3);
    // Removed callback: no further updates.
    EXPECT_EQ(updates, 3);
    t->eventCallback("onUpdate", Value(platform::Function::make([&] { ++updates; })));
    t->invalidate();  // initialises again from vars, which hold the callback
    frame(2);
    // Two more from the two frames after invalidation, so the callback set on the tween survived
    // the new initialisation.
    EXPECT_EQ(updates, 5);
}

}  // namespace
