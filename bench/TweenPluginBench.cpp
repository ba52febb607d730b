// Tween plugin benchmarks: a frame of 1,000 running tweens that each drive one plugin (tint, a
// curve through 4 points, a blur filter, a saturation matrix). Allocations are counted by the
// replaced global operator new.
#include <benchmark/benchmark.h>

#include <vector>

#include "CountingAllocator.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "tween/TweenEngine.h"
#include "tween/TweenPlus.h"

namespace {

using platform::Value;
using tween::makeVars;
using tween::TweenEngine;
using tween::TweenPlus;

constexpr int kTweens = 1000;

// Installs a virtual clock and a fresh engine for one benchmark run.
class EngineRun {
public:
    EngineRun() : clock_(std::make_shared<platform::VirtualClock>()), previous_(platform::setClock(clock_)) {
        TweenEngine::reset();
    }
    ~EngineRun() {
        TweenEngine::reset();
        platform::setClock(previous_);
    }
    void frame() {
        clock_->advanceFrame();
        platform::EnterFrameRegistry::broadcast();
    }

private:
    std::shared_ptr<platform::VirtualClock> clock_;
    std::shared_ptr<platform::Clock> previous_;
};

platform::ObjectRef pluginVars(int kind, int i) {
    switch (kind) {
        case 0:
            return makeVars({{"tint", 0x102030 + i}});
        case 1: {
            auto points = std::make_shared<platform::Array>();
            for (int k = 1; k <= 4; ++k)
                points->push(Value(makeVars({{"x", 100.0 * k + i % 7}, {"y", (k % 2) ? 80.0 : -40.0}})));
            return makeVars({{"bezierThrough", points}});
        }
        case 2:
            return makeVars({{"blurFilter", makeVars({{"blurX", 12}, {"blurY", 6}})}});
        default:
            return makeVars({{"colorMatrixFilter", makeVars({{"saturation", 0}})}});
    }
}

// kind: 0 tint, 1 bezierThrough (4 points), 2 blurFilter, 3 colorMatrixFilter (saturation).
void BM_PluginFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    EngineRun run;
    TweenPlus::initClass();
    std::vector<std::shared_ptr<platform::Shape>> targets;
    for (int i = 0; i < kTweens; ++i) {
        targets.push_back(std::make_shared<platform::Shape>());
        TweenPlus::to(targets.back(), 100, pluginVars(kind, i));
    }
    for (int i = 0; i < 120; ++i) run.frame();  // initialised, purge passed, buffers warm
    std::size_t before = allocationCount();
    for (auto _ : state) run.frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Figure: one frame of 1,000 tweens of one plugin kind; ns_per_tween is one tween's share.
BENCHMARK(BM_PluginFrame)
    ->ArgName("plugin")
    ->DenseRange(0, 3)
    ->Iterations(2000)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
