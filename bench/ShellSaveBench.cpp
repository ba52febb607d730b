// Cost of the document's save as the pause screen makes it (store the four arrays, write the file
// and wait for it) and of loadFromDisk (read the file, check the record, take its arrays) with a
// full save: ten levels of 140 x 106 item states and world values, ten inventories and the progress.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/SharedObject.h"
#include "shell/ItemStateGrid.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/WorldStateGrid.h"

using namespace platform;

namespace {

// A played-through save: item frames and removed items here and there, small world lists.
void play(shell::Main& main) {
    main.resetGame(false, -1);
    for (int level = 0; level < 10; ++level) {
        shell::ItemStateGrid items(main.record().levelsArray()->at(level).asArray());
        shell::WorldStateGrid world(main.record().extraArray()->at(level).asArray());
        for (int view = 0; view < 140; ++view) {
            for (int item = 0; item < 106; item += 7)
                items.set(view, item, (view + item) % 3 == 0 ? -1 : item % 5 + 1);
            if (view % 10 == 0) world.setValue(view, 3, Value(Array::of({1, 2, 3})));
        }
    }
    main.progressArray()->put(7, Value(3));
}

class Session {
public:
    Session() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvtolv-shell-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        SharedObject::setDataDirectory(dir);
        SharedObject::resetRegistry();
        SymbolLibrary::current().clear();
        SymbolLibrary::current().loadFile(std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library" /
                                          "shell.json");
        shell::registerShellClasses(ClassRegistry::current());
    }
    ~Session() {
        SharedObject::resetRegistry();
        std::filesystem::remove_all(dir);
    }
    std::shared_ptr<shell::Main> makeMain() {
        return std::dynamic_pointer_cast<shell::Main>(ClassRegistry::current().create("Main"));
    }
    Runtime runtime;
    std::filesystem::path dir;
};

// Writes the played-through save to disk, as an install that has been played has it.
void writePlayedSave(Session& session) {
    auto main = session.makeMain();
    main->loadFromDisk();
    play(*main);
    main->saveToDiskAndWait();
}

void BM_SaveToDisk(benchmark::State& state) {
    Session session;
    auto main = session.makeMain();
    main->loadFromDisk();
    play(*main);
    int step = 0;
    for (auto _ : state) {
        // A cell changes between two saves, as in play.
        shell::ItemStateGrid(main->record().levelsArray()->at(1).asArray()).set(3, 9, ++step % 5);
        main->saveToDiskAndWait();
    }
    state.counters["bytes"] = static_cast<double>(main->saveDataObject()->size());
}
// Figure: one save waited for until it is on disk (copy, text, write, sync, rename), one row changed.
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadFromDisk(benchmark::State& state) {
    Session session;
    writePlayedSave(session);
    for (auto _ : state) {
        state.PauseTiming();
        SharedObject::resetRegistry();
        state.ResumeTiming();
        // Making the document opens the save object, which reads the file; then the record is checked and
        // taken.
        auto main = session.makeMain();
        main->loadFromDisk();
        benchmark::DoNotOptimize(main->progressArray());
        state.PauseTiming();
        main.reset();
        state.ResumeTiming();
    }
}
// Figure: reading, checking and taking a full save at the start of a run.
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMillisecond);

// The reset at the preloader's end (a new game) and at the reset confirmation: ten fresh levels in
// memory, replacing fresh ones. Warm: the allocator has the memory of the record it replaces.
void BM_ResetFreshRecord(benchmark::State& state) {
    Session session;
    auto main = session.makeMain();
    main->resetGame(false, -1);
    for (auto _ : state) main->resetGame(false, -1);
}
// Figure: one reset of all ten levels, in the middle of a session.
BENCHMARK(BM_ResetFreshRecord)->Unit(benchmark::kMillisecond);

// The first reset of a process, as at the preloader's end of a new game: cold only when it is the
// one benchmark the process runs (--benchmark_filter=BM_ResetFreshRecordCold; scripts/bench-compare.py
// runs a process per figure and round).
void BM_ResetFreshRecordCold(benchmark::State& state) {
    Session session;
    auto main = session.makeMain();
    for (auto _ : state) main->resetGame(false, -1);
}
BENCHMARK(BM_ResetFreshRecordCold)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first save of a session: the document is made and begins (reset, then the save read), and
// its first save copies the record, nothing of which was copied before. Timed: the frame's part
// (the copy; the text and the write follow on the storage thread). Argument 0: a new game (no save
// yet); 1: an install with a played save.
void firstSave(benchmark::State& state) {
    Session session;
    const bool played = state.range(0) != 0;
    if (played) writePlayedSave(session);
    for (auto _ : state) {
        state.PauseTiming();
        SharedObject::resetRegistry();
        auto main = session.makeMain();
        main->resetGame(false, -1);
        main->loadFromDisk();
        state.ResumeTiming();
        main->saveToDisk();
        state.PauseTiming();
        main->saveDataObject()->waitForFlushes();
        if (!played) std::filesystem::remove(main->saveDataObject()->file());
        main.reset();
        state.ResumeTiming();
    }
}
void BM_FirstSave(benchmark::State& state) {
    firstSave(state);
}
// Figure: the first save's copy, in the middle of a process.
BENCHMARK(BM_FirstSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The same, the first time in a process (run it alone, as BM_ResetFreshRecordCold).
void BM_FirstSaveCold(benchmark::State& state) {
    firstSave(state);
}
BENCHMARK(BM_FirstSaveCold)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
