/*
 * Tests the analytics tracker: the back end it builds for each mode, the queue of calls made
 * before the build and its replay, which account reaches the hits, and the visitor records it
 * stores and reads across runs. The fixture gives each test its own data directory, a virtual
 * clock, a fixed random seed, a recording hit sink and a fake transport. It ends the session
 * before and after each test, so no state carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TrackerStack.h"
#include "analytics/API.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AppTracker.h"
#include "analytics/Bridge.h"
#include "analytics/Tracker.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/SharedObject.h"
#include "platform/time/RandomSource.h"

using namespace analytics;
using analytics::testing::FakeTransport;
using analytics::testing::RecordingSink;

class AppTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the stored objects of different runs and tests
        // apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("analytics-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run left under the same name.
        std::filesystem::remove_all(dir_);
        platform::Session::current().end();
        platform::SharedObject::setDataDirectory(dir_);
        platform::setClock(clock_);
        // A fixed seed makes the generated visitor values repeatable.
        platform::setRandomSeed(7);
        GIFRequest::setDefaultHitSink(sink_);
        GIFRequest::setDefaultTransport(transport_);
    }
    void TearDown() override {
        // The hit sink and transport, the clock and the stored objects go with the session.
        platform::Session::current().end();
        std::filesystem::remove_all(dir_);
    }
    // A new run of the game: nothing in memory survives, only what was written.
    void restart() { platform::SharedObject::resetRegistry(); }

    std::filesystem::path dir_;
    // The clock starts at 1.7e12 and moves only when it is advanced.
    std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>(1.7e12);
    std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
    std::shared_ptr<FakeTransport> transport_ = std::make_shared<FakeTransport>();
    platform::EventDispatcherRef document_ = std::make_shared<platform::EventDispatcher>();
};

TEST_F(AppTrackerTest, DefaultsBuildAStandaloneBackEndAtOnce) {
    // Captures trace lines so the warning about the missing image address can be checked.
    platform::TraceCapture capture;
    AppTracker tracker(document_, "UA-123-4");
    EXPECT_TRUE(tracker.isReady());
    EXPECT_EQ(tracker.mode(), TrackerMode::STANDALONE);
    EXPECT_FALSE(tracker.visualDebug());
    EXPECT_EQ(tracker.config()->debug(), nullptr);
    EXPECT_NE(tracker.debug(), nullptr);
    EXPECT_EQ(tracker.getAccount(), "UA-123-4");
    EXPECT_TRUE(capture.contains(
        "analytics: no image address is set (QUORVTOLV_ANALYTICS_URL); hits are counted but not sent"));
    // The version string and the API revision both carry 319.
    EXPECT_EQ(AppTracker::version().toString(), "1.0.1.319");
    EXPECT_EQ(API::version().revision(), 319u);
    tracker.trackPageview("Start Screen");
    EXPECT_EQ(sink_->urls.size(), 1u);
    EXPECT_TRUE(transport_->loads.empty());  // no address: built and counted, not sent
}

TEST_F(AppTrackerTest, AnyModeButBridgeIsStandalone) {
    // Each of these mode strings must give a tracker that is ready at once and has a buffer.
    for (const char* mode : {"", "bridge", "standalone"}) {
        AppTracker tracker(document_, "UA-1-2", mode);
        EXPECT_TRUE(tracker.isReady());
        EXPECT_NE(tracker.buffer(), nullptr) << mode;
    }
}

TEST_F(AppTrackerTest, BridgeModeCannotBuildWithoutAHostingPage) {
    // With autobuild on, the failed bridge build throws BridgeError out of the constructor.
    EXPECT_THROW(AppTracker(document_, "UA-1-2", TrackerMode::BRIDGE), BridgeError);
    // Without autobuild the failed build leaves the call queue in place; it may be tried again.
    AppTracker::autobuild() = false;
    AppTracker tracker(document_, "UA-1-2", TrackerMode::BRIDGE);
    // autobuild is switched back on at once; the tracker built above stays unbuilt.
    AppTracker::autobuild() = true;
    tracker.trackPageview("A");
    // The retried build fails in the same way, and the tracker stays unready, with no buffer.
    EXPECT_THROW(tracker.build(), BridgeError);
    EXPECT_FALSE(tracker.isReady());
    EXPECT_EQ(tracker.buffer(), nullptr);
}

TEST_F(AppTrackerTest, InfoLineOfTheStandaloneBuild) {
    auto debug = std::make_shared<DebugConfiguration>();
    debug->traceOutput = true;
    platform::TraceCapture capture;
    // traceOutput in the debug configuration makes the standalone build print its mode and version
    // line, then the account.
    AppTracker tracker(document_, "UA-9-9", TrackerMode::STANDALONE, false, nullptr, debug);
    const std::vector<std::string> expected = {
        std::string("AppTracker (") + TrackerMode::STANDALONE + ") v1.0.1.319", "account: UA-9-9"};
    // Only the first two captured lines are compared; any later trace lines are allowed.
    ASSERT_GE(capture.lines().size(), 2u);
    EXPECT_EQ(std::vector<std::string>(capture.lines().begin(), capture.lines().begin() + 2), expected);
}

TEST_F(AppTrackerTest, InvalidAccountErrorLeavesTheConstructor) {
    // An account whose parts are not numbers is rejected in the constructor.
    EXPECT_THROW(AppTracker(document_, "UA-abc"), InvalidAccountError);
}

TEST_F(AppTrackerTest, QueuedCallsReplayBeforeReady) {
    AppTracker::autobuild() = false;  // for this case: the session ends with it
    AppTracker tracker(document_, "UA-1-2");
    EXPECT_FALSE(tracker.isReady());
    tracker.trackPageview("A");
    EXPECT_TRUE(tracker.trackEvent("c", "a"));
    int readies = 0;
    // hitsAtReady records the hits already sent when READY fires, which shows the queue is
    // replayed before the event.
    std::size_t hitsAtReady = 0;
    tracker.addEventListener(AnalyticsEvent::READY, platform::Function::make([&](platform::Args args) {
                                 ++readies;
                                 hitsAtReady = sink_->urls.size();
                                 auto event = args[0].as<AnalyticsEvent>();
                                 EXPECT_EQ(event->tracker(), &tracker);
                                 return platform::Value();
                             }));
    tracker.build();
    // A second build does not fire READY again.
    tracker.build();
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(hitsAtReady, 2u);
    EXPECT_EQ(sink_->query(0).get("utmp"), "A");
    // The queued event is sent in the utme form 5(category*action).
    EXPECT_EQ(sink_->query(1).get("utme"), "5(c*a)");
}

TEST_F(AppTrackerTest, AccountWrittenAfterTheBuildDoesNotReachTheBackEnd) {
    AppTracker tracker(document_, "UA-1-2");
    // setAccount changes only the tracker's own value; getAccount and the utmac of hits keep the
    // account the back end was built with.
    tracker.setAccount("UA-3-4");
    EXPECT_EQ(tracker.account(), "UA-3-4");
    EXPECT_EQ(tracker.getAccount(), "UA-1-2");
    tracker.trackPageview("x");
    EXPECT_EQ(sink_->query(0).get("utmac"), "UA-1-2");
}

TEST_F(AppTrackerTest, RecordsSurviveDeactivationAndExit) {
    double sessions = 0;
    {
        AppTracker tracker(document_, "UA-1-2");
        tracker.trackPageview("x");
        // The first hit of a new visitor carries utmcn=1.
        EXPECT_EQ(sink_->query(0).get("utmcn"), "1");
        // Deactivation writes the records: utma with session count 1, and utmz, but not utmc.
        document_->dispatchEvent(platform::Event::DEACTIVATE);
        // What a run killed in the background would find on disk.
        restart();
        auto stored = platform::SharedObject::getLocal("analytics", "/")->data();
        ASSERT_TRUE(stored->get("utma").isObject());
        EXPECT_EQ(stored->get("utma").asObject()->get("sessionCount").toNumber(), 1);
        EXPECT_TRUE(stored->get("utmz").isObject());
        EXPECT_TRUE(stored->get("utmc").isUndefined());
        restart();
    }
    for (int run = 2; run <= 4; ++run) {
        // Each later run starts an hour on and counts one more session on load, and its hits carry
        // no utmcn.
        clock_->advance(3600 * 1000);
        AppTracker tracker(document_, "UA-1-2");
        sessions = tracker.buffer()->utma().sessionCount();
        EXPECT_EQ(sessions, run);
        tracker.trackPageview("x");
        EXPECT_FALSE(sink_->query(sink_->urls.size() - 1).has("utmcn"));
        restart();
    }
    EXPECT_EQ(sessions, 4);
}

TEST_F(AppTrackerTest, DocumentOnTheStageFollowsItsPointerAndFocus) {
    platform::Runtime runtime(clock_);
    auto document = std::make_shared<platform::Sprite>();
    runtime.stage()->addChild(document);
    AppTracker tracker(document, "UA-1-2");
    // Reads the stored object afresh on each call, after a restart.
    auto stored = [] { return platform::SharedObject::getLocal("analytics", "/")->data(); };

    // Focus lost: the records reach the disk.
    runtime.deactivate();
    restart();
    EXPECT_TRUE(stored()->get("utma").isObject());

    // Ninety seconds without movement start the session countdown; a move over the stage stops it.
    for (int i = 0; i < 90 * 60; ++i) runtime.frame();
    EXPECT_TRUE(tracker.idleTimer()->sessionTimerRunning());
    // A single pointer move, followed by a frame, is enough to stop the countdown.
    runtime.move(10, 10);
    runtime.frame();
    EXPECT_FALSE(tracker.idleTimer()->sessionTimerRunning());
}
