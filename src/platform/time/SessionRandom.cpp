// The session's random source and the functions that read and install it; above the sources.

#include <random>

#include "platform/core/SessionService.h"
#include "platform/time/RandomSource.h"
#include "platform/time/ScriptedRandom.h"
#include "platform/time/SeededRandom.h"

namespace platform {

namespace {
std::shared_ptr<RandomSource> firstSeed() {
    return std::make_shared<SeededRandom>(1);
}
// The session's random source: seed 1 until another is installed, so every session repeats.
using SessionRandom = SessionService<RandomSource, firstSeed, SessionTier::Basics>;
}  // namespace

double random() {
    return SessionRandom::get().next();
}

std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source) {
    return SessionRandom::install(std::move(source));
}

void setRandomSeed(std::uint64_t seed) {
    setRandomSource(std::make_shared<SeededRandom>(seed));
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void setRandomSequence(std::vector<double> numbers) {
    setRandomSource(std::make_shared<ScriptedRandom>(std::move(numbers)));
}

}  // namespace platform
