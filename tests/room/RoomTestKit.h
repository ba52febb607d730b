#pragma once
// What every room engine test starts from: a runtime with the shell's and the room's library, the
// scripted test world registered as the first world, a test document on the stage and an engine.

#include <gtest/gtest.h>

#include <memory>

#include "TestDocument.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "room/DolmTest.h"

namespace roomtest {

class RoomTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a level: `lastView` 0 is a first visit. The first view is built at once.
    room::DolmTestRef openLevel(int level = 1, int lastView = 0);
    void frames(int n) { runtime->run(n); }
    // Long enough for a move's fade in, the build and the arrival turn.
    void settle() { frames(90); }
    void press(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);
    // A release that requests a move, then the move.
    void go(double x, double y) {
        tap(x, y);
        settle();
    }
    // The stage point of a display object's origin.
    void stagePoint(const platform::DisplayObjectRef& object, double& x, double& y) const;
    void tap(const platform::DisplayObjectRef& object);
    platform::MovieClipRef plane(const char* name) const;
    double cell(int view, int item) const;

    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::TraceCapture> trace;
    std::shared_ptr<TestDocument> doc;
    room::DolmTestRef engine;
};

}  // namespace roomtest
