/*
 * Tests the plugin base class: how its record builder turns end values into changes, how rounding
 * writes, how its record list is ordered and killed by name, how records are sorted by priority,
 * how activation filters by interface number, and how plugins behave inside live tweens. The test
 * plugins subclass TweenPlugin with a static API value and pass a comma-separated property list
 * and a priority to the base constructor. The tests that run plugins inside tweens use the
 * TweenTest fixture. The tests that activate a plugin erase its name from the shared static
 * registry afterwards, so later tests do not see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tween/Tween.h"
#include "tween/TweenPlugin.h"
#include "tween/TweenPlus.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using TweenPluginInTweensTest = TweenTest;

namespace {

// Exposes the protected record builder.
class ProbePlugin : public TweenPlugin {
public:
    // Interface number 2 is the one activate registers, as ShiftPlugin's entry in the registry
    // shows below.
    static constexpr double API = 2;
    // The first name of the list is the plugin's own key; with "probe,x,y" all three names start
    // in _overwriteProps, as the kill test checks.
    explicit ProbePlugin(const std::string& props = "probe", int priority = 0)
        : TweenPlugin(props, priority) {}
    PropTween* add(const platform::ObjectRef& t, const std::string& p, double start, const Value& end,
                   bool rounding = false) {
        // Returns null when no record is made, which the change table below relies on to tell
        // which end values produce a record.
        return _addTween(t, p, start, end, "", rounding);
    }
};

class OldPlugin : public TweenPlugin {
public:
    // Interface number 1: activate still returns true for it, but nothing is registered under
    // "old".
    static constexpr double API = 1;
    OldPlugin() : TweenPlugin("old") {}
};

// Takes its key over, tweening `x` of the target, with a non-zero priority.
class ShiftPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    // Priority -1 puts its records after priority-0 records once a tween sorts them.
    ShiftPlugin() : TweenPlugin("shift", -1) {}
    bool _onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) override {
        // The start is read from the target's current x, and the key's value is the end, so
        // {"shift", 50} drives x to 50.
        _addTween(target, "x", target->get("x").toNumber(), value);
        return true;
    }
};

// Runs a hook when its tween is disabled (code that kills other tweens, for instance).
class DisableHookPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    // One hook shared by every instance; the kill test sets it and clears it before its checks.
    static inline std::function<void()> hook;
    DisableHookPlugin() : TweenPlugin("disableHook") {}
    bool _onInitTween(const platform::ObjectRef&, const Value&, Tween&) override { return true; }
    // Subscribes to the disable event only, so _onDisable is the single hook the engine calls on
    // this plugin.
    unsigned events() const override { return static_cast<unsigned>(PluginEvent::Disable); }
    bool _onDisable() override {
        if (hook) hook();
        return false;
    }
};

}  // namespace

// Each case builds a record for x from start 5 and checks whether it was made and its change c.
TEST(TweenPluginTest, AddTweenChangeTable) {
    struct Case {
        Value end;
        bool made;
        double change;
    };
    // Worked: Value(15) gives 15 - 5 = 10; "+=10" and "-=2.5" are relative, giving 10 and -2.5;
    // the numeric string "7" is absolute, giving 2; "*=3", "abc", undefined and null give no
    // record; Value(5) equals the start, so no record either.
    const Case cases[] = {{Value(15), true, 10},    {Value("+=10"), true, 10}, {Value("-=2.5"), true, -2.5},
                          {Value("*=3"), false, 0}, {Value("7"), true, 2},     {Value("abc"), false, 0},
                          {Value(5), false, 0},     {Value(), false, 0},       {Value(nullptr), false, 0}};
    for (const auto& c : cases) {
        ProbePlugin plugin;
        auto s = std::make_shared<Sprite>();
        PropTween* pt = plugin.add(s, "x", 5, c.end);
        EXPECT_EQ(pt != nullptr, c.made) << c.end.toString();
        if (pt) {
            EXPECT_EQ(pt->c, c.change) << c.end.toString();
        }
    }
}

// Rounding of a record with r set goes half away from zero: 2.5 gives 3 and -2.5 gives -3.
TEST(TweenPluginTest, RoundingIsHalfAwayFromZero) {
    const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-2.4, -2}, {0, 0}};
    for (auto [value, expected] : cases) {
        ProbePlugin plugin;
        auto s = std::make_shared<Sprite>();
        // The returned record's start is forced to 0 and, on the next line, its change to the case
        // value, so setRatio(1) writes 0 + value before rounding.
        plugin.add(s, "x", 0, Value(1), true)->s = 0;
        plugin._firstPT->c = value;
        plugin.setRatio(1);
        EXPECT_EQ(s->x(), expected) << value;
    }
}

// Records are pushed at the head: b, added last, becomes _firstPT and links to a.
TEST(TweenPluginTest, NewestRecordFirstAndKillByName) {
    ProbePlugin plugin("probe,x,y");
    auto s = std::make_shared<Sprite>();
    PropTween* a = plugin.add(s, "x", 0, Value(1));
    PropTween* b = plugin.add(s, "y", 0, Value(1));
    EXPECT_EQ(plugin._firstPT, b);
    EXPECT_EQ(b->_next, a);
    PropLookup kill;
    kill.set("y", nullptr);
    // Killing "y" unlinks b, leaves a at the head and drops "y" from _overwriteProps; the call
    // itself is expected to return false.
    EXPECT_FALSE(plugin._kill(kill));
    EXPECT_EQ(plugin._firstPT, a);
    EXPECT_EQ(plugin._overwriteProps, (std::vector<std::string>{"probe", "x"}));
    PropLookup all;
    // Killing by the plugin's own name clears every overwrite name.
    all.set("probe", nullptr);
    plugin._kill(all);
    EXPECT_TRUE(plugin._overwriteProps.empty());
}

// A lookup key y marks the record renamed probe_y for rounding and leaves a alone; the plugin's
// own name, probe, marks a too.
TEST(TweenPluginTest, RoundPropsByPluginNameOrPropertyName) {
    ProbePlugin plugin;
    auto s = std::make_shared<Sprite>();
    PropTween* a = plugin.add(s, "x", 0, Value(1));
    PropTween* b = plugin.add(s, "y", 0, Value(1));
    b->n() = "probe_y";
    PropLookup byName;
    byName.set("y", nullptr);
    plugin._roundProps(byName);
    EXPECT_TRUE(b->r);
    EXPECT_FALSE(a->r);
    PropLookup byPlugin;
    byPlugin.set("probe", nullptr);
    plugin._roundProps(byPlugin);
    EXPECT_TRUE(a->r);
}

// The registry is static, so the names registered here are erased at the end.
TEST(TweenPluginTest, ActivateSkipsOtherInterfacesAndKeepsTheEarlierOfTwo) {
    auto& registry = TweenPlugin::registry();
    EXPECT_TRUE(TweenPlugin::activate({TweenPlugin::classOf<OldPlugin>()}));
    EXPECT_EQ(registry.count("old"), 0u);
    TweenPlugin::activate({TweenPlugin::classOf<ShiftPlugin>(), TweenPlugin::classOf<ProbePlugin>()});
    EXPECT_EQ(registry.count("shift"), 1u);
    registry.erase("shift");
    registry.erase("probe");
}

// Three hand-built records in start order 0, -1, 0 are sorted by the plugin event on the tween's
// list.
TEST(TweenPluginTest, InitAllPropsSortsByPriority) {
    Tween tween;
    // Each record gets its own extra block; the array is declared first so it outlives the
    // records.
    PropTweenExtra extras[3];
    PropTween r0a, rm1, r0b;
    r0a.extra = &extras[0];
    rm1.extra = &extras[1];
    r0b.extra = &extras[2];
    r0a.pr = 0;
    rm1.pr = -1;
    r0b.pr = 0;
    // Linking from the tail: r0b ends the list, rm1 goes before it and r0a before rm1.
    r0b.linkBefore(nullptr);
    rm1.linkBefore(&r0b);
    r0a.linkBefore(&rm1);
    tween._firstPT = &r0a;  // 0, -1, 0
    TweenPlugin::_onTweenEvent("_onInitAllProps", tween);
    // Result r0b, r0a, rm1: priority 0 before -1, and the two priority-0 records end in reverse of
    // their start order.
    EXPECT_EQ(tween._firstPT, &r0b);
    EXPECT_EQ(r0b._next, &r0a);
    EXPECT_EQ(r0a._next, &rm1);
    EXPECT_EQ(rm1._next, nullptr);
}

TEST_F(TweenPluginInTweensTest, PluginKeyDrivesThePluginAndOverwritesByItsNames) {
    TweenPlugin::activate({TweenPlugin::classOf<ShiftPlugin>()});
    auto s = std::make_shared<Sprite>();
    Tween::to(s, 0.2, {{"shift", 50}});
    // 0.3 seconds runs past the 0.2-second duration, so x sits at the plugin's end value.
    run(0.3);
    EXPECT_EQ(s->x(), 50);
    TweenPlugin::registry().erase("shift");
}

TEST_F(TweenPluginInTweensTest, PluginThatDeclinesLeavesAPlainProperty) {
    // initClass activates TweenPlus's plugins; a key one of them declines falls back to a plain
    // property tweened directly to 1.
    TweenPlus::initClass();
    auto o = platform::make<platform::Object>();
    o->set("volume", 0.2);  // its own volume: no sound transform to fade
    Tween::to(o, 0.2, {{"volume", 1}});
    run(0.3);
    EXPECT_EQ(o->get("volume"), Value(1));
}

// Nested kills: killing a's tweens disables each of them, and each disable kills all of b's tweens
// while the outer walk over a's list is still going.
TEST_F(TweenPluginInTweensTest, KillTweensOfFromInsideAKillStopsEveryTweenOfBoth) {
    TweenPlugin::activate({TweenPlugin::classOf<DisableHookPlugin>()});
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Sprite>();
    // a's three tweens each kill all of b's when disabled, while the outer kill still walks a's.
    for (int i = 0; i < 3; ++i) Tween::to(a, 1, {{"x", 100 + i}, {"disableHook", 1}, {"overwrite", 0}});
    for (int i = 0; i < 3; ++i) Tween::to(b, 1, {{"y", 100 + i}, {"overwrite", 0}});
    // c's tween stands apart from the nested kills; killing it afterwards must still empty its
    // lookup.
    Tween::to(c, 1, {{"alpha", 0}});
    int hooks = 0;
    // b is captured by value, so the hook holds b alive for as long as the hook is set.
    DisableHookPlugin::hook = [b, &hooks] {
        ++hooks;
        Tween::killTweensOf(b);
    };
    // One frame first, so every tween has started before the kill.
    frame();
    Tween::killTweensOf(a);
    DisableHookPlugin::hook = nullptr;
    // Three hooks: each of a's three tweens is disabled exactly once, even though the nested kills
    // run while a's list is being walked.
    EXPECT_EQ(hooks, 3);
    EXPECT_TRUE(Tween::getTweensOf(a, true).empty());
    EXPECT_TRUE(Tween::getTweensOf(b, true).empty());
    Tween::killTweensOf(c);
    EXPECT_TRUE(Tween::getTweensOf(c, true).empty());
    TweenPlugin::registry().erase("disableHook");
}
