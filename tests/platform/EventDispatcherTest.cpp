/*
 * Checks how the event dispatcher orders listeners, propagates events along a parent chain and
 * handles listeners that change during a dispatch. Each test records listener calls by tag in a
 * shared log and compares the log with the expected order. Node supplies a parent through
 * eventParent, and the dispatcher walks that chain to build the capture and bubble path. Other
 * tests cover weak listeners, duplicate adds, removal of bound closures and what dispatchEvent
 * returns for cancelable events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

using namespace platform;

namespace {

// The listener captures the log by reference, so the log must outlive every dispatch that can
// reach it.
FunctionRef recorder(std::vector<std::string>& log, std::string tag) {
    return Function::make([&log, tag](Args) {
        log.push_back(tag);
        return Value();
    });
}

// A dispatcher with a parent, standing in for a display object in a tree.
class Node : public EventDispatcher {
public:
    Node* parent = nullptr;
    // Returning null ends the chain, so a Node without a parent is the root of its path.
    EventDispatcher* eventParent() const override { return parent; }
};

}  // namespace

TEST(EventDispatcherTest, PriorityThenRegistrationOrder) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    d->addEventListener("x", recorder(log, "a0"));
    d->addEventListener("x", recorder(log, "b5"), false, 5);
    d->addEventListener("x", recorder(log, "c0"));
    d->addEventListener("x", recorder(log, "d-1"), false, -1);
    d->addEventListener("x", recorder(log, "e5"), false, 5);
    d->dispatchEvent("x");
    // Higher priority runs first, and equal priorities keep registration order: 5 gives b5 then
    // e5, 0 gives a0 then c0, and -1 runs last.
    EXPECT_EQ(log, (std::vector<std::string>{"b5", "e5", "a0", "c0", "d-1"}));
}

TEST(EventDispatcherTest, CaptureTargetBubblePhases) {
    auto root = std::make_shared<Node>();
    auto mid = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>();
    mid->parent = root.get();
    leaf->parent = mid.get();
    std::vector<std::string> log;
    root->addEventListener("e", recorder(log, "root-capture"), true);
    root->addEventListener("e", recorder(log, "root-bubble"));
    mid->addEventListener("e", recorder(log, "mid-capture"), true);
    mid->addEventListener("e", recorder(log, "mid-bubble"));
    leaf->addEventListener("e", recorder(log, "leaf-capture"), true);  // never runs: capture is for ancestors
    leaf->addEventListener("e", recorder(log, "leaf"));

    // The second Event argument is bubbles: ancestors' capture listeners run root first, then the
    // target's own listeners, then ancestors' non-capture listeners from the nearest upward.
    leaf->dispatchEvent(std::make_shared<Event>("e", true));
    EXPECT_EQ(log,
              (std::vector<std::string>{"root-capture", "mid-capture", "leaf", "mid-bubble", "root-bubble"}));

    log.clear();
    leaf->dispatchEvent(std::make_shared<Event>("e", false));
    // Without bubbling the capture phase still runs, but no ancestor's non-capture listener is
    // reached.
    EXPECT_EQ(log, (std::vector<std::string>{"root-capture", "mid-capture", "leaf"}));
    // True because of the "e" listeners on leaf's path; nothing on that path listens for "other".
    EXPECT_TRUE(leaf->willTrigger("e"));
    EXPECT_FALSE(leaf->willTrigger("other"));
}

TEST(EventDispatcherTest, StopPropagationLetsTheCurrentNodeFinish) {
    auto parent = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    child->parent = parent.get();
    std::vector<std::string> log;
    child->addEventListener("e", Function::make([&](Args a) {
                                log.push_back("first");
                                // Argument 0 is the dispatched Event; stopping propagation lets
                                // child's remaining listeners finish but never reaches the parent.
                                a[0].as<Event>()->stopPropagation();
                                return Value();
                            }));
    child->addEventListener("e", recorder(log, "second"));
    parent->addEventListener("e", recorder(log, "parent"));
    child->dispatchEvent(std::make_shared<Event>("e", true));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(EventDispatcherTest, ListenerChangesDuringDispatchTakeEffectNextTime) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    auto late = recorder(log, "late");
    auto victim = recorder(log, "victim");
    d->addEventListener("x", Function::make([&](Args) {
                            log.push_back("first");
                            d->addEventListener("x", late);
                            d->removeEventListener("x", victim);
                            return Value();
                        }));
    d->addEventListener("x", victim);
    d->dispatchEvent("x");
    // The listener set is fixed when the dispatch starts: victim still runs although it was
    // removed, and late does not run although it was added.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "victim"}));
    log.clear();
    d->dispatchEvent("x");
    // On this dispatch the first listener adds late again and removes victim again; the log shows
    // neither call changes the result.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcherTest, WeakListenersDieWithTheirFunction) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    auto weak = recorder(log, "weak");
    // The last argument makes the listener weak, so the dispatcher does not keep the function
    // alive.
    d->addEventListener("x", weak, false, 0, true);
    EXPECT_TRUE(d->hasEventListener("x"));
    d->dispatchEvent("x");
    // Dropping the only outside reference ends the function, and its listener disappears with it,
    // so the second dispatch logs nothing.
    weak.reset();
    EXPECT_FALSE(d->hasEventListener("x"));
    d->dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<std::string>{"weak"}));
}

TEST(EventDispatcherTest, DuplicateAddIsIgnoredAndMethodClosuresRemoveByIdentity) {
    static const char key = 0;
    auto owner = std::make_shared<Object>();
    int calls = 0;
    auto make = [&] {
        // Every call binds the same owner and the same key address, so the results compare as one
        // listener although each call makes a new Function.
        return Function::bind<Object>(owner, &key, [&calls](Object&, Args) {
            ++calls;
            return Value();
        });
    };
    auto d = std::make_shared<EventDispatcher>();
    d->addEventListener("x", make());
    // Equal to the stored listener, so this add is ignored and one dispatch counts one call.
    d->addEventListener("x", make());
    d->dispatchEvent("x");
    EXPECT_EQ(calls, 1);
    // A freshly bound closure removes the stored one because they match by owner and key, not by
    // object identity.
    d->removeEventListener("x", make());
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST(EventDispatcherTest, PreventDefaultOnlyForCancelableEvents) {
    auto d = std::make_shared<EventDispatcher>();
    d->addEventListener("x", Function::make([](Args a) {
                            a[0].as<Event>()->preventDefault();
                            return Value();
                        }));
    // The third Event argument is cancelable; preventDefault only has an effect then, and
    // dispatchEvent returns false once the default was prevented.
    EXPECT_TRUE(d->dispatchEvent(std::make_shared<Event>("x", false, false)));
    EXPECT_FALSE(d->dispatchEvent(std::make_shared<Event>("x", false, true)));
}
