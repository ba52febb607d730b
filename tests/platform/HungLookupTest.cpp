// Image requests to a host whose name lookup never ends: no poll waits for the network and the end
// of the session does not wait for the lookups. Runs under tests/platform/silent_resolver.py, which
// provides a name server that never answers and names the host in SILENT_RESOLVER_HOST; skipped
// elsewhere. The resolver gives up on a lookup only after 150 s, beyond this test's time limit
// (CTest's, 120 s): a poll or an end that waited for a lookup would never return within the test,
// so nothing here is timed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Session.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ImageLoader.h"
#include "platform/net/NetPoller.h"

using namespace platform;

TEST(HungLookupTest, NoPollWaitsForTheLookupAndTheSessionEndsPromptly) {
    const char* host = std::getenv("SILENT_RESOLVER_HOST");
    if (!host) GTEST_SKIP() << "needs a name server that never answers (tests/platform/silent_resolver.py)";
    const std::string url = std::string("http://") + host + "/__utm.gif?n=";

    Session::current().end();
    NetPoller::setTimeoutMs(300);
    std::vector<std::string> failures;
    std::vector<ImageLoaderRef> loaders;
    auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            auto loader = ImageLoader::make();
            loader->addEventListener(IOErrorEvent::IO_ERROR, Function::make(Function::Body([&](Args args) {
                                         failures.push_back(args[0].as<IOErrorEvent>()->text());
                                         return Value();
                                     })));
            ASSERT_TRUE(loader->load(URLRequest(url + std::to_string(i))));
            loaders.push_back(loader);
        }
    };

    // The transfers run into their time limit while their lookups still hang: each ends as a
    // failure of its time limit (not of a lookup that ended), delivered by the polls.
    send(20);
    for (int polls = 0; failures.size() < 20 && polls < 12000; ++polls) {
        NetPoller::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(failures.size(), 20u);
    for (const auto& failure : failures) EXPECT_NE(failure.find("timed out"), std::string::npos) << failure;

    // Many more hits, with a time limit beyond the test's: the polls return while every transfer
    // still waits for its lookup, and so does the end of the run.
    NetPoller::setTimeoutMs(600000);
    send(500);
    for (int frame = 0; frame < 10; ++frame) {
        NetPoller::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // a frame's pace
    }
    EXPECT_EQ(NetPoller::current().inFlight(), 500u);
    EXPECT_EQ(failures.size(), 20u);
    loaders.clear();
    Session::current().end();
}
