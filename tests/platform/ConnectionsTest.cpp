/*
 * Checks Connections, a member that owns an object's event listeners and guarded callbacks.
 * Listeners added through it call member functions, with bound values where given. They end on
 * disconnect, when the owner is destroyed, or one target and type at a time with unlisten. A
 * guarded callback does nothing once its Connections has disconnected, even after new listening. A
 * listener taken off during a dispatch is not run later in that same dispatch.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/events/Connections.h"
#include "platform/events/MouseEvent.h"

using namespace platform;

namespace {

// A game class as the idiom writes it: listeners and late calls through one member.
class Panel : public Sprite {
public:
    // Listens on the child button and also on the panel itself; clicked takes no event, while
    // pressed takes the mouse event.
    void init() {
        connections_.listen(button, MouseEvent::MOUSE_UP, this, &Panel::clicked);
        connections_.listen(button, MouseEvent::MOUSE_DOWN, this, &Panel::pressed);
        connections_.listen(this, "poke", this, &Panel::clicked);
    }
    // Takes off every listener and ends every guard handed out before.
    void remove() { connections_.disconnect(); }
    void clicked() { ++clicks; }
    // -1 records that the handler received a null event.
    void pressed(const std::shared_ptr<MouseEvent>& event) { lastX = event ? event->localX() : -1; }
    // The returned function calls clicked only until the next disconnect of connections_.
    FunctionRef later() { return connections_.guard(this, &Panel::clicked); }

    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    int clicks = 0;
    double lastX = 0;
    Connections connections_;
};

TEST(ConnectionsTest, MemberFunctionsListenUntilRemove) {
    auto panel = std::make_shared<Panel>();
    panel->init();
    panel->button->dispatchEvent(MouseEvent::MOUSE_UP);
    // This event carries a local x of 7, which pressed records.
    panel->button->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_DOWN, true, false, 7, 0));
    panel->dispatchEvent("poke");
    // One click comes from the mouse up on the button, the other from the poke on the panel
    // itself.
    EXPECT_EQ(panel->clicks, 2);
    EXPECT_EQ(panel->lastX, 7);
    // A plain event for a handler of mouse events arrives as null.
    panel->button->dispatchEvent(MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(panel->lastX, -1);

    panel->remove();
    EXPECT_FALSE(panel->button->hasEventListener(MouseEvent::MOUSE_UP));
    EXPECT_FALSE(panel->hasEventListener("poke"));
    panel->button->dispatchEvent(MouseEvent::MOUSE_UP);
    EXPECT_EQ(panel->clicks, 2);
    // After disconnect no entries are left behind.
    EXPECT_EQ(panel->connections_.size(), 0u);
}

TEST(ConnectionsTest, DestructionDisconnectsFromTargetsThatLiveOn) {
    auto panel = std::make_shared<Panel>();
    panel->init();
    auto button = panel->button;
    auto late = panel->later();
    // Dropping the only reference destroys the panel, and its Connections member takes the
    // listeners off the button, which lives on.
    panel = nullptr;
    EXPECT_FALSE(button->hasEventListener(MouseEvent::MOUSE_UP));
    button->dispatchEvent(MouseEvent::MOUSE_UP);  // nothing left to reach
    // The guard outlives the panel, and calling it has to do nothing.
    late->call();
}

TEST(ConnectionsTest, GuardedCallsEndWithRemoveAndListeningAgainStartsAfresh) {
    auto panel = std::make_shared<Panel>();
    panel->init();
    auto late = panel->later();
    late->call();
    EXPECT_EQ(panel->clicks, 1);
    panel->remove();
    // Since remove, the old guard no longer reaches clicked.
    late->call();
    EXPECT_EQ(panel->clicks, 1);
    // Listening again does not revive guards made before the disconnect; only the new guard
    // counts, so clicks ends at 2, not 3.
    panel->init();
    panel->later()->call();
    late->call();
    EXPECT_EQ(panel->clicks, 2);
}

TEST(ConnectionsTest, ARemovedListenerDoesNotRunLaterInTheSameDispatch) {
    // The first handler removes the panel; the second, already on the way, must not reach it.
    auto panel = std::make_shared<Panel>();
    auto button = panel->button;
    // A separate Connections holds the first listener, so removing the panel leaves that listener
    // itself in place.
    Connections outside;
    // Added first, so this listener runs before the panel's own and removes it mid-dispatch.
    outside.listen(button, "tap", [&](const EventRef&) { panel->remove(); });
    panel->connections_.listen(button, "tap", panel.get(), &Panel::clicked);
    button->dispatchEvent("tap");
    EXPECT_EQ(panel->clicks, 0);
}

TEST(ConnectionsTest, TargetsGoneFirstAndNullTargetsAreFine) {
    Connections connections;
    int calls = 0;
    {
        // The target is destroyed at the end of this block while the connection to it is still
        // held.
        auto target = std::make_shared<Sprite>();
        connections.listen(target, "x", [&](const EventRef&) { ++calls; });
        target->dispatchEvent("x");
    }
    connections.listen(std::shared_ptr<Sprite>(), "x", [&](const EventRef&) { ++calls; });
    EXPECT_EQ(connections.size(), 1u);
    // disconnect must cope with a target that is already gone; only the dispatch inside the block
    // ran a handler.
    connections.disconnect();
    EXPECT_EQ(calls, 1);
}

// Values bound to a handler, and one listener taken off while the others stay.
class Chooser {
public:
    void choose(int world) { chosen.push_back(world); }
    void tick() { ++ticks; }
    std::vector<int> chosen;
    int ticks = 0;
    Connections connections;
};

TEST(ConnectionsTest, BoundValuesAndUnlistenOfOneType) {
    Chooser chooser;
    auto button1 = std::make_shared<Sprite>();
    auto button2 = std::make_shared<Sprite>();
    // The trailing value is bound and passed to choose each time the event fires.
    chooser.connections.listen(button1, "mouseUp", &chooser, &Chooser::choose, 1);
    chooser.connections.listen(button2, "mouseUp", &chooser, &Chooser::choose, 2);
    chooser.connections.listen(button1, "enterFrame", &chooser, &Chooser::tick);
    button2->dispatchEvent("mouseUp");
    button1->dispatchEvent("mouseUp");
    EXPECT_EQ(chooser.chosen, (std::vector<int>{2, 1}));
    // Takes off only button1's mouseUp listener; button1's enterFrame and button2's mouseUp stay,
    // which leaves 2 entries.
    chooser.connections.unlisten(button1, "mouseUp");
    button1->dispatchEvent("mouseUp");
    button1->dispatchEvent("enterFrame");
    EXPECT_EQ(chooser.chosen.size(), 2u);
    EXPECT_EQ(chooser.ticks, 1);
    EXPECT_EQ(chooser.connections.size(), 2u);
    // guard also takes a bound value.
    auto later = chooser.connections.guard(&chooser, &Chooser::choose, 3);
    later->call();
    EXPECT_EQ(chooser.chosen.back(), 3);
}

}  // namespace
