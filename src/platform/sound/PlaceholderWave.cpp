#include "platform/sound/PlaceholderWave.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/sound/AudioFormat.h"

namespace platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The stretch a long sound repeats; frequencies of the chord are whole multiples of its inverse,
// so the repeat is seamless.
constexpr double kLoopMs = 2000;
// A ring's pattern: two bursts, then a pause, once per period.
constexpr double kRingPeriodMs = 1500;
constexpr double kMusicMinMs = 20000;

std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

bool contains(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Sources that go on (a radio, running water, the sea) hold their level; a rush swells and fades.
bool steadyNoise(const std::string& lower) {
    return contains(lower, {"noise", "radio", "water", "rain", "beach"});
}

std::size_t samplesOf(double ms) {
    return ms > 0 ? static_cast<std::size_t>(audio::sampleAt(ms)) : 0;
}

// A fade over the first and last few samples, so a wave never starts or ends with a click.
double edges(std::size_t i, std::size_t n, std::size_t ramp) {
    if (ramp == 0 || n == 0) return 1;
    double in = std::min(1.0, static_cast<double>(i) / static_cast<double>(ramp));
    double out = std::min(1.0, static_cast<double>(n - i) / static_cast<double>(ramp));
    return std::min(in, out);
}

void blip(std::vector<float>& out, std::uint32_t h, double lengthMs) {
    const double base = 330 * std::pow(2.0, static_cast<double>(h % 25) / 12);
    const double decayMs = std::clamp(lengthMs / 8, 15.0, 60.0);
    const std::size_t ramp = samplesOf(3);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double ms = static_cast<double>(i) / audio::kSamplesPerMs;
        // A short drop in pitch at the start makes it a pluck rather than a beep.
        phase += kTwoPi * base * (1 + 0.15 * std::exp(-ms / 20)) / audio::kSampleRate;
        const double level = std::exp(-ms / decayMs) * edges(i, out.size(), ramp);
        out[i] = static_cast<float>(0.45 * level * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
}

void ring(std::vector<float>& out, std::uint32_t h) {
    const double low = 800 + 40.0 * (h % 7);
    const double high = low * 1.25;
    const std::size_t ramp = samplesOf(4);
    const std::array<std::pair<std::size_t, std::size_t>, 2> bursts = {
        {{0, samplesOf(400)}, {samplesOf(600), samplesOf(1000)}}};
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double level = 0;
        for (auto [from, to] : bursts)
            if (i >= from && i < to) level = edges(i - from, to - from, ramp);
        // The two tones take turns every 25 ms.
        const bool upper = (i / samplesOf(25)) % 2 == 1;
        phase += kTwoPi * (upper ? high : low) / audio::kSampleRate;
        out[i] = static_cast<float>(0.35 * level * std::sin(phase));
    }
}

void chord(std::vector<float>& out, std::uint32_t h, bool periodic) {
    const double root = 110 * std::pow(2.0, static_cast<double>(h % 12) / 12);
    const int third = (h >> 8) % 2 ? 3 : 4;
    const std::array<std::pair<double, double>, 4> partials = {{{root, 0.5},
                                                                {root * std::pow(2.0, third / 12.0), 0.35},
                                                                {root * std::pow(2.0, 7 / 12.0), 0.35},
                                                                {root * 2, 0.2}}};
    const double perLoop = 1000 / kLoopMs;
    const std::size_t ramp = periodic ? 0 : samplesOf(10);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / audio::kSampleRate;
        double sum = 0;
        for (auto [frequency, weight] : partials)
            sum += weight * std::sin(kTwoPi * std::round(frequency / perLoop) * perLoop * t);
        const double swell = 0.85 + 0.15 * std::sin(kTwoPi * perLoop * t);
        out[i] = static_cast<float>(0.3 / 1.4 * swell * sum * edges(i, out.size(), ramp));
    }
}

void noise(std::vector<float>& out, std::uint32_t h, bool steady) {
    std::uint32_t state = h | 1;
    const double brightness = 0.15 + static_cast<double>(h % 50) / 100;
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1;
        low += brightness * (white - low);
        const double t = static_cast<double>(i) / audio::kSampleRate;
        // A wobble of the level, as a tuned-off radio has; a rush swells and fades instead.
        const double level =
            steady ? 0.75 + 0.25 * std::sin(kTwoPi * 3 * t)
                   : std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out.size()));
        out[i] = static_cast<float>(0.3 * level * low);
    }
}

// A murmur in syllables: a buzzing tone whose pitch drifts, opening and closing about five times
// a second, as a voice heard through a wall.
void voice(std::vector<float>& out, std::uint32_t h) {
    const double base = 100 * std::pow(2.0, static_cast<double>(h % 13) / 12);
    const double syllableMs = 150 + 10.0 * (h % 7);
    const std::size_t ramp = samplesOf(5);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double ms = static_cast<double>(i) / audio::kSamplesPerMs;
        phase += kTwoPi * base * (1 + 0.12 * std::sin(kTwoPi * ms / 770)) / audio::kSampleRate;
        double buzz = 0;
        for (int k = 1; k <= 5; ++k) buzz += std::sin(k * phase) / k;
        const double syllable = std::abs(std::sin(std::numbers::pi * ms / syllableMs));
        out[i] = static_cast<float>(0.2 * syllable * buzz * edges(i, out.size(), ramp));
    }
}

}  // namespace

ToneKind toneKindOf(std::string_view className, double lengthMs) {
    const std::string lower = lowerCase(className);
    if (contains(lower, {"ring"})) return ToneKind::Ring;
    if (contains(lower, {"music"}) || lengthMs >= kMusicMinMs) return ToneKind::Chord;
    if (steadyNoise(lower) || contains(lower, {"woosh", "sizzle", "thunder"})) return ToneKind::Noise;
    if (contains(lower, {"phone", "talk", "woman", "demon"})) return ToneKind::Voice;
    return ToneKind::Blip;
}

PlaceholderWave PlaceholderWave::make(std::string_view className, double lengthMs) {
    PlaceholderWave wave;
    wave.kind_ = toneKindOf(className, lengthMs);
    const std::uint32_t h = nameHash(className);
    const double loopMs = wave.kind_ == ToneKind::Ring ? kRingPeriodMs : kLoopMs;
    // A blip is over long before a long sound ends; the rest is silence.
    const double storedMs =
        wave.kind_ == ToneKind::Blip ? std::min(lengthMs, 1000.0) : std::min(lengthMs, loopMs);
    wave.periodic_ = wave.kind_ != ToneKind::Blip && lengthMs > loopMs;
    wave.samples_.assign(samplesOf(storedMs), 0.0f);
    switch (wave.kind_) {
        case ToneKind::Blip:
            blip(wave.samples_, h, lengthMs);
            break;
        case ToneKind::Ring:
            ring(wave.samples_, h);
            break;
        case ToneKind::Chord:
            chord(wave.samples_, h, wave.periodic_);
            break;
        case ToneKind::Noise:
            noise(wave.samples_, h, wave.periodic_ || steadyNoise(lowerCase(className)));
            break;
        case ToneKind::Voice:
            voice(wave.samples_, h);
            break;
    }
    return wave;
}

}  // namespace platform
