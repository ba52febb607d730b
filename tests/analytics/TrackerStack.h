#pragma once
// A standalone tracker stack on a virtual clock, scripted random numbers and in-memory record
// storage, with every built hit recorded.

#include <memory>
#include <string>
#include <vector>

#include "analytics/Buffer.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/Environment.h"
#include "analytics/GIFRequest.h"
#include "analytics/HTMLDOM.h"
#include "analytics/MemoryRecordStorage.h"
#include "analytics/PageGlobals.h"
#include "analytics/TextParts.h"
#include "analytics/Tracker.h"
#include "analytics/Utils.h"
#include "analytics/Variables.h"
#include "platform/core/Session.h"
#include "platform/time/Clock.h"
#include "platform/time/RandomSource.h"

namespace analytics::testing {

// A receiving side's standard decoder: every %XX is a byte.
inline std::string decodeComponent(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct RecordingSink : HitSink {
    std::vector<std::string> urls;
    void onHit(const std::string& url) override { urls.push_back(url); }
    // The query of hit i as variables, values decoded as a receiving server does.
    Variables query(std::size_t i) const {
        const std::string& url = urls.at(i);
        Variables v;
        for (const auto& item : splitText(url.substr(url.find('?') + 1), "&")) {
            const std::size_t eq = item.find('=');
            v.set(item.substr(0, eq), decodeComponent(item.substr(eq + 1)));
        }
        return v;
    }
    // The names of hit i in wire order.
    std::vector<std::string> names(std::size_t i) const {
        std::vector<std::string> out;
        const Variables q = query(i);
        for (const auto& [n, v] : q.entries()) out.push_back(n);
        return out;
    }
};

// Records the requests handed to the loader; tests finish them at will.
struct FakeTransport : HitTransport {
    struct Load {
        std::string name, url;
        std::function<void()> complete, fail;
    };
    std::vector<Load> loads;
    bool load(const std::string& name, const std::string& url, std::function<void()> onComplete,
              std::function<void()> onIOError) override {
        loads.push_back({name, url, std::move(onComplete), std::move(onIOError)});
        return true;
    }
};

// Repeatable, well-spread numbers in [0, 1).
struct GoldenRandom : platform::RandomSource {
    double x = 0.25;
    double next() override {
        x = x * 0.61803398875 + 0.1;
        x -= static_cast<int>(x);
        return x;
    }
};

class TrackerStack {
public:
    explicit TrackerStack(
        std::shared_ptr<MemoryRecordStorage> storage = std::make_shared<MemoryRecordStorage>(),
        std::shared_ptr<platform::VirtualClock> clock = nullptr)
        : storage(std::move(storage)),
          clock(clock ? clock : std::make_shared<platform::VirtualClock>(1.7e12)) {
        platform::setClock(this->clock);
        platform::setRandomSource(std::make_shared<GoldenRandom>());
    }
    // The clock and the random source go with the session.
    ~TrackerStack() {
        tracker.reset();
        platform::Session::current().end();
    }

    // Builds the back end as the facade's standalone factory does.
    std::shared_ptr<Tracker> build(const std::string& account = "UA-123-4",
                                   const std::string& contentAddress = "app:/QuorvTolv") {
        pageGlobals = std::make_shared<PageGlobals>(debug);
        env = std::make_shared<Environment>("", "", "", debug, std::make_shared<HTMLDOM>(debug));
        buffer = std::make_shared<Buffer>(config, debug, false, nullptr, storage);
        gif = std::make_shared<GIFRequest>(config, debug, buffer, env);
        gif->setHitSink(sink);
        gif->setTransport(transport);
        env->setUrl(contentAddress);
        tracker = std::make_shared<Tracker>(account, config, debug, env, buffer, gif, pageGlobals);
        return tracker;
    }

    std::shared_ptr<MemoryRecordStorage> storage;
    std::shared_ptr<platform::VirtualClock> clock;
    DebugConfigurationRef debug = std::make_shared<DebugConfiguration>();
    ConfigurationRef config = std::make_shared<Configuration>();
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::shared_ptr<PageGlobals> pageGlobals;
    std::shared_ptr<Environment> env;
    std::shared_ptr<Buffer> buffer;
    std::shared_ptr<GIFRequest> gif;
    std::shared_ptr<Tracker> tracker;
};

}  // namespace analytics::testing
