#pragma once
// Fixture for tests of the platform services: a fresh session (no timers, sounds or transfers left
// over from other tests; random seed 1) on a virtual clock.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Session.h"
#include "platform/runtime/FrameServices.h"
#include "platform/time/Clock.h"

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Session::current().end();
        clock_ = std::make_shared<platform::VirtualClock>();
        platform::setClock(clock_);
    }
    void TearDown() override { platform::Session::current().end(); }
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
};
