#pragma once
// A random source that gives a fixed list of numbers in order and starts again after the last
// (tests that need a particular draw). Numbers outside [0, 1) are a test's mistake.

#include <cassert>
#include <vector>

#include "platform/time/RandomSource.h"

namespace platform {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {
        assert(!numbers_.empty());
        for ([[maybe_unused]] double n : numbers_) assert(n >= 0 && n < 1);
    }
    double next() override {
        if (numbers_.empty()) return 0;
        double n = numbers_[index_];
        index_ = (index_ + 1) % numbers_.size();
        return n;
    }

private:
    std::vector<double> numbers_;
    std::size_t index_ = 0;
};

}  // namespace platform
