// Cost of the room engine: one view build (a fresh world of 20 items, the room box, the save of
// the view), one busy frame of game logic (20 items with parts following the tilt, a full strip,
// a turn running, ambient particles), the busy frame that saves the game, and the resident memory
// after many view builds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDocument.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/Connections.h"
#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/SharedObject.h"
#include "room/DolmTest.h"
#include "room/RoomClasses.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"
#include "shell/ShellClasses.h"

using namespace platform;

namespace {

// A world of 20 items on each of the four walls; every item has a part that follows the tilt.
class BenchWorld : public room::World {
public:
    BenchWorld() : World("benchWorld") {}
    void makeTurning(int, const room::ItemList& items) override {
        for (const auto& item : items) {
            if (!item) continue;
            item->set("turning1", Value("part"));
            if (auto part = item->getChildByName("part")) part->set("turningX", Value(1));
        }
    }
    int whatClick(int, const MovieClipRef&) override { return 2; }
};

std::string benchLibrary() {
    std::string children;
    for (int i = 1; i <= 20; ++i) {
        if (i > 1) children += ",";
        children += R"({"name": "d)" + std::to_string(i) +
                    R"(", "symbol": "benchItem", "frames": [1, 4], "x": )" + std::to_string(-240 + 24 * i) +
                    R"(, "y": )" + std::to_string(-100 + 9 * i) + "}";
    }
    return R"({"symbols": {"benchWorld": {"kind": "clip", "frames": 110, "children": [)" + children +
           R"(]}, "benchItem": {"kind": "clip", "frames": 10, "shape": {"rect": [-10, -10, 20, 20]},
              "children": [{"name": "part", "shape": {"rect": [-4, -4, 8, 8]}}]}}})";
}

// The bench document, saving as the game's does: the four arrays into the save object, written off
// the frame.
class Document : public BenchDocument {
public:
    void saveToDisk() override {
        record.storeInto(*saveObject->data());
        saveObject->flushInBackground();
    }
    SharedObjectRef saveObject = SharedObject::getLocal("QuorvTolvSave4");
};

// One run of the game with the room of level 1 open on the bench world.
class Run {
public:
    Run() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvtolv-room-bench-XXXXXX").string();
        dataDir = ::mkdtemp(pattern.data());
        SharedObject::setDataDirectory(dataDir);
        auto& library = SymbolLibrary::current();
        const auto dir = std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library";
        for (const char* file : {"shell.json", "room.json", "roomfx.json"}) library.loadFile(dir / file);
        library.loadText(benchLibrary(), "bench world");
        auto& registry = ClassRegistry::current();
        shell::registerShellClasses(registry);
        room::registerRoomClasses(registry);
        registry.registerClass<BenchWorld>("wereld6");
        doc = std::make_shared<Document>();
        runtime->stage()->addChild(doc);
        const auto& r = doc->record;
        engine = room::DolmTest::create(1, r.levelsArray()->at(1).asArray(), r.extraArray()->at(1).asArray(),
                                        r.inventArray()->at(1).asArray(), doc);
        doc->addChild(engine);
        connections.listen(doc, Event::ENTER_FRAME, [this](const EventRef&) { engine->update(); });
    }
    ~Run() {
        connections.disconnect();
        setTraceSink(previousSink);
        engine->remove();
        engine = nullptr;
        doc = nullptr;
        // Ends the session: tweens, sounds, timers, registries, the library and the writes go.
        runtime.reset();
        std::filesystem::remove_all(dataDir);
    }
    // A fresh session: nothing an earlier benchmark left remains.
    bool fresh = (platform::Session::current().end(), true);
    // Trace lines are dropped, not kept, so the memory figures count the room alone.
    TraceSink previousSink = setTraceSink([](std::string_view) {});
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::shared_ptr<Document> doc;
    room::DolmTestRef engine;
    Connections connections;
    std::filesystem::path dataDir;
};

// A build's move (the room turning back to rest) lasts one second.
constexpr int kMoveFrames = 60;

