// Image requests to a host whose name lookup never ends: no poll waits for the network and the end
// of the session is bounded. Runs under tests/platform/silent_resolver.py, which provides a name
// server that never answers and names the host in SILENT_RESOLVER_HOST; skipped elsewhere.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Session.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ImageLoader.h"
#include "platform/net/NetPoller.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

TEST(HungLookupTest, NoPollWaitsForTheLookupAndTheSessionEndsPromptly) {
    const char* host = std::getenv("SILENT_RESOLVER_HOST");
    if (!host) GTEST_SKIP() << "needs a name server that never answers (tests/platform/silent_resolver.py)";
    const std::string url = std::string("http://") + host + "/__utm.gif?n=";

    Session::current().end();
    NetPoller::setTimeoutMs(300);
    int failures = 0;
    std::vector<ImageLoaderRef> loaders;
    auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            auto loader = ImageLoader::make();
            loader->addEventListener(IOErrorEvent::IO_ERROR, Function::make(Function::Body([&](Args) {
                                         ++failures;
                                         return Value();
                                     })));
            ASSERT_TRUE(loader->load(URLRequest(url + std::to_string(i))));
            loaders.push_back(loader);
        }
    };

    // The transfers run into their time limit while their lookups still hang: each ends as a
    // failure, and no poll waits for it.
    send(20);
    double slowestPollMs = 0;
    const auto start = Clock::now();
    while (failures < 20 && msSince(start) < 8000) {
        const auto before = Clock::now();
        NetPoller::poll();
        slowestPollMs = std::max(slowestPollMs, msSince(before));
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(failures, 20);
    EXPECT_LT(slowestPollMs, 50.0);

    // Many more hits, then the end of the run while their lookups hang: it does not wait for them.
    NetPoller::setTimeoutMs(10000);
    send(500);
    for (int frame = 0; frame < 10; ++frame) {
        const auto before = Clock::now();
        NetPoller::poll();
        slowestPollMs = std::max(slowestPollMs, msSince(before));
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_LT(slowestPollMs, 50.0);
    loaders.clear();
    const auto ending = Clock::now();
    Session::current().end();
    EXPECT_LT(msSince(ending), 1000.0);
}
