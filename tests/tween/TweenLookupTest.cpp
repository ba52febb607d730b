// The tween lookup over a tween's life: when disabled tweens leave their targets' lists, whether
// other live tweens share a target, and the registration of a tween enabled again.
#include <gtest/gtest.h>

#include <memory>

#include "platform/value/Array.h"
#include "tween/Tween.h"
#include "tween/TweenList.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using TweenLookupTest = TweenTest;

namespace {

std::shared_ptr<Sprite> sprite() {
    return std::make_shared<Sprite>();
}

const TweenList& listOf(const std::shared_ptr<Sprite>& s) {
    return *TweenEngine::current().findList(s.get());
}

}  // namespace

TEST_F(TweenLookupTest, FinishedTweenLeavesItsListAtTheEndOfItsFrame) {
    auto s = sprite();
    std::weak_ptr<Tween> finished;
    std::size_t listedDuringCallback = 0, foundDuringCallback = 1;
    finished = Tween::to(s, 0.1, {{"x", 10}, {"onComplete", [&] {
                                                  listedDuringCallback = listOf(s).tweens.size();
                                                  foundDuringCallback = Tween::getTweensOf(s).size();
                                              }}});
    run(0.1);
    EXPECT_EQ(s->x(), 10);
    EXPECT_EQ(listedDuringCallback, 1u);  // still listed in its own frame, but skipped by lookups
    EXPECT_EQ(foundDuringCallback, 0u);
    EXPECT_TRUE(listOf(s).tweens.empty());
    EXPECT_TRUE(finished.expired());                                // nothing else held it
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 1u);  // the target goes at the purge
    frame(60);
    EXPECT_EQ(TweenEngine::current().registeredTargetCount(), 0u);
}

TEST_F(TweenLookupTest, KilledTweenHeldByTheGameRegistersAgainWhenRestarted) {
    auto s = sprite();
    auto held = Tween::to(s, 1, {{"x", 100}});
    frame();
    Tween::killTweensOf(s);
    frame();
    EXPECT_TRUE(listOf(s).tweens.empty());
    held->restart();
    ASSERT_EQ(Tween::getTweensOf(s).size(), 1u);
    EXPECT_EQ(Tween::getTweensOf(s)[0], held);
    frame(2);
    EXPECT_GT(s->x(), 0);
    // Listed again, it gives its property up to a newcomer as usual.
    Tween::to(s, 1, {{"x", -50}});
    frame();
    EXPECT_TRUE(held->_gc);
    EXPECT_EQ(listOf(s).tweens.size(), 1u);
}

TEST_F(TweenLookupTest, TweenKilledAndRestartedInOneFrameIsListedOnce) {
    auto s = sprite();
    auto t = Tween::to(s, 1, {{"x", 100}});
    frame();
    t->kill();
    t->restart();
    frame();
    ASSERT_EQ(listOf(s).tweens.size(), 1u);
    EXPECT_EQ(listOf(s).tweens[0], t);
    EXPECT_FALSE(t->_gc);
}

TEST_F(TweenLookupTest, OthersLiveFollowsDisablingAndEnabling) {
    auto s = sprite();
    auto a = Tween::to(s, 1, {{"x", 1}, {"overwrite", "none"}});
    auto b = Tween::to(s, 1, {{"y", 1}, {"overwrite", "none"}});
    auto othersOf = [](Tween& t) { return t.othersLive(t.targetStates().front()); };
    EXPECT_TRUE(othersOf(*a));
    b->kill();  // still listed until the end of the frame, but disabled
    EXPECT_FALSE(othersOf(*a));
    EXPECT_TRUE(othersOf(*b));
    b->restart();
    EXPECT_TRUE(othersOf(*a));
    a->kill();
    b->kill();
    frame();
    // A target listed twice by one tween: that tween is not another for itself.
    auto twice = std::make_shared<platform::Array>(std::initializer_list<Value>{Value(s), Value(s)});
    auto c = Tween::to(twice, 1, {{"alpha", 0}, {"overwrite", "none"}});
    EXPECT_FALSE(othersOf(*c));
    a->restart();
    EXPECT_TRUE(othersOf(*c));
    // "all" at construction disables every other live tween of the target.
    auto d = Tween::to(s, 1, {{"x", 5}, {"overwrite", "all"}});
    EXPECT_TRUE(a->_gc && b->_gc && c->_gc);
    EXPECT_FALSE(othersOf(*d));
}

TEST_F(TweenLookupTest, ChangedDefaultOverwriteTakesEffectForTheNextTween) {
    struct Restore {
        ~Restore() { Tween::defaultOverwrite() = "auto"; }
    } restore;
    auto s = sprite();
    auto first = Tween::to(s, 1, {{"x", 100}});
    Tween::defaultOverwrite() = "none";
    auto kept = Tween::to(s, 1, {{"x", 50}});
    frame();
    EXPECT_FALSE(first->_gc);  // "none": both run
    Tween::defaultOverwrite() = "all";
    Tween::to(s, 1, {{"y", 10}});  // "all" kills every tween of the target at once
    EXPECT_TRUE(first->_gc);
    EXPECT_TRUE(kept->_gc);
}