// The busy room of BM_BusyFrame: a full strip, ambient fluff, a turn in progress.
void makeBusy(Run& session) {
    auto& engine = *session.engine;
    for (int i = 1; i <= 14; ++i) engine.setInventory(20 + i, true, i);
    // Ambient fluff as the third level has it (the first level's build made one).
    for (int i = 0; i < 2; ++i) engine.createParticle(Value(0), 100.0 + 200 * i, 100, true, "none");
    session.runtime->run(120);
    // A turn in progress keeps the room box off rest, so every marked part moves each frame.
    engine.turnRight(1000);
    Stage::setPointer(400, 240);
}

double residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_ViewBuild(benchmark::State& state) {
    Run session;
    // The frames of the build's move run untimed: as in play, the views left behind are let go
    // meanwhile, so the figure does not grow with the number of builds. The save the room makes
    // every few builds is written meanwhile too, so no build is timed with the writing thread.
    auto move = [&] {
        session.runtime->run(kMoveFrames);
        session.doc->saveObject->waitForFlushes();
    };
    // Every view built first, and the first save (which copies the whole record) made: what a
    // first build or save fills, every later one finds.
    int view = 1;
    for (int build = 0; build < 16; ++build, view = view % 4 + 1) {
        session.engine->makePos(view, 1, -1, true);
        move();
    }
    for (auto _ : state) {
        session.engine->makePos(view, 1, -1, true);
        view = view % 4 + 1;
        state.PauseTiming();
        move();
        state.ResumeTiming();
    }
    state.counters["items"] = 20;
    state.counters["rss_kb"] = residentKilobytes();
}
// Figure: one view build in play (world, item clips, room box, the view's save in memory), its move
// excluded; rss_kb: resident memory after the builds. The fixed counts show that neither grows with
// the number of builds.
BENCHMARK(BM_ViewBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewBuild)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewBuild)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_BusyFrame(benchmark::State& state) {
    Run session;
    makeBusy(session);
    for (auto _ : state) session.runtime->frame();
    state.counters["items"] = 20;
    state.counters["strip"] = 14;
}
// Figure: one frame of game logic in a busy room (no drawing).
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_SavingFrame(benchmark::State& state) {
    Run session;
    makeBusy(session);
    // The room's scheduled save fires in the frame, as its one-second timer's completion would.
    bool saveDue = false;
    session.connections.listen(session.doc, Event::ENTER_FRAME, [&](const EventRef&) {
        if (saveDue) session.engine->savingProgress();
        saveDue = false;
    });
    // The first save of a run reads the whole record; later ones only what changed since.
    session.doc->saveToDisk();
    session.doc->saveObject->waitForFlushes();
    auto items = session.doc->record.levelsArray()->at(1).asArray();
    int step = 0;
    for (auto _ : state) {
        // What play changes between two saves: a few item states and the view on show.
        state.PauseTiming();
        ++step;
        for (int row = 0; row < 3; ++row)
            items->at((step * 3 + row) % 140).asArray()->put(step % 106, Value(step % 5));
        session.doc->record.progressArray()->put(1, Value(step % 4 + 1));
        saveDue = true;
        state.ResumeTiming();
        session.runtime->frame();
    }
    session.doc->saveObject->waitForFlushes();
    state.counters["bytes"] = static_cast<double>(session.doc->saveObject->size());
}
// Figure: the busy room's frame in which the game saves (a copy is taken; the disk is written later).
BENCHMARK(BM_SavingFrame)->Unit(benchmark::kMicrosecond);

void BM_ResidentAfterViewBuilds(benchmark::State& state) {
    for (auto _ : state) {
        Run session;
        double after100 = 0;
        for (int i = 1; i <= 10000; ++i) {
            session.engine->makePos(i % 4 + 1, 1, -1, true);
            // A build is always followed by frames (its move runs for half a second). Completed
            // tweens, and the clips of the views they moved, are released by the tween engine's
            // purge every 60 frames, so fewer frames per build would count retired views as held.
            session.runtime->frame();
            if (i == 100) after100 = residentKilobytes();
        }
        state.counters["rss_kb_after_100"] = after100;
        state.counters["rss_kb_after_10000"] = residentKilobytes();
    }
}
// Figure: resident memory after 100 and after 10,000 view builds, one frame after each.
BENCHMARK(BM_ResidentAfterViewBuilds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
