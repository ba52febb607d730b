// The longest frames of the game played headless from a scenario's input script: the game's own
// work in each frame (CPU time of the game's thread: input, timers, enter-frame, timelines), so a
// frame that blocks (waiting for the storage thread, or for a loaded machine) does not count; its
// wall time is shown beside it. One iteration plays the whole script; the counters give the
// longest frame, where it was, and the 99th percentile of the others.
//
//   build/release/bench/bench_story_frames --benchmark_filter=WholeStory
//
// The whole story starts a new game (the reset at the preloader's end, the first save, every room
// of the story); the reset case visits the world select and then resets the game from the pause
// screen. The five longest frames are printed after each run.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/InputDelivery.h"
#include "platform/runtime/InputScript.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/ExitHooks.h"
#include "platform/time/RandomSource.h"
#include "room/RoomClasses.h"
#include "shell/Document.h"
#include "shell/DocumentCommand.h"
#include "shell/ShellClasses.h"
#include "shell/TracingTracker.h"
#include "shell/Tracker.h"
#include "worlds/WorldClasses.h"

using namespace platform;

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct FrameTime {
    int frame;
    double cpuMs;
    double wallMs;
};

std::filesystem::path scenario(const std::string& file) {
    return std::filesystem::path(QUORVTOLV_SOURCE_DIR) / "tests" / "scenarios" / file;
}

// One run of the game from an input script, as the headless runner plays it (seed 1, the fake
// tracker, every frame waiting for its writes), in `dataDir`.
std::vector<FrameTime> play(const std::filesystem::path& script, int frames,
                            const std::filesystem::path& dataDir) {
    auto input = InputScript::load(script);
    if (!input) return {};
    FileWriteQueue::setWaitEachFrame(true);
    setRandomSeed(1);
    SharedObject::setDataDirectory(dataDir);
    SymbolLibrary::current().loadDirectory(std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library");
    shell::registerShellClasses(ClassRegistry::current());
    room::registerRoomClasses(ClassRegistry::current());
    worlds::registerWorldClasses(ClassRegistry::current());
    shell::Tracker::setFactory(shell::TracingTracker::factory());

    std::vector<FrameTime> times;
    times.reserve(static_cast<std::size_t>(frames));
    {
        Runtime runtime;
        auto made = ClassRegistry::current().createDisplayObject("Main");
        auto document = std::dynamic_pointer_cast<shell::Document>(made);
        runtime.stage()->addChild(made);
        const auto& commands = input->commands();
        std::size_t next = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            const double cpu = threadCpuMs(), wall = wallMs();
            for (; next < commands.size() && commands[next].frame == frame; ++next) {
                const InputCommand& c = commands[next];
                if (deliverInput(runtime, c)) continue;
                switch (c.kind) {
                    case InputCommand::Kind::Call:
                        shell::DocumentCommand::run(*document, c.words);
                        break;
                    default:
                        break;  // pictures and hashes are not the game's work
                }
            }
            runtime.frame();
            times.push_back({frame, threadCpuMs() - cpu, wallMs() - wall});
        }
        ExitHooks::run();
        document = nullptr;
    }
    FileWriteQueue::setWaitEachFrame(false);
    SharedObject::setDataDirectory({});
    return times;
}

void report(benchmark::State& state, std::vector<FrameTime> times) {
    if (times.empty()) {
        state.SkipWithError("no frames played");
        return;
    }
    std::sort(times.begin(), times.end(),
              [](const FrameTime& a, const FrameTime& b) { return a.cpuMs > b.cpuMs; });
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["longest_cpu_ms"] = times[0].cpuMs;
    state.counters["longest_at_frame"] = times[0].frame;
    state.counters["longest_wall_ms"] = times[0].wallMs;
    state.counters["second_cpu_ms"] = times.size() > 1 ? times[1].cpuMs : 0;
    // The 99th percentile of the frames.
    state.counters["p99_cpu_ms"] = times[times.size() / 100].cpuMs;
    std::fprintf(stderr, "longest frames (CPU ms, wall ms):");
    for (std::size_t i = 0; i < std::min<std::size_t>(5, times.size()); ++i)
        std::fprintf(stderr, "  frame %d %.2f/%.2f", times[i].frame, times[i].cpuMs, times[i].wallMs);
    std::fprintf(stderr, "\n");
}

class DataFolder {
public:
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvtolv-story-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_WholeStoryFrames(benchmark::State& state) {
    TraceSink quiet = setTraceSink([](std::string_view) {});
    for (auto _ : state) {
        DataFolder data;
        report(state, play(scenario("whole_story/input.txt"), 23702, data.path));
    }
    setTraceSink(quiet);
}
BENCHMARK(BM_WholeStoryFrames)->Iterations(1)->Unit(benchmark::kSecond);

// A save with story step 1 (the first run, not counted), then the reset: the second run's frames.
void BM_ResetFrames(benchmark::State& state) {
    TraceSink quiet = setTraceSink([](std::string_view) {});
    for (auto _ : state) {
        DataFolder data;
        state.PauseTiming();
        play(scenario("reset_yes/visit.txt"), 290, data.path);
        state.ResumeTiming();
        report(state, play(scenario("reset_yes/reset.txt"), 292, data.path));
    }
    setTraceSink(quiet);
}
BENCHMARK(BM_ResetFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
