/*
 * Checks child handling in display containers: which added and stage events addChild and
 * removeChild raise, in what order and on which objects. It also checks child order, moving a
 * child to another parent, and that parent links and listeners do not keep a dropped tree alive.
 * log makes a listener that records tag, event type and target name; named makes a named Sprite.
 */
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {
// out is captured by reference, so the vector has to outlive every call of the returned listener;
// a target that is not a display object is written as ?.
FunctionRef log(std::vector<std::string>& out, std::string tag) {
    return Function::make([&out, tag](Args a) {
        auto e = a[0].as<Event>();
        auto target = std::dynamic_pointer_cast<DisplayObject>(e->target());
        out.push_back(tag + ":" + e->type() + ":" + (target ? target->name() : "?"));
        return Value();
    });
}
std::shared_ptr<Sprite> named(const char* n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}
}  // namespace

TEST(DisplayObjectContainerTest, AddedToStageRunsInsideAddChildForTheWholeSubtree) {
    auto stage = std::make_shared<Stage>();
    auto parent = named("parent");
    auto child = named("child");
    parent->addChild(child);
    std::vector<std::string> events;
    parent->addEventListener(Event::ADDED_TO_STAGE, log(events, "p"));
    child->addEventListener(Event::ADDED_TO_STAGE, log(events, "c"));
    stage->addEventListener(Event::ADDED, log(events, "stage"));

    // The stage hears added from its new direct child. addedToStage then reaches parent first and
    // child after it, all before addChild returns.
    stage->addChild(parent);
    EXPECT_EQ(events, (std::vector<std::string>{"stage:added:parent", "p:addedToStage:parent",
                                                "c:addedToStage:child"}));
    EXPECT_EQ(child->stage(), stage.get());

    events.clear();
    parent->addEventListener(Event::REMOVED_FROM_STAGE, log(events, "p"));
    child->addEventListener(Event::REMOVED_FROM_STAGE, Function::make([&](Args) {
                                // Still on the stage while the event runs.
                                events.push_back(child->stage() ? "c:still on stage" : "c:gone");
                                return Value();
                            }));
    // removedFromStage goes to parent and then child, and the stage links are cleared only after
    // those listeners have run.
    stage->removeChild(parent);
    EXPECT_EQ(events, (std::vector<std::string>{"p:removedFromStage:parent", "c:still on stage"}));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(parent->parent(), nullptr);
}

// With no stage above, only added is raised; the parent hears it with the child as the target.
TEST(DisplayObjectContainerTest, OffStageAddRaisesOnlyAdded) {
    auto parent = named("parent");
    auto child = named("child");
    std::vector<std::string> events;
    child->addEventListener(Event::ADDED_TO_STAGE, log(events, "c"));
    parent->addEventListener(Event::ADDED, log(events, "p"));
    parent->addChild(child);
    EXPECT_EQ(events, (std::vector<std::string>{"p:added:child"}));
}

TEST(DisplayObjectContainerTest, ChildOrderOperations) {
    auto c = named("c");
    auto a = named("a"), b = named("b"), d = named("d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);  // d a b
    EXPECT_EQ(c->getChildIndex(d), 0);
    EXPECT_EQ(c->getChildAt(2), b);
    c->setChildIndex(d, c->numChildren() - 1);  // a b d
    EXPECT_EQ(c->getChildAt(2), d);
    c->addChild(a);  // re-adding moves to the top: b d a
    EXPECT_EQ(c->getChildIndex(a), 2);
    EXPECT_EQ(c->getChildByName("d"), d);
    EXPECT_EQ(c->getChildByName("zz"), nullptr);
    // An index past the end gives null.
    EXPECT_EQ(c->getChildAt(7), nullptr);
    EXPECT_TRUE(c->contains(d));
    // contains counts the container itself.
    EXPECT_TRUE(c->contains(c.get()));

    // Moving to another parent takes the child out of the first.
    auto other = named("other");
    other->addChild(b);
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(b->parent(), other.get());

    TraceCapture traces;
    // Removing an object that is not a child returns null and traces, and the test goes on.
    EXPECT_EQ(c->removeChild(b), nullptr);
    EXPECT_TRUE(traces.contains("not a child"));
    // After b left, the order is d a, so index 0 gives back d.
    EXPECT_EQ(c->removeChildAt(0), d);
    EXPECT_EQ(c->numChildren(), 1);
}

// A child with a listener is freed once the last outside reference goes; neither the parent link
// nor the listener keeps it alive.
TEST(DisplayObjectContainerTest, DroppedTreeIsFreedWithoutCycles) {
    std::weak_ptr<Sprite> watch;
    {
        auto root = named("root");
        auto child = named("child");
        watch = child;
        root->addChild(child);
        child->addEventListener(Event::ADDED_TO_STAGE, Function::make([](Args) { return Value(); }));
    }
    EXPECT_TRUE(watch.expired());
}

// Destroying the box leaves the child's parent reading null.
TEST(DisplayObjectContainerTest, ChildThatOutlivesItsContainerHasNoParent) {
    auto child = std::make_shared<platform::Sprite>();
    {
        auto box = std::make_shared<platform::Sprite>();
        box->addChild(child);
        EXPECT_EQ(child->parent(), box.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
}
