// The cost of one frame's sound: ten playing channels (two musics, a radio, a phone ring and six
// looping effects, at mixed volumes) mixed into one frame's 735 stereo samples, as the window and
// `--audio-out` do after every frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Session.h"
#include "platform/sound/AudioFormat.h"
#include "platform/sound/SampleMixer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundMixer.h"
#include "platform/time/Clock.h"

namespace {

void BM_MixFrameOfTenChannels(benchmark::State& state) {
    auto clock = std::make_shared<platform::VirtualClock>();
    auto previous = platform::setClock(clock);
    platform::Session::current().end();
    const std::vector<std::pair<std::string, double>> sounds = {
        {"musicSpaceMC", 90000}, {"brok_musicMC", 90000}, {"radioNoiseMC", 6000}, {"phoneRingMC", 3000},
        {"bingMC", 400},         {"unlockDoorMC", 400},   {"clickSoundMC", 400},  {"woosh2MC", 400},
        {"tokWood1MC", 400},     {"creakMC", 400}};
    std::vector<platform::SoundChannelRef> channels;
    double volume = 1;
    for (const auto& [name, ms] : sounds) {
        platform::SoundLibrary::define(name, {ms, ""});
        channels.push_back(
            platform::Sound::fromLibrary(name)->play(0, 9999, platform::SoundTransform::make(volume)));
        volume *= 0.85;
    }
    platform::SampleMixer mixer;
    std::vector<std::int16_t> out;
    std::int64_t first = 0;
    for (auto _ : state) {
        mixer.mix(platform::SoundMixer::current().playing(), first, platform::audio::kSamplesPerFrame, out);
        benchmark::DoNotOptimize(out.data());
        first += platform::audio::kSamplesPerFrame;
    }
    state.counters["channels"] = static_cast<double>(platform::SoundMixer::current().playing().size());
    platform::Session::current().end();
    platform::setClock(previous);
}
BENCHMARK(BM_MixFrameOfTenChannels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
