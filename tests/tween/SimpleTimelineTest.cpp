#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tween/Linear.h"
#include "tween/SimpleTimeline.h"
#include "tween/Tween.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;

namespace {

std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}

// Tweens named by letters; each counts its update callbacks.
class SimpleTimelineTest : public TweenTest {
protected:
    TweenRef make(const std::string& name, double seconds, std::function<void()> onUpdate = nullptr) {
        TweenRef t = Tween::to(sprite(), seconds,
                               {{"x", 100}, {"ease", Linear::easeNone}, {"onUpdate", [this, name, onUpdate] {
                                                                             ++updates[name];
                                                                             if (onUpdate) onUpdate();
                                                                         }}});
        return t;
    }
    std::map<std::string, int> updates;
};

TEST_F(SimpleTimelineTest, NextChildRemovedAndAddedAgainByTheCurrentOneRendersOnceAndSkipsNobody) {
    TweenRef b;
    bool done = false;
    make("a", 1, [&] {
        if (done || !b) return;
        done = true;
        b->kill();         // b was the walk's next child
        b->paused(false);  // joins again at the end of the list
    });
    b = make("b", 1);
    make("c", 1);
    make("d", 1);
    frame();
    updates.clear();
    frame();
    EXPECT_EQ(updates, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
    updates.clear();
    frame();
    EXPECT_EQ(updates, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
}

TEST_F(SimpleTimelineTest, ManyChildrenEndingInOneWalkAndStartingNewOnesKeepTheirOrder) {
    // Every child ends in the same frame and starts a successor from its completion: the walk
    // gains children while it has hundreds of holes, which are squeezed out only after it.
    constexpr int kCount = 300;
    std::vector<int> order;
    for (int i = 0; i < kCount; ++i)
        Tween::to(sprite(), 0.05,
                  {{"x", 1},
                   {"onComplete", [&order, i] {
                        Tween::to(sprite(), 1, {{"x", 1}, {"onUpdate", [&order, i] { order.push_back(i); }}});
                    }}});
    run(0.1);
    order.clear();
    frame();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(order[i], i);
}

TEST_F(SimpleTimelineTest, TweenRestartingItselfOnCompleteLoops) {
    int completes = 0;
    auto s = sprite();
    TweenRef t;
    t = Tween::to(s, 0.1, {{"x", 100}, {"ease", Linear::easeNone}, {"onComplete", [&] {
                                                                        ++completes;
                                                                        t->restart();
                                                                    }}});
    make("other", 10);
    run(1);
    EXPECT_GE(completes, 8);
    EXPECT_LE(completes, 10);
    EXPECT_GT(updates["other"], 55);  // the neighbour after it kept rendering every frame
}

TEST_F(SimpleTimelineTest, NestedWalkOfATimelineFromItsOwnChild) {
    TweenEngine::current().ensureRoots();
    auto nested = std::make_shared<SimpleTimeline>();
    SimpleTimeline& root = *TweenEngine::current().rootTimeline();
    root.add(nested, root._time);
    std::vector<std::string> order;
    std::vector<TweenRef> kids;
    bool again = true;
    for (int i = 0; i < 100; ++i) {
        auto t = Tween::to(sprite(), i == 0 ? 0.01 : 0.02, {{"x", 1}, {"onComplete", [&, i] {
                                                                           order.push_back(std::to_string(i));
                                                                           if (i == 0 && again) {
                                                                               again = false;
                                                                               nested->render(nested->_time,
                                                                                              false, false);
                                                                           }
                                                                       }}});
        nested->add(t, 0);
        kids.push_back(t);
    }
    run(0.05);
    ASSERT_EQ(order.size(), 100u);
    EXPECT_EQ(order.front(), "0");
    // Every child's completion happened once, in one of the two walks.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::unique(order.begin(), order.end()), order.end());
    // A newcomer after the walks is reached next frame.
    int late = 0;
    nested->add(Tween::to(sprite(), 1, {{"x", 1}, {"onUpdate", [&] { ++late; }}}), nested->_time);
    frame();
    EXPECT_EQ(late, 1);
}

TEST_F(SimpleTimelineTest, ResetInsideACallbackEndsTheWalkAndLeavesAWorkingEngine) {
    int after = 0;
    bool reset = false;
    Tween::to(sprite(), 0.05,
              {{"x", 1}, {"onComplete", [&] {
                              TweenEngine::reset();
                              reset = true;
                              Tween::to(sprite(), 1, {{"x", 1}, {"onUpdate", [&] { ++after; }}});
                          }}});
    for (int i = 0; i < 3; ++i) make("n" + std::to_string(i), 1);
    while (!reset) frame();
    // The walk stopped: neither the dropped tweens after the resetting one nor the newcomer
    // (whose clock starts again) rendered in that frame.
    const auto renderedBefore = updates;
    EXPECT_EQ(after, 0);
    frame(2);
    EXPECT_EQ(updates, renderedBefore);
    EXPECT_EQ(after, 2);
}

TEST_F(SimpleTimelineTest, ReleaseThatKillsTheNextChildKeepsItAliveUntilTheWalkHasPassedIt) {
    TweenEngine::current().ensureRoots();
    SimpleTimeline& root = *TweenEngine::current().rootTimeline();
    // One completion kills two tweens, so the engine holds several removed children at once.
    TweenRef y = Tween::to(sprite(), 1, {{"x", 1}}), z = Tween::to(sprite(), 1, {{"x", 1}});
    Tween::to(sprite(), 0.01, {{"x", 1}, {"onComplete", [y, z] {
                                              y->kill();
                                              z->kill();
                                          }}});
    y = z = nullptr;
    // A tween ends, and letting go of it kills the timeline the walk renders next (its last owner
    // is the root).
    auto next = std::make_shared<SimpleTimeline>();
    std::weak_ptr<SimpleTimeline> weakNext = next;
    struct KillsOnRelease {
        std::weak_ptr<SimpleTimeline> timeline;
        ~KillsOnRelease() {
            if (auto t = timeline.lock()) t->kill();
        }
    };
    auto guard = std::make_shared<KillsOnRelease>(KillsOnRelease{weakNext});
    Tween::to(sprite(), 0.05, {{"x", 1}, {"onComplete", [guard] {}}});
    guard = nullptr;
    root.add(next, root._time);
    next = nullptr;
    int later = 0;
    Tween::to(sprite(), 1, {{"x", 1}, {"onUpdate", [&] { ++later; }}});
    run(0.1);
    EXPECT_TRUE(weakNext.expired());  // gone with the frame that killed it
    EXPECT_GT(later, 0);              // the walk went on past it
    EXPECT_EQ(TweenEngine::current().walkDepth, 0);
}

}  // namespace
