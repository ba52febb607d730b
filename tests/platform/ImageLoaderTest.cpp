#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ImageLoader.h"
#include "platform/net/NetPoller.h"

using namespace platform;

namespace {

// A loopback port that nothing listens on: bound once to get a free number, then closed.
int unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        NetPoller::current().cancelAll();
        NetPoller::setTimeoutMs(10000);
    }
    // A loader whose events are written to `events` as "<name>:<type>".
    ImageLoaderRef makeLoader(const std::string& name) {
        auto loader = ImageLoader::make();
        loader->setName(name);
        auto f = Function::make(Function::Body([this](Args a) {
            auto e = a[0].as<Event>();
            auto target = std::dynamic_pointer_cast<ImageLoader>(e->target());
            events.push_back(target->name() + ":" + e->type());
            if (auto io = a[0].as<IOErrorEvent>()) errorText = io->text();
            return Value();
        }));
        loader->addEventListener(Event::COMPLETE, f);
        loader->addEventListener(IOErrorEvent::IO_ERROR, f);
        return loader;
    }
    // Polls as a frame loop would until `count` events arrived. The bound (a minute or more) only
    // ends a test whose events never come.
    void pollUntil(std::size_t count) {
        for (int polls = 0; polls < 12000 && events.size() < count; ++polls) {
            NetPoller::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<std::string> events;
    std::string errorText;
};

}  // namespace

TEST_F(ImageLoaderTest, CompletesAndIsHeldWhileLoading) {
    LoopbackServer server;
    {
        auto loader = makeLoader("0");
        ASSERT_TRUE(loader->load(URLRequest(server.url("/ok.gif?q=page view #1"))));
        EXPECT_TRUE(loader->loading());
    }  // dropped by its creator: the poller keeps it until it is done
    pollUntil(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0:complete"}));
    ASSERT_EQ(server.queries().size(), 1u);
    EXPECT_EQ(server.queries()[0], "page view ");  // the blank went out escaped; "#" starts the fragment
    EXPECT_EQ(NetPoller::current().inFlight(), 0u);
}

TEST_F(ImageLoaderTest, HttpErrorStatusAndDeadPortFail) {
    LoopbackServer server;
    auto missing = makeLoader("missing");
    ASSERT_TRUE(missing->load(URLRequest(server.url("/missing.gif"))));
    const int deadPort = unusedPort();
    auto dead = makeLoader("dead");
    ASSERT_TRUE(dead->load(URLRequest("http://127.0.0.1:" + std::to_string(deadPort) + "/x.gif")));
    pollUntil(2);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"dead:ioError", "missing:ioError"}));
}

TEST_F(ImageLoaderTest, SlowServerTimesOutWithoutBlockingThePoll) {
    LoopbackServer server;
    NetPoller::setTimeoutMs(1000);
    auto loader = makeLoader("slow");
    ASSERT_TRUE(loader->load(URLRequest(server.url("/slow"))));
    // A poll returns at once while the server keeps the answer back...
    NetPoller::poll();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(loader->loading());
    // ...and a later one delivers the time-out.
    pollUntil(1);
    EXPECT_EQ(events, (std::vector<std::string>{"slow:ioError"})) << errorText;
    EXPECT_NE(errorText.find("/slow"), std::string::npos);
}

TEST_F(ImageLoaderTest, OnlyWebAddressesAreLoadedAlsoAfterARedirect) {
    LoopbackServer server;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x.gif", "javascript:1", "/relative.gif"}) {
        TraceCapture trace;
        auto loader = makeLoader(url);
        EXPECT_FALSE(loader->load(URLRequest(url))) << url;
        EXPECT_EQ(trace.lines().size(), 1u);
        EXPECT_FALSE(loader->loading());
    }
    auto redirected = makeLoader("to-file");
    ASSERT_TRUE(redirected->load(URLRequest(server.url("/to-file"))));
    auto followed = makeLoader("to-ok");
    ASSERT_TRUE(followed->load(URLRequest(server.url("/to-ok"))));
    pollUntil(2);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"to-file:ioError", "to-ok:complete"}));
}

TEST_F(ImageLoaderTest, CloseCancelsWithoutEvents) {
    LoopbackServer server;
    auto loader = makeLoader("closed");
    ASSERT_TRUE(loader->load(URLRequest(server.url("/slow"))));
    NetPoller::poll();
    loader->close();
    EXPECT_EQ(NetPoller::current().inFlight(), 0u);
    for (int i = 0; i < 5; ++i) NetPoller::poll();
    EXPECT_TRUE(events.empty());
}
