#pragma once
// The random source behind the language's Math.random(): uniform numbers in [0, 1). Injectable, so
// that a run with a fixed seed (or a scripted sequence in tests) repeats exactly.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next number in [0, 1).
    virtual double next() = 0;
};

// The session's source, read and installed through these functions (SessionRandom.cpp, which knows
// the sources it installs).

// The next number in [0, 1) from the installed source (a SeededRandom with seed 1 until one is set).
double random();
// Installs a source; returns the previous one. Null goes back to a fresh SeededRandom(1).
std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source);
// Installs a SeededRandom with the seed.
void setRandomSeed(std::uint64_t seed);
// A seed drawn from the operating system's entropy, for runs that are not to repeat.
std::uint64_t entropySeed();
// Installs a ScriptedRandom that gives the numbers in order, then again from the first.
void setRandomSequence(std::vector<double> numbers);

}  // namespace platform
