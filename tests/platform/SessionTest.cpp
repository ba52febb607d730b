/*
 * Checks how Session ends its parts and what a Runtime leaves behind. Each Part type logs "tier.N"
 * into endings() from its destructor, and the tests compare that log with the order they expect.
 * One test makes a part while the session is ending. Another runs a whole Runtime and then checks
 * that timers, sounds, library symbols, registered classes, exit hooks, pointer state, enter-frame
 * listeners, the clock and the random seed are back to a fresh session's state. The fixture ends
 * the session on both sides of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Session.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"
#include "platform/system/ExitHooks.h"
#include "platform/time/Clock.h"
#include "platform/time/RandomSource.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"

using namespace platform;

namespace {

// A function-local static, so the log outlives every part and every session end whose destructors
// write into it.
std::vector<std::string>& endings() {
    static std::vector<std::string> log;
    return log;
}

// Each Tier and N pair is its own type, so the session holds one instance of each. The destructor
// logs the tier's integer value: Part<Services, 2> logs "3.2", as the first test's expectations
// show.
template <SessionTier Tier, int N>
struct Part {
    static constexpr SessionTier kSessionTier = Tier;
    ~Part() { endings().push_back(std::to_string(static_cast<int>(Tier)) + "." + std::to_string(N)); }
    int value = 0;
};

// Makes a part of a lower tier while it ends, as a destructor that stops a channel may do.
struct Reviving {
    static constexpr SessionTier kSessionTier = SessionTier::Game;
    // Asks for a Display-tier part from inside a Game-tier destructor, that is, while end() is
    // already running.
    ~Reviving() { Session::current().part<Part<SessionTier::Display, 9>>(); }
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ending first, then clearing, keeps destructor output from earlier tests out of this
        // test's log.
        Session::current().end();
        endings().clear();
    }
    void TearDown() override { Session::current().end(); }
};

}  // namespace

TEST_F(SessionTest, PartsEndHighestTierFirstAndTheLastMadeFirstWithinATier) {
    Session& session = Session::current();
    session.part<Part<SessionTier::Basics, 1>>();
    session.part<Part<SessionTier::Game, 1>>();
    session.part<Part<SessionTier::Services, 1>>();
    session.part<Part<SessionTier::Services, 2>>();
    session.part<Part<SessionTier::Engine, 1>>();
    session.end();
    // Engine (5) ends first, then Game (4), then the two Services parts in reverse order of
    // creation, and Basics (0) last.
    EXPECT_EQ(endings(), (std::vector<std::string>{"5.1", "4.1", "3.2", "3.1", "0.1"}));
}

TEST_F(SessionTest, APartUsedAfterTheEndComesBackFresh) {
    Session& session = Session::current();
    session.part<Part<SessionTier::Display, 1>>().value = 7;
    EXPECT_EQ((session.findPart<Part<SessionTier::Display, 1>>()->value), 7);
    session.end();
    // findPart never creates: after end() it yields null, while part() below builds a new default
    // instance whose value is 0.
    EXPECT_EQ((session.findPart<Part<SessionTier::Display, 1>>()), nullptr);
    EXPECT_EQ((session.part<Part<SessionTier::Display, 1>>().value), 0);
}

TEST_F(SessionTest, APartMadeWhileTheSessionEndsEndsWithIt) {
    Session::current().part<Reviving>();
    Session::current().end();
    // The part made during end() was destroyed in the same end(), so it appears in the log and is
    // no longer found.
    EXPECT_EQ(endings(), (std::vector<std::string>{"2.9"}));
    EXPECT_EQ((Session::current().findPart<Part<SessionTier::Display, 9>>()), nullptr);
}

// What a run leaves behind in the platform is gone after the runtime that ran it.
TEST_F(SessionTest, TheRuntimeEndsTheSessionAndEveryServiceStartsFresh) {
    // The timer and watcher are made outside the runtime's scope so the checks after it can see
    // what ending the session did to objects that outlive it.
    auto timer = Timer::make(10);
    auto watcher = std::make_shared<Shape>();
    int hooks = 0;
    {
        Runtime runtime;
        ASSERT_TRUE(SymbolLibrary::current()
                        .loadText(R"({"symbols": {"clickMC": {"kind": "sound", "ms": 500}}})", "t")
                        .ok);
        ClassRegistry::current().registerClass<Shape>("Lamp");
        setRandomSeed(5);
        timer->start();
        Sound::fromLibrary("clickMC")->play();
        ExitHooks::add([&] { ++hooks; });
        watcher->addEventListener(Event::ENTER_FRAME, Function::make([] {}));
        runtime.frame();
        // The pointer press at (30, 40) becomes visible through Stage::pointerX after the next
        // frame.
        runtime.down(30, 40);
        runtime.frame();
        EXPECT_EQ(Stage::pointerX(), 30);
        EXPECT_EQ(SoundMixer::current().playing().size(), 1u);
        EXPECT_EQ(EnterFrameRegistry::size(), 1u);
    }
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(TimerQueue::current().size(), 0u);
    EXPECT_TRUE(SoundMixer::current().playing().empty());
    EXPECT_EQ(SymbolLibrary::current().size(), 0u);
    EXPECT_FALSE(ClassRegistry::current().hasDefinition("Lamp"));
    EXPECT_EQ(ExitHooks::size(), 0u);
    // The exit hook was dropped, not run, when the session ended.
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(Stage::pointerX(), 0);
    EXPECT_EQ(EnterFrameRegistry::size(), 0u);
    EXPECT_EQ(dynamic_cast<VirtualClock*>(&platform::clock()), nullptr);  // a real clock again
    // The first number after end() equals the first number after setRandomSeed(1), so ending a
    // session puts the generator back to seed 1.
    setRandomSeed(1);
    const double seeded = platform::random();
    Session::current().end();
    EXPECT_EQ(platform::random(), seeded);

    // An object that outlived its session joins the next one when it listens again.
    int frames = 0;
    // Listening again after the end registers the watcher anew: the registry goes from 0 to 1
    // entry and a broadcast reaches it.
    watcher->addEventListener(Event::ENTER_FRAME, Function::make([&] { ++frames; }));
    EXPECT_EQ(EnterFrameRegistry::size(), 1u);
    EnterFrameRegistry::broadcast();
    EXPECT_EQ(frames, 1);
}
