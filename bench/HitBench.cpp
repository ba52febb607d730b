// Cost of building and queueing one analytics hit: the back end's page-view and event paths down
// to the request handed to the loader (a loader stand-in that only keeps the request).

#include <benchmark/benchmark.h>

#include <memory>

#include "analytics/Buffer.h"
#include "analytics/Configuration.h"
#include "analytics/Environment.h"
#include "analytics/GIFRequest.h"
#include "analytics/HTMLDOM.h"
#include "analytics/MemoryRecordStorage.h"
#include "analytics/PageGlobals.h"
#include "analytics/Tracker.h"
#include "platform/time/Clock.h"

namespace {

using namespace analytics;

struct QueueingTransport : HitTransport {
    std::size_t queued = 0;
    std::size_t bytes = 0;
    bool load(const std::string&, const std::string& url, std::function<void()>,
              std::function<void()>) override {
        ++queued;
        bytes += url.size();
        return true;
    }
};

struct Stack {
    Stack() {
        platform::setClock(clock);
        config->remoteGIFpath = "http://127.0.0.1:9/__utm.gif";
        // No limits in the way: the benchmark measures the work of a hit, not the refusals.
        config->bucketCapacity = 1e12;
        config->tokenCliff = 1000000000;
        auto env = std::make_shared<Environment>("", "", "", debug, std::make_shared<HTMLDOM>(debug));
        buffer =
            std::make_shared<Buffer>(config, debug, false, nullptr, std::make_shared<MemoryRecordStorage>());
        gif = std::make_shared<GIFRequest>(config, debug, buffer, env);
        gif->setTransport(transport);
        env->setUrl("app:/QuorvTolv");
        tracker = std::make_shared<Tracker>("UA-123-4", config, debug, env, buffer, gif,
                                            std::make_shared<PageGlobals>(debug));
    }
    void keepUnderLimit() {
        if (buffer->utmb().trackCount() > 400) buffer->utmb().setTrackCount(0);
    }

    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    DebugConfigurationRef debug = std::make_shared<DebugConfiguration>();
    ConfigurationRef config = std::make_shared<Configuration>();
    std::shared_ptr<QueueingTransport> transport = std::make_shared<QueueingTransport>();
    std::shared_ptr<Buffer> buffer;
    std::shared_ptr<GIFRequest> gif;
    std::shared_ptr<Tracker> tracker;
};

void BM_PageViewHit(benchmark::State& state) {
    Stack s;
    for (auto _ : state) {
        s.tracker->trackPageview("Level 2");
        s.keepUnderLimit();
    }
    benchmark::DoNotOptimize(s.transport->bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(s.transport->queued));
}
// Figure: one page view tracked, from the call to the hit handed to the transport.
BENCHMARK(BM_PageViewHit);

void BM_EventHit(benchmark::State& state) {
    Stack s;
    for (auto _ : state) {
        s.tracker->trackEvent("open game2", "2", "0");
        s.keepUnderLimit();
    }
    benchmark::DoNotOptimize(s.transport->bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(s.transport->queued));
}
// Figure: one event tracked, from the call to the hit handed to the transport.
BENCHMARK(BM_EventHit);

}  // namespace

BENCHMARK_MAIN();
