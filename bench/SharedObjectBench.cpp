// Cost of storing and restoring a shared object the size of the game's save: four keys, two grids
// of 10 x 140 x 106 numbers, ten inventories of 103 numbers and ten progress numbers.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJsonReader.h"
#include "platform/storage/ValueJsonWriter.h"
#include "platform/value/Array.h"

using namespace platform;

namespace {

// A played-through save: mostly zeros, item frames and removed items, some small lists.
ArrayRef makeGrid(bool withLists) {
    auto levels = std::make_shared<Array>();
    for (int level = 0; level < 10; ++level) {
        auto rows = std::make_shared<Array>();
        for (int view = 0; view < 140; ++view) {
            auto row = Array::filled(106, 0);
            for (int item = 0; item < 106; item += 7)
                row->put(item, (view + item) % 3 == 0 ? -1 : (item % 5) + 1);
            if (withLists && view % 10 == 0) row->put(3, Array::of({1, 2, 3}));
            rows->push(row);
        }
        levels->push(rows);
    }
    return levels;
}

void fillSave(Object& data) {
    data.set("levelsArray", makeGrid(false));
    data.set("extraArray", makeGrid(true));
    auto invent = std::make_shared<Array>();
    for (int level = 0; level < 10; ++level) invent->push(Array::filled(103, 0));
    data.set("inventArray", invent);
    data.set("progressArray", Array::of({0, 14, 3, 0, 0, 0, 0, 2, 0, 0}));
}

class SaveFixture {
public:
    SaveFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvtolv-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        SharedObject::setDataDirectory(dir);
        SharedObject::resetRegistry();
        so = SharedObject::getLocal("QuorvTolvSave4");
        fillSave(*so->data());
        so->flush();
    }
    ~SaveFixture() {
        SharedObject::resetRegistry();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    SharedObjectRef so;
};

void BM_SaveFlush(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) benchmark::DoNotOptimize(f.so->flush());
    state.counters["bytes"] = static_cast<double>(f.so->size());
}
// Figure: one flush of an unchanged save-sized object, waited for until it is on disk.
BENCHMARK(BM_SaveFlush)->Unit(benchmark::kMillisecond);

void BM_SaveReload(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) {
        SharedObject::resetRegistry();
        benchmark::DoNotOptimize(SharedObject::getLocal("QuorvTolvSave4"));
    }
}
// Figure: reading a save-sized object back from its file (a new run).
BENCHMARK(BM_SaveReload)->Unit(benchmark::kMillisecond);

void BM_SaveToText(benchmark::State& state) {
    auto data = std::make_shared<Object>();
    fillSave(*data);
    // A save knows the length of its last text and makes room for it at once.
    const std::size_t lastLength = writeValueJson(*data).text.size();
    for (auto _ : state) benchmark::DoNotOptimize(writeValueJson(*data, lastLength));
    state.counters["bytes"] = static_cast<double>(lastLength);
}
// Figure: the stored text of a full save made from nothing (CPU: the writing thread's work).
BENCHMARK(BM_SaveToText)->Unit(benchmark::kMillisecond);

void BM_SaveFromText(benchmark::State& state) {
    auto data = std::make_shared<Object>();
    fillSave(*data);
    const std::string text = writeValueJson(*data).text;
    for (auto _ : state) benchmark::DoNotOptimize(readValueJson(text));
}
// Figure: parsing a full save's stored text.
BENCHMARK(BM_SaveFromText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
