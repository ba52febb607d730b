#pragma once
// Fixture for tests of the platform services: a virtual clock, a fixed random seed, and no timers,
// sounds or transfers left over from other tests.

#include <gtest/gtest.h>

#include <memory>

#include "platform/time/Clock.h"
#include "platform/time/FrameServices.h"
#include "platform/time/RandomSource.h"

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<platform::VirtualClock>();
        previousClock_ = platform::setClock(clock_);
        platform::resetFrameServices();
        platform::setRandomSeed(1);
    }
    void TearDown() override {
        platform::resetFrameServices();
        platform::setClock(previousClock_);
    }
    // Advances the clock by one frame and runs step 2 of the frame.
    void frame() {
        clock_->advanceFrame();
        platform::runFrameServices();
    }
    void advance(double ms) {
        clock_->advance(ms);
        platform::runFrameServices();
    }

    std::shared_ptr<platform::VirtualClock> clock_;
    std::shared_ptr<platform::Clock> previousClock_;
};
