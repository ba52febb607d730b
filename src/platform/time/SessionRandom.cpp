// The session's random source and the functions that read and install it; above the sources.

#include <random>

#include "platform/core/Session.h"
#include "platform/time/RandomSource.h"
#include "platform/time/ScriptedRandom.h"
#include "platform/time/SeededRandom.h"

namespace platform {

namespace {
// The session's random source: seed 1 until another is installed, so every session repeats.
struct SessionRandom {
    static constexpr SessionTier kSessionTier = SessionTier::Basics;
    std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(1);
};
std::shared_ptr<RandomSource>& installedSource() {
    return Session::current().part<SessionRandom>().source;
}
}  // namespace

double random() {
    return installedSource()->next();
}

std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source) {
    auto old = installedSource();
    installedSource() = source ? std::move(source) : std::make_shared<SeededRandom>(1);
    return old;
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
