// Cost of reading a stored file's text into values, for the shapes whose cost per byte is highest:
// one flat list of 7-digit numbers (a damaged or planted save just under the size bound) and one
// object of many names. Sizes in KiB; the stored form's reader only, no disk.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/storage/ValueJsonReader.h"

using namespace platform;

namespace {

std::string flatNumbers(std::size_t bytes) {
    std::string text = R"({"a":[)";
    std::uint32_t state = 1;
    while (text.size() + 10 < bytes) {
        state = state * 1664525u + 1013904223u;
        text += std::to_string(1000000 + state % 9000000);
        text += ',';
    }
    text += "1]}";
    return text;
}

std::string manyNames(std::size_t bytes) {
    std::string text = "{";
    for (int i = 0; text.size() + 20 < bytes; ++i) text += "\"k" + std::to_string(i) + "\":1,";
    text += R"("end":1})";
    return text;
}

void readText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto read = readValueJson(text);
        if (!read.ok()) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadFlatNumbers(benchmark::State& state) {
    readText(state, flatNumbers(static_cast<std::size_t>(state.range(0)) << 10));
}
BENCHMARK(BM_ReadFlatNumbers)->Arg(4 << 10)->Arg(8 << 10)->Arg(16 << 10)->Unit(benchmark::kMillisecond);

void BM_ReadOneObjectOfManyNames(benchmark::State& state) {
    readText(state, manyNames(static_cast<std::size_t>(state.range(0)) << 10));
}
BENCHMARK(BM_ReadOneObjectOfManyNames)->Arg(256)->Arg(1 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
