// Hits sent for real through the platform's image loader to an HTTP server on 127.0.0.1 that the
// test starts itself; the frame loop is stood in for by polling the loader.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "TrackerStack.h"
#include "analytics/AppTracker.h"
#include "analytics/TextParts.h"
#include "platform/core/Trace.h"
#include "platform/net/NetPoller.h"
#include "platform/storage/SharedObject.h"
#include "platform/time/RandomSource.h"

using namespace analytics;

namespace {

// Records every hit's raw query (for the order) and its values as the server decodes them.
class CaptureServer {
public:
    struct Hit {
        std::vector<std::string> names;
        std::map<std::string, std::string> values;
    };

    CaptureServer() {
        server_.Get("/__utm.gif", [this](const httplib::Request& req, httplib::Response& res) {
            Hit hit;
            const std::string target = req.target;
            const std::size_t q = target.find('?');
            for (const auto& item : splitText(q == std::string::npos ? "" : target.substr(q + 1), "&"))
                hit.names.push_back(item.substr(0, item.find('=')));
            for (const auto& [k, v] : req.params) hit.values[k] = v;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                hits_.push_back(std::move(hit));
            }
            while (holding_ && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("GIF89a", "image/gif");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CaptureServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Hit> hits() {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_;
    }
    std::size_t count() { return hits().size(); }
    // While holding, the server answers nothing (a slow service).
    void hold(bool on) { holding_ = on; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Hit> hits_;
    std::atomic<bool> holding_{false};
    std::atomic<bool> stopping_{false};
};

int deadPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// The fields of the visitor record inside a records text.
std::vector<std::string> visitorFields(const std::string& utmcc) {
    const std::size_t start = utmcc.find("__utma=") + 7;
    return splitText(utmcc.substr(start, utmcc.find(';', start) - start), ".");
}

}  // namespace

class LoopbackHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("analytics-loopback-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        platform::Session::current().end();
        platform::SharedObject::setDataDirectory(dir_);
        platform::setClock(clock_);
        platform::setRandomSeed(11);
        Configuration::setImageAddress(server_.address());
    }
    void TearDown() override {
        // Transfers in flight, the time limit, the image address, the clock and the stored objects
        // go with the session.
        platform::Session::current().end();
        std::filesystem::remove_all(dir_);
    }
    // Polls as the frame loop does until the condition holds. The bound (a minute or more) only
    // ends a test whose event never comes.
    template <class Condition>
    void pollUntil(Condition done) {
        for (int i = 0; i < 12000 && !done(); ++i) {
            platform::NetPoller::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Polls until the server holds `count` hits and every hit sent has had its answer.
    void frames(std::size_t count) {
        pollUntil([&] { return server_.count() >= count && platform::NetPoller::current().inFlight() == 0; });
    }
    std::unique_ptr<AppTracker> start() {
        platform::SharedObject::resetRegistry();
        clock_->advance(3600 * 1000);
        return std::make_unique<AppTracker>(document_, "UA-123-4");
    }

    CaptureServer server_;
    std::filesystem::path dir_;
    std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>(1.7e12);
    platform::EventDispatcherRef document_ = std::make_shared<platform::EventDispatcher>();
};

TEST_F(LoopbackHitTest, PageViewAndEventArriveInOrderWithTheirValues) {
    auto tracker = start();
    tracker->trackPageview("Level 1 & co #2 + 100%");
    tracker->trackEvent("open game2", "2", "0");
    frames(2);
    auto hits = server_.hits();
    ASSERT_EQ(hits.size(), 2u);
    // The two requests travel side by side and may arrive in either order.
    if (hits[0].values.count("utmt")) std::swap(hits[0], hits[1]);

    const std::vector<std::string> pageOrder = {"utmwv", "utmn",  "utmcs", "utmsr",  "utmsc",
                                                "utmul", "utmje", "utmfl", "utmhid", "utmr",
                                                "utmp",  "utmac", "utmcn", "utmcc"};
    EXPECT_EQ(hits[0].names, pageOrder);
    const std::map<std::string, std::string> fixed = {{"utmwv", "4.3as"},
                                                      {"utmcs", "UTF-8"},
                                                      {"utmsr", "800x480"},
                                                      {"utmsc", "24-bit"},
                                                      {"utmul", "en"},
                                                      {"utmje", "0"},
                                                      {"utmfl", "15.0 r0"},
                                                      {"utmr", "-"},
                                                      {"utmac", "UA-123-4"},
                                                      {"utmcn", "1"},
                                                      {"utmp", "Level 1 & co #2 + 100%"}};
    for (const auto& [name, value] : fixed) EXPECT_EQ(hits[0].values.at(name), value) << name;

    const std::vector<std::string> eventOrder = {"utmwv", "utmn",  "utmt",  "utme",  "utmcs",  "utmsr",
                                                 "utmsc", "utmul", "utmje", "utmfl", "utmhid", "utmr",
                                                 "utmp",  "utmac", "utmcn", "utmcc"};
    EXPECT_EQ(hits[1].names, eventOrder);
    EXPECT_EQ(hits[1].values.at("utmt"), "event");
    EXPECT_EQ(hits[1].values.at("utme"), "5(open game2*2*0)");
    EXPECT_EQ(hits[1].values.at("utmp"), "");

    const std::string& utmcc = hits[0].values.at("utmcc");
    EXPECT_EQ(utmcc.rfind("__utma=1.", 0), 0u);
    EXPECT_NE(utmcc.find(";+__utmz=1."), std::string::npos);
    EXPECT_NE(utmcc.find(".utmcsr=(direct)|utmccn=(direct)|utmcmd=(none);"), std::string::npos);
    EXPECT_EQ(visitorFields(utmcc).size(), 6u);
}

TEST_F(LoopbackHitTest, SessionCountRisesByOnePerRestartAndCampaignOnlyOnTheFirstRun) {
    for (int run = 1; run <= 4; ++run) {
        auto tracker = start();
        tracker->trackPageview("Start Screen");
        frames(static_cast<std::size_t>(run));
        ASSERT_EQ(server_.count(), static_cast<std::size_t>(run));
        const auto hit = server_.hits().back();
        EXPECT_EQ(visitorFields(hit.values.at("utmcc"))[5], std::to_string(run));
        EXPECT_EQ(hit.values.count("utmcn"), run == 1 ? 1u : 0u) << "run " << run;
    }
}

TEST_F(LoopbackHitTest, ABurstOfEventsSendsExactlyTheBucket) {
    auto tracker = start();
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(tracker->trackEvent("burst", "tap", std::to_string(i)));
    // Every hit sent has had its answer, so a wrongly sent eleventh one has arrived too.
    frames(10);
    EXPECT_EQ(server_.count(), 10u);
}

TEST_F(LoopbackHitTest, SlowOrDeadServerNeitherBlocksNorCrashes) {
    auto debug = std::make_shared<DebugConfiguration>();
    debug->traceOutput = true;
    platform::TraceCapture capture;
    platform::NetPoller::setTimeoutMs(300);

    // Slow: the hit is taken by the server, which does not answer; the frame loop goes on.
    server_.hold(true);
    {
        platform::SharedObject::resetRegistry();
        AppTracker tracker(document_, "UA-123-4", TrackerMode::STANDALONE, false, nullptr, debug);
        tracker.trackPageview("slow");
        pollUntil([&] { return server_.count() >= 1; });
        EXPECT_EQ(server_.count(), 1u);
        pollUntil([&] { return capture.contains("Gif Request #0 failed"); });
        EXPECT_TRUE(capture.contains("## Gif Request #0 failed ##"));
    }
    server_.hold(false);

    // Dead: nothing listens at the address.
    Configuration::setImageAddress("http://127.0.0.1:" + std::to_string(deadPort()));
    {
        platform::SharedObject::resetRegistry();
        AppTracker tracker(document_, "UA-123-4", TrackerMode::STANDALONE, false, nullptr, debug);
        tracker.trackPageview("dead");
        tracker.trackEvent("c", "a");
        pollUntil([&] { return capture.contains("Gif Request #1 failed"); });
        EXPECT_TRUE(capture.contains("Gif Request #1 failed"));
        EXPECT_EQ(tracker.gifRequest()->count(), 2);
    }
}
