// Cost of a view build whose world places many children on the view's frame: the room engine
// makes a fresh world for the view (built at its first frame), sends it to the view's frame (the
// timeline's child sync places every child there) and collects its items. The world of level 1 has
// 20 items on its walls and N more placements on the view's frame; time per build at N = 1,000, 4,000 and
// 16,000 shows how it grows (the fitted order is printed as BigO).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchDocument.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "room/DolmTest.h"
#include "room/RoomClasses.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"
#include "shell/ShellClasses.h"

using namespace platform;

namespace {

class PlacementsWorld : public room::World {
public:
    PlacementsWorld() : World("placementsWorld") {}
};

// `extra` placements on frame 2 (the view built), half of them named, placed before (below) the
// 20 items of frames 1 to 4, as a world's decoration would be.
std::string placementsLibrary(int extra) {
    std::string children;
    for (int i = 0; i < extra; ++i) {
        children += "{";
        if (i % 2) children += R"("name": "part)" + std::to_string(i) + R"(", )";
        children += R"("symbol": "placementsPart", "frames": [2, 2], "x": )" + std::to_string(i % 700 - 350) +
                    R"(, "y": )" + std::to_string(i % 400 - 200) + "},";
    }
    for (int i = 1; i <= 20; ++i)
        children += std::string(i > 1 ? "," : "") + R"({"name": "d)" + std::to_string(i) +
                    R"(", "symbol": "placementsItem", "frames": [1, 4], "x": )" +
                    std::to_string(-240 + 24 * i) + R"(, "y": 0})";
    std::string text = R"({"symbols": {"placementsWorld": {"kind": "clip", "frames": 110, "children": [)";
    text += children;
    text += R"(]}, "placementsItem": {"kind": "clip", "frames": 10, "shape": {"rect": [-10, -10, 20, 20]}},
              "placementsPart": {"kind": "shape", "shape": {"rect": [-2, -2, 4, 4]}}}})";
    return text;
}

void BM_PlacementsViewBuild(benchmark::State& state) {
    Session::current().end();
    TraceSink previousSink = setTraceSink([](std::string_view) {});
    {
        auto runtime = std::make_unique<Runtime>();
        auto& library = SymbolLibrary::current();
        const auto dir = std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library";
        for (const char* file : {"shell.json", "room.json", "roomfx.json"}) library.loadFile(dir / file);
        library.loadText(placementsLibrary(static_cast<int>(state.range(0))), "placements world");
        auto& registry = ClassRegistry::current();
        shell::registerShellClasses(registry);
        room::registerRoomClasses(registry);
        registry.registerClass<PlacementsWorld>("wereld6");
        auto doc = std::make_shared<BenchDocument>();
        runtime->stage()->addChild(doc);
        const auto& r = doc->record;
        auto engine =
            room::DolmTest::create(1, r.levelsArray()->at(1).asArray(), r.extraArray()->at(1).asArray(),
                                   r.inventArray()->at(1).asArray(), doc);
        doc->addChild(engine);
        for (auto _ : state) {
            engine->makePos(2, 1, -1, true);
            // As in play, frames pass before the next build: the world the build replaced is
            // released then (its tweens are let go in a frame), so builds do not pile up worlds.
            state.PauseTiming();
            runtime->frame();
            runtime->frame();
            state.ResumeTiming();
        }
        state.counters["placements"] = static_cast<double>(state.range(0));
        state.SetComplexityN(state.range(0));
        engine->remove();
        engine = nullptr;
        doc = nullptr;
        runtime.reset();
    }
    setTraceSink(previousSink);
}
BENCHMARK(BM_PlacementsViewBuild)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Cost of a frame change that takes the N placements off: a clip of the same world on the stage
// goes from the view's frame to the next, whose only children are the 20 items (the N leave, one
// removal each, with its events).
void BM_PlacementsLeaveFrame(benchmark::State& state) {
    Session::current().end();
    TraceSink previousSink = setTraceSink([](std::string_view) {});
    {
        auto runtime = std::make_unique<Runtime>();
        SymbolLibrary::current().loadText(placementsLibrary(static_cast<int>(state.range(0))),
                                          "placements world");
        auto clip = std::make_shared<MovieClip>("placementsWorld");
        runtime->stage()->addChild(clip);
        for (auto _ : state) {
            state.PauseTiming();
            clip->gotoAndStop(2);
            state.ResumeTiming();
            clip->gotoAndStop(3);
        }
        state.counters["placements"] = static_cast<double>(state.range(0));
        state.SetComplexityN(state.range(0));
        clip = nullptr;
        runtime.reset();
    }
    setTraceSink(previousSink);
}
BENCHMARK(BM_PlacementsLeaveFrame)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
