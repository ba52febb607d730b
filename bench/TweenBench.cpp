// Tweening engine benchmarks: steady frames (W1), churn (W2), overwrite takeovers (W3), killing
// and purging (W4). Allocations are counted by the replaced global operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "tween/Tween.h"
#include "tween/TweenEngine.h"

namespace {

using tween::Tween;
using tween::TweenEngine;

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
    // One frame: the enter-frame broadcast runs the ticker's root update and purge.
    void frame() {
        clock_->advanceFrame();
        platform::EnterFrameRegistry::broadcast();
    }

private:
    std::shared_ptr<platform::VirtualClock> clock_;
    std::shared_ptr<platform::Clock> previous_;
};

std::vector<std::shared_ptr<platform::Shape>> sprites(int n) {
    std::vector<std::shared_ptr<platform::Shape>> v;
    for (int i = 0; i < n; ++i) v.push_back(std::make_shared<platform::Shape>());
    return v;
}

// The root time of the current frame in seconds (the roots start with the first tween, at clock 0).
double rootSeconds() {
    return platform::getTimer() / 1000.0;
}

// Quadratic ease-out, the default ease.
double quadOut(double p) {
    return 1 - (1 - p) * (1 - p);
}

// A tweened value against its closed form; a benchmark of a wrong engine stops with an error.
bool near(double actual, double expected) {
    return std::abs(actual - expected) <= 1e-6 * std::max(1.0, std::abs(expected));
}

// Deterministic durations from 0.3 to 1 s.
double duration(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    return 0.3 + 0.7 * ((seed >> 8) / 16777216.0);
}

