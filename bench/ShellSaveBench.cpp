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
#include "shell/Main.h"
#include "shell/ShellClasses.h"

using namespace platform;

namespace {

// A played-through save: item frames and removed items here and there, small world lists.
void play(shell::Main& main) {
    main.resetGame(false, -1);
    for (int level = 0; level < 10; ++level) {
        auto items = main.record().levelsArray()->at(level).asArray();
        auto world = main.record().extraArray()->at(level).asArray();
        for (int view = 0; view < 140; ++view) {
            auto row = items->at(view).asArray();
            for (int item = 0; item < 106; item += 7)
                row->put(item, Value((view + item) % 3 == 0 ? -1 : item % 5 + 1));
            if (view % 10 == 0) world->at(view).asArray()->put(3, Value(Array::of({1, 2, 3})));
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

void BM_SaveToDisk(benchmark::State& state) {
    Session session;
    auto main = session.makeMain();
    main->loadFromDisk();
    play(*main);
    int step = 0;
    for (auto _ : state) {
        // A cell changes between two saves, as in play.
        main->record().levelsArray()->at(1).asArray()->at(3).asArray()->put(9, Value(++step % 5));
        main->saveToDiskAndWait();
    }
    state.counters["bytes"] = static_cast<double>(main->saveDataObject()->size());
}
// Figure: one save waited for until it is on disk (copy, text, write, sync, rename), one row changed.
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadFromDisk(benchmark::State& state) {
    Session session;
    {
        auto main = session.makeMain();
        main->loadFromDisk();
        play(*main);
        main->saveToDiskAndWait();
    }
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

}  // namespace

BENCHMARK_MAIN();
