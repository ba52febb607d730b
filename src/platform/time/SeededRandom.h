#pragma once
// A seeded pseudo-random source (64-bit Mersenne Twister): the same seed gives the same numbers on
// every machine, since the engine and the mapping to [0, 1) are both fully specified.

#include <cstdint>
#include <random>

#include "platform/time/RandomSource.h"

namespace platform {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // The top 53 bits of one draw, scaled: every double in [0, 1) of that grid is equally likely.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
