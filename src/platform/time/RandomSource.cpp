/*
 * Keeps one process-wide random source in a function-local static, made on first use as a
 * SeededRandom with seed 1; random() draws from it and each setter replaces it.
 */
#include "platform/time/RandomSource.h"

#include "platform/time/ScriptedRandom.h"
#include "platform/time/SeededRandom.h"

namespace platform {

namespace {
std::shared_ptr<RandomSource>& current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(1);
    return source;
}
}  // namespace

double random() {
    return current()->next();
}

std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source) {
    // The previous source is copied out before the replacement, so a caller can put it back later.
    auto old = current();
    // A null argument installs a fresh seed-1 source, so the slot is never left empty for random()
    // to read.
    current() = source ? std::move(source) : std::make_shared<SeededRandom>(1);
    return old;
}

void setRandomSeed(std::uint64_t seed) {
    setRandomSource(std::make_shared<SeededRandom>(seed));
}

void setRandomSequence(std::vector<double> numbers) {
    setRandomSource(std::make_shared<ScriptedRandom>(std::move(numbers)));
}

}  // namespace platform