// W1: 10,000 running tweens of x, y and alpha of their own shapes, quadratic-out, 100 s. The end
// values are checked against the closed form.
void BM_SteadyFrame(benchmark::State& state) {
    constexpr int kTweens = 10000;
    EngineRun run;
    auto targets = sprites(kTweens);
    for (int i = 0; i < kTweens; ++i)
        Tween::to(targets[i], 100, {{"x", 500 + i % 100}, {"y", 300}, {"alpha", 0.25}});
    for (int i = 0; i < 120; ++i) run.frame();  // initialised, purge passed, buffers warm
    std::size_t before = allocationCount();
    for (auto _ : state) run.frame();
    const double r = quadOut(rootSeconds() / 100);
    for (int i = 0; i < kTweens; ++i) {
        const auto& t = *targets[i];
        if (!near(t.x(), (500 + i % 100) * r) || !near(t.y(), 300 * r) || !near(t.alpha(), 1 - 0.75 * r)) {
            state.SkipWithError(("wrong values on target " + std::to_string(i)).c_str());
            return;
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Figure: one frame of 10,000 running tweens; ns_per_tween is one tween's share.
BENCHMARK(BM_SteadyFrame)
    ->Iterations(3000)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// W2: ~10,000 live tweens of 0.3 to 1 s; each completion starts the next on the same target.
// The end values are checked against the closed form (x of every target).
void BM_Churn(benchmark::State& state) {
    constexpr int kTargets = 10000;
    EngineRun run;
    auto targets = sprites(kTargets);
    std::size_t completed = 0, allCompleted = 0;
    unsigned seed = 12345;
    // What each target's current tween was asked for: start time, duration, start and end x.
    struct Leg {
        double start, duration, fromX, toX;
    };
    std::vector<Leg> legs(kTargets);
    std::vector<platform::FunctionRef> next(kTargets);
    for (int i = 0; i < kTargets; ++i) {
        next[i] = platform::Function::make([&, i] {
            ++completed;
            ++allCompleted;
            // x goes back and forth, so that every leg moves it.
            const double d = duration(seed), from = legs[i].toX,
                         to = from == (i * 7) % 800 ? from + 50 : (i * 7) % 800;
            legs[i] = {rootSeconds(), d, from, to};
            Tween::to(
                targets[i], d,
                {{"x", to}, {"y", (i * 13) % 480}, {"alpha", (i % 2) ? 1 : 0.5}, {"onComplete", next[i]}});
        });
        const double d = duration(seed);
        legs[i] = {rootSeconds(), d, 0, 100};
        Tween::to(targets[i], d, {{"x", 100}, {"y", 100}, {"alpha", 0.5}, {"onComplete", next[i]}});
    }
    for (int i = 0; i < 180; ++i) run.frame();
    completed = 0;
    std::size_t before = allocationCount();
    for (auto _ : state) run.frame();
    const double now = rootSeconds();
    for (int i = 0; i < kTargets; ++i) {
        const Leg& leg = legs[i];
        const double p = std::min(1.0, (now - leg.start) / leg.duration);
        if (!near(targets[i]->x(), leg.fromX + (leg.toX - leg.fromX) * quadOut(p))) {
            state.SkipWithError(("wrong x on target " + std::to_string(i)).c_str());
            break;
        }
    }
    state.counters["lifecycles"] = benchmark::Counter(static_cast<double>(completed));
    // Every lifecycle of the run, the warm-up's too (for per-lifecycle counts of whole-program tools).
    state.counters["all_lifecycles"] = benchmark::Counter(static_cast<double>(allCompleted));
    state.counters["allocs_per_lifecycle"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(completed));
    state.counters["ns_per_lifecycle"] = benchmark::Counter(
        static_cast<double>(completed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (auto& f : next) f = nullptr;  // the closures refer to each other through `next`
}
// Figure: ns_per_lifecycle, one tween made, run to completion and released.
BENCHMARK(BM_Churn)->Iterations(600)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(
    benchmark::kMillisecond);

// W3: on each of 1,000 targets a newcomer takes x over from the running tween (overwrite "auto").
void BM_OverwriteTakeover(benchmark::State& state) {
    constexpr int kTargets = 1000;
    EngineRun run;
    auto targets = sprites(kTargets);
    for (auto& t : targets) Tween::to(t, 100, {{"x", 10}, {"y", 10}});
    run.frame();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (auto& t : targets) Tween::to(t, 100, {{"x", value}});
        run.frame();  // the newcomers initialise and take x over
    }
    state.counters["ns_per_takeover"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTargets,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Figure: ns_per_takeover, one newcomer taking a property over from a running tween.
BENCHMARK(BM_OverwriteTakeover)
    ->Iterations(300)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// W4a: killTweensOf on 1,000 targets, each with a running, a delayed and a timer tween.
void BM_KillTweensOf(benchmark::State& state) {
    constexpr int kTargets = 1000;
    EngineRun run;
    auto targets = sprites(kTargets);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& t : targets) {
            Tween::to(t, 1, {{"x", 10}, {"y", 10}, {"alpha", 0}});
            Tween::to(t, 1, {{"x", 0}, {"delay", 2}});
            Tween::to(t, 1, {{"overwrite", "none"}});
        }
        run.frame();
        state.ResumeTiming();
        for (auto& t : targets) Tween::killTweensOf(t);
    }
    state.counters["ns_per_target"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTargets,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Figure: ns_per_target, killTweensOf on one target with three tweens.
BENCHMARK(BM_KillTweensOf)
    ->Iterations(50)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// W4b: the purge of 50,000 finished tweens (10 per target).
void BM_Purge(benchmark::State& state) {
    constexpr int kTargets = 5000;
    EngineRun run;
    auto targets = sprites(kTargets);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& t : targets)
            for (int k = 0; k < 10; ++k) Tween::to(t, 1, {{"x", k}, {"overwrite", "none"}});
        for (auto& t : targets) Tween::killTweensOf(t);
        state.ResumeTiming();
        TweenEngine::current().purge();
    }
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTargets * 10,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Figure: ns_per_tween, one finished tween released by the purge.
BENCHMARK(BM_Purge)->Iterations(10)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
